/*
 * Runs the egg-breaking popup: it draws the saved progress, pays for a tapped egg at once and then
 * plays the show that reveals the payment. OpenEgg draws and grants the reward, OpenEggEffect
 * swings the hammer, ClaimEggReward displays the result, and from there control goes to the chest
 * or back to refreshUIState, which redraws the popup and detects the finished event. The saved
 * game data is the shared state. busy_ spans the show of an egg or of the chest, isEnd marks a
 * popup that has closed, and the handlers test them before acting.
 */
#include "events/kinds/lucky_eggs/lucky_eggs_popup.h"
#include "events/kinds/event_kind.h"

#include <fmt/format.h>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/save/reward_pack.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/chance.h"
#include "core/util/constants.h"
#include "core/util/formatting.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "engine/motion/animation.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/map/reward_box.h"
#include "events/map/reward_pack.h"
#include "events/map/special_button.h"
#include "events/popups/reward_tips.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(LuckyEgg);
REGISTER_COMPONENT(ActivityLuckyEggs);

namespace {

using namespace M_GameData;
using Item = RewardClaimItemType;

constexpr int kChestStep = 10;
constexpr int kChestBox = 3;
// Paid when the configuration gives no usable reward or no piece is left, so that a broken egg
// does not come up empty.
constexpr int kFallbackCoins = 10;
constexpr float kTick = 1;
constexpr float kHammerDelay = 0.5f, kHammerMoveSeconds = 0.7f, kClaimDelay = 0.75f;
constexpr float kPlayButtonSeconds = 0.5f, kPieceGrowSeconds = 0.6f, kChestWait = 0.5f, kFadeSeconds = 0.5f;
constexpr float kShowSeconds = 0.5f;
constexpr float kTipsRise = 70;
constexpr float kLeastRest = 1, kLongestRest = 6;

/// The kinds of an ordinary egg's reward, as the configuration and as the reward display name them.
constexpr std::pair<ActivityRewardType, Item> kOrdinary[] = {{ActivityRewardType::Gold, Item::Gold},
                                                             {ActivityRewardType::Lollipop, Item::Lollipop},
                                                             {ActivityRewardType::Rocket, Item::Rocket},
                                                             {ActivityRewardType::FlyingSaucer, Item::FlyingSaucer},
                                                             {ActivityRewardType::Heart, Item::Heart}};

/// Empty for a kind that the display cannot show.
std::optional<Item> ShownAs(ActivityRewardType type) {
    for (const auto& [kind, shown] : kOrdinary) {
        if (kind == type) return shown;
    }
    return std::nullopt;
}

bool IsPiece(Item type) {
    // Relies on Item_0 to Item_5 standing in unbroken order in the enumeration. A piece's number
    // is its distance from Item_0, so Item_2 is piece 2.
    return type >= Item::Item_0 && type <= Item::Item_5;
}

/// Grants what an egg holds. A piece is marked found; a heart is one life whatever its number.
void Grant(const RewardClaimItemData& item) {
    if (IsPiece(item.type)) {
        return SetLuckyEggsRewardsOpen(static_cast<int>(item.type) - static_cast<int>(Item::Item_0));
    }
    // The coins fly into the top bar only as the reward display shows them.
    if (item.type == Item::Gold) return AddPlayerGold(item.number, ResourceItemType::Activity);
    // Looks the display kind up in reverse to get the configured kind that the pack code takes. A
    // kind outside kOrdinary would fall through without a grant, so a new kind of reward needs an
    // entry in that table.
    for (const auto& [type, shown] : kOrdinary) {
        if (shown != item.type) continue;
        const ActivityReward reward{type, type == ActivityRewardType::Heart ? 1 : item.number};
        GetGiftInPackReward(std::span(&reward, 1), PackNumberOf(ActivityName::LuckyEggs), false);
    }
}

/// The coins that an egg has already added, counted into the top bar.
void FlyCoins(int coins) {
    constexpr int kBonus = Aux_CorvaneAndroid::BonusID_Gold_Activity;
    if (!HeadInMap::Instance) return Facade().umengBonus_Gold(kBonus, coins);
    HeadInMap::Instance->AddGoldFly(coins, ResourceItemType::Activity, kBonus, nullptr, false);
}

}  // namespace

void LuckyEgg::Bind(Binder& bind) {
    bind.Field("anim", anim);
    bind.Field("index", index);
    bind.Action("open", &LuckyEgg::Tap);
}

void LuckyEgg::OnEnable() {
    if (!anim) anim = object()->Get<Animation>();
    // The handle is kept for OnDisable. refreshUIState switches eggs off and on, and without the
    // stop one more loop could be left running each time.
    loops_ = StartRoutine(eggLoops(), "eggLoops");
}

void LuckyEgg::OnDisable() {
    loops_.Stop();
}

Routine LuckyEgg::eggLoops() {
    while (true) {
        // Each egg draws its own pause of 1 to 6 seconds, so the eggs do not rock in step.
        co_await Seconds(Random::Looks().Range(kLeastRest, kLongestRest));
        anim->CrossFade(fmt::format("EggLoop{}", Random::Looks().Range(0, 2)));
    }
}

void LuckyEgg::Tap() {
    if (const Ref<ActivityLuckyEggs> popup = object()->GetInParents<ActivityLuckyEggs>()) popup->OpenEgg(index);
}

void ActivityLuckyEggs::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("textAddCount", textAddCount);
    bind.Field("_giftAnim", _giftAnim);
    bind.Field("eggAnim", eggAnim);
    bind.Field("hammerAnim", hammerAnim);
    bind.Field("Text_timer", Text_timer);
    bind.Field("Text_Play", Text_Play);
    bind.Field("targets", targets);
    bind.Field("eggs", eggs);
    bind.Field("spr_eggs", spr_eggs);
    bind.Field("spr_breakedeggs", spr_breakedeggs);
    bind.Field("hammerOrigPos", hammerOrigPos);
    bind.Field("hammerOffsetPos", hammerOffsetPos);
    bind.Field("curve_HammerMove", curve_HammerMove);
    bind.Field("quitTips", quitTips);
    bind.Field("PlayButton", PlayButton);
    bind.Field("m_CommonPrizeUI", m_CommonPrizeUI);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Action("play", &ActivityLuckyEggs::PlayButtonClick);
    bind.Action("close", &ActivityLuckyEggs::CloseButtonClick);
    bind.Action("prize", &ActivityLuckyEggs::ShowPirzeUI);
    bind.Action("addCount", &ActivityLuckyEggs::AddCount);
}

void ActivityLuckyEggs::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    textAddCount->SetActive(M_Functions::IsTestMod());
    hammerAnim->object()->SetActive(false);
    Text_timer->SetText(M_Functions::GetTimerInHMS(GetLuckyEggsTimeLeftInSeconds()));
    StartRoutine(timerCountDown());
    refreshUIState(true);
}

Routine ActivityLuckyEggs::timerCountDown() {
    while (true) {
        const int left = GetLuckyEggsTimeLeftInSeconds();
        Text_timer->SetText(M_Functions::GetTimerInHMS(left));
        // An egg or the chest that is being paid out finishes first.
        if (left <= 0 && !isEnd && !busy_) ClosePopupBase();
        // The loop runs on after the time is up, so a close held back by busy_ is tried again a
        // second later.
        co_await Seconds(kTick);
    }
}

// Reached from refreshUIState once the eggs are broken and no chest is waiting. The completed
// state is set before ClosePopupBase lets the arrival sequence go on, so that what follows finds
// the event finished.
void ActivityLuckyEggs::Complete() {
    ReportActivityComplete("LuckyEggs");
    SetIsLuckyEggsComplete(true);
    FinishActivityOnce(ActivityName::LuckyEggs);
    ClosePopupBase();
    EventDraw::RefreshAllActivityNew();
}

// Redraws the popup from the game data, so a change there shows only after a call to this.
// `isResetHammer` brings a held hammer in at its resting place, as on opening and in AddCount; the
// calls made around an egg or the chest pass false and leave the hammer alone.
void ActivityLuckyEggs::refreshUIState(bool isResetHammer) {
    // The last egg completes the event once its show, and that of the chest, is over.
    if (!busy_ && LuckyEggsLevel() >= kLuckyEggCount && !IsLuckyEggsGiftReady()) return Complete();
    const bool hammer = IsLuckyEggReady();
    for (int egg = 0; egg < std::min<int>(SizeOf(eggs), kLuckyEggCount); ++egg) {
        const Ref<Image> image = eggs[egg];
        // The colour serves as an index into the two picture lists, so a saved value outside 0 and
        // 1 is pulled in: 3 becomes 1. OpenEgg reads the result again to choose the skin of the
        // cracking egg.
        eggsColors[egg] = std::clamp(GetLuckyEggsColor(egg), 0, 1);
        image->object()->SetActive(true);
        const bool broken = GetLuckyEggsState(egg);
        image->picture = (broken ? spr_breakedeggs : spr_eggs).at(eggsColors[egg]);
        image->Get<Button>()->interactable = !broken && hammer;
        image->Get<LuckyEgg>()->SetEnabled(!broken && hammer);
        image->SetNativeSize();
    }
    if (isResetHammer && hammer) {
        delayCall(this, kHammerDelay, [this] {
            // The popup may close within the half second of delay, and the hammer must not appear
            // after that.
            if (isEnd) return;
            const Ref<Object> place = hammerAnim->object();
            place->SetActive(true);
            place->SetAnchoredPosition(hammerOrigPos);
            LevelSounds::PlayAudio(M_AudioName::Skill_fly);
            hammerAnim->Play("HAMMER_RC");
            hammerAnim->Queue("HAMMER_XH", true);
        });
    }
    // OpenEgg calls this refresh first and turns the cracking egg on afterwards; the other way
    // round, the crack would stay hidden.
    eggAnim->object()->SetActive(false);
    ShowTargets();
    // The play button waits for the show of an egg being broken.
    ShowPlayButton(!hammer && !busy_);
}

void ActivityLuckyEggs::ShowTargets() {
    const std::array<bool, kLuckyEggSlots> found = GetLuckyEggsRewards();
    for (int piece = 0; piece < std::min<int>(SizeOf(targets), kLuckyEggSlots); ++piece) {
        // The piece is granted as soon as its egg is tapped, so drawing it here would give the
        // result away before the reward display.
        if (piece == pendingPiece_) continue;
        targets[piece]->object()->SetActive(found[piece]);
    }
}

void ActivityLuckyEggs::ShowPlayButton(bool shown) {
    // An opened chest stays open, also while a hammer is held.
    const bool opened = !IsLuckyEggsGiftReady() && LuckyEggsRewardsCount() >= kLuckyEggSlots;
    // Testing the clip's name keeps repeated refreshes from restarting the loop.
    if (opened && _giftAnim->ClipName() != "libaonotag_XH2") _giftAnim->Play("libaonotag_XH2", true);
    if (!shown) {
        if (PlayButton->activeSelf()) {
            tween::Scale(PlayButton, 0.0f, kPlayButtonSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
                PlayButton->SetActive(false);
                PlayButton->SetScale(1.0f);
            });
        }
        return;
    }
    // The growing starts from a hidden button alone; a refresh with the button already in view
    // updates its text without replaying the bounce.
    if (!PlayButton->activeSelf()) {
        PlayButton->SetActive(true);
        PlayButton->SetScale(0.0f);
        tween::Scale(PlayButton, 1.0f, kPlayButtonSeconds).SetEase(Ease::OutBack);
    }
    if (IsLuckyEggsGiftReady()) {
        Text_Play->SetText(Words(LanguageText::GetBonus));
        _giftAnim->Play("libaonotag_XH", true);
    } else {
        Text_Play->SetText(Words(LanguageText::activity_btt_play));
    }
}

void ActivityLuckyEggs::OpenEgg(int index) {
    // A tap is dropped during a show, without a hammer, on a broken egg or on an index outside the
    // list, so one hammer pays for one egg.
    if (isEnd || busy_ || !IsLuckyEggReady() || index < 0 || index >= SizeOf(eggs) || GetLuckyEggsState(index)) return;
    PlayClick();
    const int broken = LuckyEggsLevel();
    // The chance and the reward are both worked out before OpenLuckyEgg changes the progress, so
    // they rest on the eggs broken earlier and leave this one out.
    const bool isItem = LuckyEggHoldsPiece(broken, LuckyEggsRewardsCount(), M_Functions::RandomInt(100));
    rewardClaimItemDatas = {GetItemRewardData(isItem)};
    // The egg, the hammer and what the egg holds change hands in this one frame: a game that ends during the show
    // that follows has lost nothing and is paid nothing twice.
    busy_ = true;
    const RewardClaimItemData& item = rewardClaimItemDatas.front();
    // Must be set before refreshUIState below, whose ShowTargets keeps this piece hidden.
    pendingPiece_ = IsPiece(item.type) ? static_cast<int>(item.type) - static_cast<int>(Item::Item_0) : -1;
    OpenLuckyEgg(index);
    SetIsLuckyEggReady(false);
    Grant(item);
    refreshUIState(false);
    openingEgg_ = index;
    const Ref<Object> egg = eggs[index]->object();
    // The refresh has just given this egg its broken picture. It stays hidden while the crack
    // plays in its nest, and OpenEggEffect turns it on again.
    egg->SetActive(false);
    const Ref<Object> place = egg->parent();
    StartRoutine(OpenEggEffect(place->position()));
    const Ref<Object> crack = eggAnim->object();
    crack->SetActive(true);
    crack->SetPosition(place->position());
    crack->SetScale(place->scale().x);
    eggAnim->SetSkin(eggsColors[index] == 1 ? "fen" : "huang");
    eggAnim->Play("EGG_XH", true);
}

RewardClaimItemData ActivityLuckyEggs::GetItemRewardData(bool isItem) {
    if (isItem) {
        const int piece = GetLuckyEggsRandomRewards();
        if (piece < 0) {
            Log::Error("No piece of the lucky eggs' chest is left to find");
            return {Item::Gold, kFallbackCoins};
        }
        return {static_cast<Item>(static_cast<int>(Item::Item_0) + piece), 1};
    }
    // Broken eggs less found pieces gives the ordinary eggs so far: seven broken with three pieces
    // found gives 4. Sixteen eggs less six pieces leave ten ordinary ones, hence the range 0 to 9.
    const int ordinary = std::clamp(LuckyEggsLevel() - LuckyEggsRewardsCount(), 0, 9);
    const std::vector<ActivityReward> step =
        Activity_Config::Inst().GetRewards(ActivityName::LuckyEggs, GetNormalEggRewardID(ordinary));
    if (step.empty()) return {Item::Gold, kFallbackCoins};
    const std::optional<Item> shown = ShownAs(step.front().type);
    if (!shown) return {Item::Gold, kFallbackCoins};
    return {*shown, *shown == Item::Heart ? 1 : step.front().number};
}

// Moves the hammer to the egg while its strike clip runs, and lets the clip's own event, not a
// timer, decide when the egg bursts. The claim follows 0.75 seconds after that event. Taps are
// blocked until the strike ends; busy_ covers the rest of the show.
Routine ActivityLuckyEggs::OpenEggEffect(Vec3 endPos) {
    m_Scaler->catchesPointer = false;
    while (!hammerAnim->object()->activeSelf()) co_await NextFrame();
    // The wait is needed because the eggs take taps at once, while refreshUIState brings the
    // hammer in half a second later.
    const Ref<Object> hammer = hammerAnim->object();
    const Ref<TrackEntry> strike = hammerAnim->Play("HAMMER_ZA");
    tween::Move(hammer, endPos + Vec3(hammerOffsetPos, 0), kHammerMoveSeconds).SetEase(curve_HammerMove);
    // The same skeleton serves each strike. A handler left from an earlier one would burst the egg
    // and claim its reward a second time.
    hammerAnim->onEvent.Disconnect(this);
    hammerAnim->onEvent.Connect(this, [this](const TrackEntry& entry, const std::string& name) {
        if (entry.name() != "HAMMER_ZA" || name != "za") return;
        eggAnim->Play("EGG_baozha")->onComplete.Connect(this, [this](const TrackEntry&) {
            // What is left of the egg stays in its nest.
            eggAnim->object()->SetActive(false);
            if (openingEgg_ >= 0) eggs[openingEgg_]->object()->SetActive(true);
        });
        LevelSounds::PlayAudio(M_AudioName::MultyItemCreate, "multyitemcreate", 1);
        delayCall(this, kClaimDelay, [this] { ClaimEggReward(rewardClaimItemDatas); });
    });
    strike->onComplete.Connect(this, [this](const TrackEntry&) {
        // The hammer is put away; the popup takes taps again.
        hammerAnim->object()->SetActive(false);
        m_Scaler->catchesPointer = true;
    });
}

void ActivityLuckyEggs::ClaimEggReward(std::vector<RewardClaimItemData> items) {
    // The callback runs when the reward display is done with the items. It holds a reference that
    // it tests first, since the popup may be gone by then.
    RewardClaimPopup::Create()->Init(
        items,
        [popup = Ref<ActivityLuckyEggs>(this)](const RewardClaimPopup::Rewards& shown) {
            if (!popup) return;
            for (const RewardClaimItemData& item : shown) {
                if (IsPiece(item.type)) popup->ShowPiece(static_cast<int>(item.type) - static_cast<int>(Item::Item_0));
                if (item.type == Item::Gold) FlyCoins(item.number);
            }
            // Both are reset before going on: OpenGiftChest returns while busy_ is set, and
            // refreshUIState would neither complete the event nor show the play button.
            popup->pendingPiece_ = -1;
            popup->busy_ = false;
            if (IsLuckyEggsGiftReady()) {
                popup->OpenGiftChest();
            } else {
                popup->refreshUIState(false);
            }
        },
        kShowSeconds, false);
}

void ActivityLuckyEggs::ShowPiece(int piece) {
    LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start_GemBox);
    // The event's button on the map gets the piece too. This comes before the range check, so a
    // piece without a target in the popup still reaches the map.
    if (ActivityManage::Instance) {
        if (const Ref<Map_SpecialButton> button =
                ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::LuckyEggs))) {
            button->AddLuckyItem(piece);
        }
    }
    if (piece < 0 || piece >= SizeOf(targets)) return;
    const Ref<Object> target = targets[piece]->object();
    target->SetActive(true);
    target->SetScale(0.0f);
    tween::Scale(target, 1.0f, kPieceGrowSeconds).SetEase(Ease::OutBack);
}

void ActivityLuckyEggs::PlayButtonClick() {
    if (Common_Expand::isTimeLock("PlayButtonClick", 1)) return;
    PlayClick();
    if (isEnd || busy_) return;
    if (IsLuckyEggsGiftReady()) return OpenGiftChest();
    TryClosePopup();
}

void ActivityLuckyEggs::OpenGiftChest() {
    if (busy_) return;
    busy_ = true;
    LevelSounds::PlayAudio(M_AudioName::JokerDropChest);
    _giftAnim->Play("libaonotag_open");
    StartRoutine(DoOpenGiftChest());
}

Routine ActivityLuckyEggs::DoOpenGiftChest() {
    co_await Seconds(kChestWait);
    // The pack clears the chest's flag in the frame in which it pays.
    if (EventRewardBox::Instance) {
        co_await EventRewardBox::Instance->OpenRewards(ActivityName::LuckyEggs, kChestBox, {});
    } else {
        Log::Error("The lucky eggs' chest opens only on the map");
    }
    // Cleared before the refresh, so that the event can complete there if the last egg is already
    // broken.
    busy_ = false;
    refreshUIState(false);
}

void ActivityLuckyEggs::CloseButtonClick() {
    PlayClick();
    if (!isEnd && !busy_) TryClosePopup();
}

void ActivityLuckyEggs::TryClosePopup() {
    // With an unused hammer the player is asked first, since closing gives it up. The answer may
    // come after the timer has closed the popup, so the state is tested again in the callback.
    if (!IsLuckyEggReady()) return ClosePopupBase();
    const Ref<ActivityTips> tips = Instantiate(quitTips)->Get<ActivityTips>();
    tips->Init([popup = Ref<ActivityLuckyEggs>(this)] {
        if (popup && !popup->isEnd && !popup->busy_) popup->ClosePopupBase();
    });
}

void ActivityLuckyEggs::ShowPirzeUI() {
    Popup_RewardTips::Open(m_CommonPrizeUI, Activity_Config::Inst().GetRewards(ActivityName::LuckyEggs, kChestStep),
                           m_PrizeTrans->position(), kTipsRise);
}

void ActivityLuckyEggs::ClosePopupBase() {
    // The buttons, the timer and Complete can all lead here; the flag lets the arrival sequence
    // continue just once.
    if (isEnd) return;
    isEnd = true;
    ActivityPopupBase::ClosePopupBase();
    for (const Ref<Skeleton> look : {_giftAnim, eggAnim, hammerAnim}) tween::Fade(look, 0, kFadeSeconds);
    // A hammer not used is lost.
    SetIsLuckyEggReady(false);
    EventArrival::Continue(ArrivalStep::AcitivityLuckyEggsShowEnd);
}

void ActivityLuckyEggs::AddCount() {
    if (!M_Functions::IsTestMod()) return;
    SetIsLuckyEggReady(true);
    refreshUIState(true);
}

}  // namespace quintaro
