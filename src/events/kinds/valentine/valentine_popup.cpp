/*
 * Shows the hearts gathered as a bar and an animated heart, and grants each prize when its button
 * is tapped. Opened for a new heart, it first draws the state one heart back, then
 * UpdateCenterAniDefault grows the bar and UpdateCenterAniAuto plays the entry clip if a new stage
 * is reached; otherwise it shows the present state directly. ClickPrize saves and grants at the
 * tap, and the reward display follows separately. The closing_ flag makes closing happen once and
 * stops delayed effects from appearing afterwards.
 */
#include "events/kinds/valentine/valentine_popup.h"

#include <fmt/format.h>

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/save/lives.h"
#include "core/util/formatting.h"
#include "engine/engine.h"
#include "engine/motion/skeleton.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityValentineDay);

namespace {

using namespace M_GameData;
using Item = RewardClaimItemType;

constexpr float kBarWidth = 1075;
constexpr int kPrizes = 4;
constexpr int kShownId = 7;
constexpr float kGrowSeconds = 1.3f;

/// What a prize grants through the events' grant, the free pre-level gifts it adds, and how the reward display
/// shows it.
struct ValentinePrize {
    // Amounts here and in `shown` are written separately and must be changed together. Units can
    // differ: the first prize grants Heart 1800 and shows FreeHeart 30, a factor of 60.
    std::vector<ActivityReward> grants;
    int freeGifts = 0;
    std::vector<RewardClaimItemData> shown;
};

const std::array<ValentinePrize, kPrizes>& Prizes() {
    using Grant = ActivityRewardType;
    // The position in this list is the prize's index everywhere: in the target hearts, the saved
    // taken marks and the buttons.
    static const std::array<ValentinePrize, kPrizes> prizes{{
        {.grants = {{Grant::Heart, 1800}, {Grant::Gold, 10}},
         .shown = {{Item::Gold, 10, kShownId}, {Item::FreeHeart, 30, kShownId}}},
        {.grants = {{Grant::Gold, 20}},
         .freeGifts = 3,
         .shown = {{Item::Gold, 20, kShownId}, {Item::FreeBoosterStarts, 3, kShownId}}},
        {.grants = {{Grant::Lollipop, 1}},
         .freeGifts = 5,
         .shown = {{Item::Lollipop, 1, kShownId}, {Item::FreeBoosterStarts, 5, kShownId}}},
        {.grants = {{Grant::FlyingSaucer, 1}, {Grant::Rocket, 1}, {Grant::Gold, 50}},
         .shown = {{Item::Gold, 50, kShownId}, {Item::Rocket, 1, kShownId}, {Item::FlyingSaucer, 1, kShownId}}},
    }};
    return prizes;
}

// Does not check the index, so callers must keep it within the four prizes.
bool Reached(int index) {
    return GetValentineDayProgress() >= m_ValentineDayTargetHeart[index];
}

/// The clip of the heart that shows `hearts`, and its pace.
struct HeartClip {
    const char* loop;
    const char* entry;
    float timeScale;
};
// Tested from the highest stage down, so 8 hearts get the clip of 7. The thresholds 1, 4, 7 and 9
// are repeated in UpdateCenterAniAuto and have to match; no hearts means no clip.
std::optional<HeartClip> ClipFor(int hearts) {
    if (hearts >= 9) return HeartClip{"jiesuo4_xunhuan1", "jiesuo4_ruchang", 0.5f};
    if (hearts >= 7) return HeartClip{"jiesuo3_xunhuan", "jiesuo3_ruchang", 0.7f};
    if (hearts >= 4) return HeartClip{"jiesuo2_xunhuan", "jiesuo2_ruchang", 0.6f};
    if (hearts >= 1) return HeartClip{"jiesuo1_xunhuan", "jiesuo1_ruchang", 0.6f};
    return std::nullopt;
}

}  // namespace

void ActivityValentineDay::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("m_ProgressTxt", m_ProgressTxt);
    bind.Field("m_ProgressRect", m_ProgressRect);
    bind.Field("m_PrizeBtn", m_PrizeBtn);
    bind.Field("m_centerAni", m_centerAni);
    bind.Action("close", &ActivityValentineDay::CloseButtonClick);
    // Button names count from 1, prize indices from 0.
    bind.Action(
        "prize1", +[](ActivityValentineDay& popup) { popup.ClickPrize(0); });
    bind.Action(
        "prize2", +[](ActivityValentineDay& popup) { popup.ClickPrize(1); });
    bind.Action(
        "prize3", +[](ActivityValentineDay& popup) { popup.ClickPrize(2); });
    bind.Action(
        "prize4", +[](ActivityValentineDay& popup) { popup.ClickPrize(3); });
}

void ActivityValentineDay::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    // Kept in the popup because the saved flag is cleared on closing, while the routine and
    // openedByItself() still need the answer.
    autoOpened_ = IsValentineDayPopupReadyShow();
    UpdatePrizeBtn();
    const int hearts = GetValentineDayProgress();
    m_ProgressTxt->SetText(fmt::format("{}/{}", hearts, m_ValentineDayTotalHeart));
    // A popup closed within the half second has already returned its effects, so one spawned later
    // would never go back to the pool.
    delayCall(this, 0.5f, [this] {
        if (!closing_) m_Effect = PoolMaster::SpawnItem(PoolType::FX_liwu_01, object()->position());
    });
    delayCall(this, 0.7f, [this] {
        if (!closing_) UpdatePrizeBtnEffect();
    });
    m_centerAni->object()->SetActive(false);
    // With 4 hearts an opening by the chain starts at 3 and grows to 4, while one from the map
    // button shows 4 at once.
    const int shown = autoOpened_ ? std::max(0, hearts - 1) : hearts;
    StartRoutine(UpdateCenterAniDefault(shown));
    SetBar(static_cast<float>(shown));
}

// Width is the share of the total: with a total of 9, 3 hearts give about 358 of 1075.
void ActivityValentineDay::SetBar(float hearts) {
    m_ProgressRect->SetSize(Vec2(hearts / m_ValentineDayTotalHeart * kBarWidth, m_ProgressRect->size().y));
}

Routine ActivityValentineDay::UpdateCenterAniDefault(int progress) {
    co_await Seconds(0.3f);
    m_centerAni->object()->SetActive(true);
    if (const auto clip = ClipFor(progress)) {
        m_centerAni->Play(clip->loop)->timeScale = clip->timeScale;
    } else {
        m_centerAni->Play("weijiesuo");
    }
    co_await Seconds(1);
    // Without a new heart the bar and the clip are already right, so the routine ends here.
    if (!autoOpened_) co_return;
    const float height = m_ProgressRect->size().y;
    // The target is the present sizeDelta plus the missing width, since sizeDelta need not equal
    // the drawn size. From 3 to 4 of 9 hearts that adds about 119; the height difference is zero,
    // so the height stays.
    tween::Size(m_ProgressRect,
                m_ProgressRect->sizeDelta +
                    Vec2((progress + 1.0f) / m_ValentineDayTotalHeart * kBarWidth - m_ProgressRect->size().x,
                         height - m_ProgressRect->size().y),
                kGrowSeconds);
    co_await Seconds(kGrowSeconds);
    UpdateCenterAniAuto();
}

void ActivityValentineDay::UpdateCenterAniAuto() {
    m_centerAni->object()->SetActive(true);
    const int hearts = GetValentineDayProgress();
    // Only a count that has just reached a stage plays an entry clip; at 5 hearts the loop chosen
    // for 4 simply goes on. Each of these counts has a clip, which makes the dereference below
    // valid.
    if (hearts != 9 && hearts != 7 && hearts != 4 && hearts != 1) return;
    const HeartClip clip = *ClipFor(hearts);
    LevelSounds::PlayAudio(M_AudioName::Valentine_HeartUnlock);
    const Ref<TrackEntry> entry = m_centerAni->Play(clip.entry);
    entry->timeScale = clip.timeScale;
    const std::string loop = clip.loop;
    // The stage's loop takes over once its entry clip has finished, at the same pace.
    entry->onComplete.Connect(this, [this, loop, scale = clip.timeScale](const TrackEntry&) {
        m_centerAni->Play(loop, true)->timeScale = scale;
    });
}

void ActivityValentineDay::UpdatePrizeBtn() {
    for (int i = 0; i < kPrizes; ++i) {
        const Ref<Object> button = m_PrizeBtn[i];
        const bool taken = GetValentineDayPrize(i);
        button->Child(fmt::format("prize{}", i + 1))->SetActive(!taken);
        button->Child(fmt::format("getprize{}", i + 1))->SetActive(taken);
        // The tweens below repeat without end, so they are killed before the reset; otherwise they
        // would go on after a prize is taken and pile up with each call.
        tween::KillOnObject(button);
        button->SetScale(Vec2(1, 1));
        button->SetAngle(0);
        if (taken || !Reached(i)) continue;
        tween::Scale(button, 1.1f, 1).SetEase(Ease::InOutBounce).SetLoops(-1, LoopType::Yoyo);
        // Starting at -10 and turning to 10 makes the button rock evenly to both sides.
        button->SetAngle(-10);
        tween::Rotate(button, 10, 1).SetEase(Ease::InOutBounce).SetLoops(-1, LoopType::Yoyo);
    }
}

void ActivityValentineDay::UpdatePrizeBtnEffect() {
    // The glows are rebuilt from nothing, so the prize just taken loses its own and no button gets
    // two.
    for (const Ref<Object> effect : m_LoopEffects) PoolMaster::DespawnItem(effect);
    m_LoopEffects.clear();
    for (int i = 0; i < kPrizes; ++i) {
        if (GetValentineDayPrize(i) || !Reached(i)) continue;
        m_LoopEffects.push_back(PoolMaster::SpawnItem(PoolType::FX_looping, m_PrizeBtn[i]->position()));
    }
}

void ActivityValentineDay::ClickPrize(int index) {
    // The range test must come before Reached(), which indexes the targets unchecked. The taken
    // test makes a second tap do nothing.
    if (closing_ || index < 0 || index >= kPrizes || !Reached(index) || GetValentineDayPrize(index)) return;
    PlayClick();
    if (m_OpenEffect) PoolMaster::DespawnItem(m_OpenEffect);
    m_OpenEffect = PoolMaster::SpawnItem(PoolType::FX_open, m_PrizeBtn[index]->position());
    const ValentinePrize& prize = Prizes()[index];
    // The prize is marked taken in the same frame as its grants, so that a game ended at any moment after the tap
    // neither loses it nor offers it again.
    SetValentineDayPrize(index);
    // Free pre-level gifts are added to those already held; they are not part of the grants passed
    // to ReceiveReward.
    if (prize.freeGifts > 0) SetFreeBoosterStarts(GetFreeBoosterStarts() + prize.freeGifts);
    ActivityManage::ReceiveReward(prize.grants);
    // Of the four prizes only the first grants hearts, so only it needs the lives on the map
    // redrawn.
    if (index == 0 && HeadInMap::Instance) HeadInMap::Instance->ShowLives();
    UpdatePrizeBtn();
    UpdatePrizeBtnEffect();
    // Copied because the delayed call outlives this function and moves the list into itself, while
    // the prize table stays constant.
    std::vector<RewardClaimItemData> shown = prize.shown;
    // Shown also when the popup is closed within the second, since the prize is already granted, but not over the
    // board of a level opened meanwhile: the map owns the showing.
    if (!MapsManager::_inst) return;
    delayCall(MapsManager::_inst, 1.0f,
              [shown = std::move(shown)] { RewardClaimPopup::Create()->Init(shown, {}, 0.5f, false); });
}

// Each handle is dropped once returned, so a second call does nothing. That matters because the
// close button runs this and ClosePopupBase runs it again.
void ActivityValentineDay::ReturnEffects() {
    for (Ref<Object>* effect : {&m_Effect, &m_OpenEffect}) {
        if (*effect) PoolMaster::DespawnItem(*effect);
        *effect = {};
    }
    for (const Ref<Object> effect : m_LoopEffects) PoolMaster::DespawnItem(effect);
    m_LoopEffects.clear();
}

void ActivityValentineDay::CloseButtonClick() {
    // Only tests closing_: setting it here would make ClosePopupBase return before it closes
    // anything.
    if (closing_) return;
    PlayClick();
    ReturnEffects();
    m_centerAni->colour.a = 0.25f;
    ClosePopupBase();
}

void ActivityValentineDay::ClosePopupBase() {
    if (closing_) return;
    closing_ = true;
    ReturnEffects();
    ActivityPopupBase::ClosePopupBase();
    // Only an opening by the arrival chain has steps waiting behind it; one from the map button
    // must not move the chain on.
    if (autoOpened_) EventArrival::Continue(ArrivalStep::ActivityValentineDayShowEnd);
    // Cleared however the popup was opened, so the next arrival does not show the same heart
    // again.
    SetIsValentineDayPopupReadyShow(false);
}

}  // namespace quintaro
