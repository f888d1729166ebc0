/*
 * Runs the three eggs from their entrance to their rewards. The eggs come out at staggered times,
 * and taps are let in when the last one starts. The first accepted tap draws the contents of all
 * three, grants the tapped egg and schedules the reveal of the others; later taps offer a video
 * for the egg touched. Each egg's reward, icon and granted flag are kept in eggs_, at the same
 * index as its view and its look. The reward list has to be read before the first tap, because the
 * draws use up that copy.
 */
#include "screens/won/reward_eggs.h"

#include "core/effects/pool_master.h"
#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/util/analytics_names.h"
#include "engine/engine.h"
#include "platform/rewarded_video.h"
#include "platform/while_alive.h"
#include "screens/screen_parts.h"
#include "screens/won/victory_hero.h"
#include "toolkit/fades.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

struct EggLook {
    std::string_view entry, idle;
    PoolType burst;
    /// The other eggs, in the order of their delays.
    std::array<int, 2> others;
};
constexpr std::array<EggLook, 3> kLooks{{
    {"RC", "XH_1", PoolType::fx_win_egg_bomb_aixin, {2, 1}},
    {"RC2", "XH_12", PoolType::fx_win_egg_bomb_wenhao, {0, 2}},
    {"RC3", "XH_13", PoolType::fx_win_egg_bomb_wujiaoxin, {0, 1}},
}};

constexpr float kFirstEggDelay = 0.6f;
constexpr float kLeastEggLag = 0.3f;
constexpr float kMostEggLag = 1.4f;
constexpr float kEntrySeconds = 1.66f;
constexpr float kLaunchSeconds = 0.03f;
constexpr float kTrailSeconds = 0.25f;
constexpr float kTrailLifeSeconds = 2;
constexpr float kLeastRevealDelay = 0.7f;
constexpr float kMostRevealDelay = 1;
// No shorter than kMostRevealDelay: a smaller value would let a tap offer a video for an egg that
// has not yet shown what it holds.
constexpr float kTouchPauseSeconds = 1;
constexpr float kNextDelay = 0.6f;
constexpr float kOpenSeconds = 0.333f;
constexpr float kHintFadeSeconds = 0.3f;

}  // namespace

void RewardEggs::Bind(Binder& bind) {
    bind.Field("eggs", views_);
    bind.Field("hint", hint_);
}

void RewardEggs::ItemEggStartAnimation() {
    const int first = Random::Looks().Range(0, kEggs);
    float last = 0;
    for (int egg = 0; egg < kEggs; ++egg) {
        const float lag = Random::Looks().Range(kLeastEggLag, kMostEggLag);
        // The chosen egg comes at 0.6 seconds. Egg 0 otherwise takes twice its lag, 0.6 to 2.8,
        // and the others their lag plus 0.6, so 0.9 to 2.
        const float delay = egg == first ? kFirstEggDelay : lag + (egg == 0 ? lag : kFirstEggDelay);
        last = std::max(last, delay);
        StartRoutine(ComeOut(egg, delay));
    }
    delayCall(this, last, [this] {
        _isCanClickEgg = true;
        hint_->SetActive(true);
        for (int egg = 0; egg < kEggs; ++egg) {
            const Ref<Button> button = views_[egg]->Get<Button>();
            button->interactable = true;
            button->onClick.Connect(this, [this, egg] { ItemEggChlick(egg); });
        }
    });
}

Routine RewardEggs::ComeOut(int egg, float delay) {
    co_await Seconds(delay);
    LevelSounds::PlayAudio(M_AudioName::gacha_show);
    // The first egg is recognised by having exactly the constant as its delay. Later ones shake
    // the pile, if the hero's scene is still there.
    if (delay != kFirstEggDelay && Anim_Victory::Instance) Anim_Victory::Instance->EggTc();
    const Ref<Skeleton> view = views_[egg];
    view->object()->SetActive(true);
    view->Play(kLooks[egg].entry);
    view->Queue(kLooks[egg].idle, true, 0, kEntrySeconds);

    // The bone's offset from the egg, so that trail and burst start at the bone and not at the
    // egg's origin.
    const Vec2 launch = view->BonePosition("lizi") - view->object()->position();
    const Ref<Object> trail = SpawnOver(PoolType::fx_win_egg_tuowei, view->object(), launch);
    PoolMaster::DespawnAfter(trail, kTrailLifeSeconds);
    trail->Get<BoneFollower>()->skeleton = view;
    co_await Seconds(kLaunchSeconds);
    BurstOver(PoolType::fx_win_egg_start, view->object(), launch);
    co_await Seconds(kTrailSeconds);
    // Emission ends about 0.28 seconds after the egg appears; the despawn set above leaves the
    // particles the rest of their 2 seconds.
    StopParticles(trail);
}

void RewardEggs::ItemEggChlick(int egg) {
    // Closing the gate before anything else means that a tap during the pause neither uses up the
    // free egg nor offers a video.
    if (!std::exchange(_isCanClickEgg, false)) return;
    delayCall(this, kTouchPauseSeconds, [this] { _isCanClickEgg = true; });
    if (std::exchange(IsAdsGet, true)) return OfferVideo(egg);

    const std::array delays{Random::Looks().Range(kLeastRevealDelay, kMostRevealDelay),
                            Random::Looks().Range(kLeastRevealDelay, kMostRevealDelay)};
    // Waits for the later of the two reveals: delays of 0.7 and 0.9 bring the next part of the
    // popup after 1.5 seconds.
    delayCall(this, std::max(delays[0], delays[1]) + kNextDelay, [this] { owner().ShowNext(); });
    MyGlidexAdd::FadeTo(hint_, 0, kHintFadeSeconds);
    // Has to come before OpenFree, which grants the reward at once.
    DrawRewards(egg);
    OpenFree(egg, delays);
}

void RewardEggs::DrawRewards(int first) {
    // The tapped egg draws first, so a pool with fewer than three rows leaves the other eggs empty
    // before this one.
    eggs_[first].reward = DrawEggReward(RewardItem_List);
    for (int egg = 0; egg < kEggs; ++egg) {
        if (egg != first) eggs_[egg].reward = DrawEggReward(RewardItem_List);
        if (eggs_[egg].reward) eggs_[egg].icon = EggIcon::Of(eggs_[egg].reward->key);
    }
}

void RewardEggs::OpenFree(int egg, std::array<float, 2> revealDelays) {
    LevelSounds::PlayAudio(M_AudioName::gacha_open);
    BurstOver(kLooks[egg].burst, views_[egg]->object());
    for (size_t i = 0; i < revealDelays.size(); ++i) {
        // For egg 0 the others are 2 and 1, so egg 2 takes the first delay and egg 1 the second.
        delayCall(this, revealDelays[i], [this, other = kLooks[egg].others[i]] { Reveal(other); });
    }
    views_[egg]->Play("KQ_1");
    views_[egg]->Queue("XH_3", true, 0, kOpenSeconds);
    GetReward(egg);
}

void RewardEggs::Reveal(int egg) {
    LevelSounds::PlayAudio(M_AudioName::gacha_show_other);
    BurstOver(kLooks[egg].burst, views_[egg]->object());
    // An egg that drew nothing disappears instead of being offered for a video.
    views_[egg]->object()->SetActive(eggs_[egg].reward.has_value());
    views_[egg]->Play("XH_2", true);
    ShowContents(egg, false);
}

void RewardEggs::OfferVideo(int egg) {
    if (eggs_[egg].isGranted) return;
    // Remembered until the video ends, since the callback does not carry the egg's index.
    OtherItem = egg;
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_OtherItemGet);
    if (!Facade().IsNetworkReachable()) {
        Facade().ShowNoAdsTip(true);
        return Facade().GAEvent(M_Functions::Event_Count_PreGift_AdsNoNet);
    }
    Facade().umengEvent_Count(M_Functions::Event_Count_ClickLevelPack);
    if (Facade().ShowNoAdsTip()) return;
    Facade().GAEvent(M_Functions::Event_Count_OtherItemGet_AdsReady);
    Facade().showAdVideo(M_Functions::Event_Count_AdsShow_Video_OtherItemGet, {},
                         WhileAlive(this, [this] { OnVideoWatched(); }));
}

void RewardEggs::OnVideoWatched() {
    // Taking the index out means that a repeated callback finds nothing and grants nothing.
    const std::optional<int> egg = std::exchange(OtherItem, std::nullopt);
    if (!egg) return;
    GetReward(*egg);
    views_[*egg]->Play("KQ_2");
    views_[*egg]->Queue("XH_3", true);
}

// Runs twice for an egg won by video: first at the revealed size, then at the opened size with the
// taken mark.
void RewardEggs::ShowContents(int egg, bool opened) const {
    const Egg& held = eggs_[egg];
    if (!held.reward) return;
    const Ref<Object> contents = views_[egg]->object()->Child("Contents");
    const Ref<Image> icon = contents->Get<Image>("Icon");
    icon->picture = held.icon.picture;
    icon->object()->sizeDelta = held.icon.Size(opened);
    // An item that the island does not know still shows its count, but no picture.
    icon->SetEnabled(static_cast<bool>(held.icon.picture));
    contents->Get<Text>("Amount/Label")->SetText("X" + std::to_string(held.reward->count));
    contents->Child("Taken")->SetActive(opened);
    contents->SetActive(true);
}

void RewardEggs::GetReward(int egg) {
    // Set even for an empty egg, so OfferVideo turns it away; only the adding of tiles needs a
    // reward.
    eggs_[egg].isGranted = true;
    views_[egg]->Get<Button>()->interactable = false;
    ShowContents(egg, true);
    if (!eggs_[egg].reward) return;
    BHTileDao::AddTileWithoutType(eggs_[egg].reward->key, eggs_[egg].reward->count);
}

void RewardEggs::Hide() {
    for (const Ref<Skeleton> view : views_) {
        // Buttons go off first, so the shrinking eggs take no taps.
        view->Get<Button>()->interactable = false;
        tween::Scale(view->object(), 0.0f, kHintFadeSeconds).SetEase(Ease::InBack);
    }
}

}  // namespace quintaro
