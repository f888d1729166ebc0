/*
 * Lets earlier levels won with three stars fill slots, and pays a prize once the slots are full. A
 * won level reaches FillSlot, which stores it in the save and marks it as new; the popup later
 * reads the save, draws the slots and plays Reveal for the marked one. The two sides meet only
 * through that saved state: count, slot levels, marker and prize flag. A claim runs from
 * PlayButtonClick through the map's gift box to RecordPrize, while claiming_ holds the popup open.
 * Closing the popup resumes the arrival chain.
 */
#include "events/kinds/challenge/challenge_popup.h"

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/save/progress.h"
#include "core/save/side_events.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/text/language_manager.h"
#include "core/util/formatting.h"
#include "core/util/functions.h"
#include "core/util/time_locks.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/map/reward_box.h"
#include "events/popups/reward_tips.h"
#include "map/arrival_chain.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityChallengeUnFullLevel);

namespace {

using namespace M_GameData;

constexpr int kStarsNeeded = 3;
constexpr float kTick = 1, kBarWidth = 850, kTipsRise = 120, kClickLock = 1;
constexpr float kRevealDelay = 0.3f, kGrowSeconds = 0.3f, kGrown = 1.1f, kTickSeconds = 0.3f;
constexpr float kStarGrowSeconds = 0.15f, kStarSettleSeconds = 0.2f, kStarGrown = 1.2f;
constexpr char kMark[] = "ChallengeUnFullLevel";

// Null when there is no manager or it holds no such popup, so callers test the result before using
// it.
Ref<ActivityChallengeUnFullLevel> OpenPopup() {
    if (!ActivityManage::Instance) return {};
    const Ref<Object> popup = ActivityManage::Instance->PopupOf(ActivityName::ChallengeUnFullLevel);
    return popup ? popup->Get<ActivityChallengeUnFullLevel>() : nullptr;
}

}  // namespace

namespace ChallengeUnFull {

// A replacement set in the pointer wins; while the pointer is null, the game's own time left is
// used.
int SecondsLeft() {
    return secondsLeft ? secondsLeft() : GetChallengeUnFullTimeLeftInSeconds();
}

// Slots are numbered from 1, so with one slot filled the next level goes to slot 2 and the count
// becomes 2. With getLastLevel() at 50, a win of level 49 is turned away and level 48 may count.
// Nothing is written unless the checks at the top pass.
bool FillSlot(int level) {
    const int filled = GetHasChallengeUnFullCount();
    if (SecondsLeft() <= 0 || getLevelStar(level) < kStarsNeeded || filled >= m_ChallengeCount) return false;
    // The level just opened up is no earlier level.
    if (level >= getLastLevel() - 1) return false;
    // A count of 0 starts a new round, so levels still stored from an earlier one are wiped before
    // the first slot is written.
    if (filled == 0) {
        for (int slot = 1; slot <= m_ChallengeCount; ++slot) SetChallengeUnFullLevel(slot, 0);
    }
    SetHasChallengeUnFullCount(filled + 1);
    SetChallengeUnFullLevel(filled + 1, level);
    // The marker tells the popup which slot to animate when it is next shown;
    // SetChallengeLevelInfo resets it to 0.
    SetCurrentChallengeLevel(level);
    EventFlights::QueueStep(FlyTarget::Of(ActivityName::ChallengeUnFullLevel));
    return true;
}

// Needs no popup, so the gift box's callback can settle the prize after the popup has gone. The
// manager is tested because the map button can be switched off only while there is one.
void RecordPrize() {
    SetIsGetChallengePrize(true);
    if (ActivityManage::Instance)
        ActivityManage::Instance->SetButtonOpen(ButtonTypeOf(ActivityName::ChallengeUnFullLevel), false);
    FinishActivityOnce(ActivityName::ChallengeUnFullLevel);
    ReportActivityComplete(EnumName(ActivityName::ChallengeUnFullLevel));
}

}  // namespace ChallengeUnFull

void ActivityChallengeUnFullLevel::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("m_Timer", m_Timer);
    bind.Field("m_FinishedObjs", m_FinishedObjs);
    bind.Field("m_NoTargetObjs", m_NoTargetObjs);
    bind.Field("m_Levels", m_Levels);
    bind.Field("m_Progress", m_Progress);
    bind.Field("m_ProgressBar", m_ProgressBar);
    bind.Field("m_ChallengeLevelStar", m_ChallengeLevelStar);
    bind.Field("m_PlayBtnTxt", m_PlayBtnTxt);
    bind.Field("m_GouObjs", m_GouObjs);
    bind.Field("m_CommonPrizeUI", m_CommonPrizeUI);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Action("play", &ActivityChallengeUnFullLevel::PlayButtonClick);
    bind.Action("close", &ActivityChallengeUnFullLevel::CloseButtonClick);
    bind.Action("prize", &ActivityChallengeUnFullLevel::ShowPirzeUI);
}

// Stale slots are cleared before SetChallengeLevelInfo draws them, and the timer starts last, on a
// popup that is fully filled in.
void ActivityChallengeUnFullLevel::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    const int filled = GetHasChallengeUnFullCount();
    CheckOldData(filled);
    SetChallengeLevelInfo();
    m_Progress->SetText(fmt::format("{}/{}", filled, m_ChallengeCount));
    // The cast comes before the division, which would otherwise drop to 0 for a partly filled row.
    // Two of three slots give 2 / 3 * 850, a bar about 567 wide.
    m_ProgressBar->SetSize({static_cast<float>(filled) / m_ChallengeCount * kBarWidth, m_ProgressBar->size().y});
    m_PlayBtnTxt->SetText(
        LanguageManager::GetGameText(filled > 2 ? LanguageText::GetBonus : LanguageText::activity_btt_play));
    StartRoutine(UnFullLevelTimer());
}

Routine ActivityChallengeUnFullLevel::UnFullLevelTimer() {
    // The first tick comes after the popup has opened, so that a close hands the arrival on from the step's end.
    co_await NextFrame();
    while (true) {
        const int left = ChallengeUnFull::SecondsLeft();
        m_Timer->SetText(M_Functions::GetTimerInHMS(std::max(left, 0)));
        // A claim under way outlives the event's end: the loop keeps ticking at zero and closes
        // the popup only once claiming_ has been cleared.
        if (left <= 0 && !claiming_) {
            ClosePopupBase();
            co_return;
        }
        co_await Seconds(kTick);
    }
}

// Slot levels mean something only up to the saved count, so at a count of 0 whatever they hold is
// left over and is reset.
void ActivityChallengeUnFullLevel::CheckOldData(int count) {
    if (count != 0) return;
    for (int slot = 1; slot <= m_ChallengeCount; ++slot) SetChallengeUnFullLevel(slot, 0);
}

// Slots count from 0 in the popup's arrays and from 1 in the save, hence the slot + 1. The arrays
// hold three entries, so m_ChallengeCount must not exceed 3.
void ActivityChallengeUnFullLevel::SetChallengeLevelInfo() {
    for (int slot = 0; slot < m_ChallengeCount; ++slot) {
        const int level = GetChallengeUnFullLevel(slot + 1);
        const bool filled = level != 0;
        m_NoTargetObjs[slot]->SetActive(!filled);
        m_FinishedObjs[slot]->SetActive(filled);
        // An empty slot holds 0 and so equals a cleared marker; it takes this branch too, which is
        // why Reveal is passed a level that may be 0.
        if (level == GetCurrentChallengeLevel()) {
            // Cleared at once, so that opening the popup again draws this slot as already filled
            // instead of revealing it a second time.
            SetCurrentChallengeLevel(0);
            m_FinishedObjs[slot]->SetScale(0);
            m_GouObjs[slot]->SetActive(false);
            m_ChallengeLevelStar[slot]->SetActive(false);
            m_Levels[slot]->SetText("");
            StartRoutine(Reveal(slot, level));
            continue;
        }
        m_FinishedObjs[slot]->SetScale(1);
        m_ChallengeLevelStar[slot]->SetActive(filled);
        m_GouObjs[slot]->SetActive(filled);
        m_Levels[slot]->SetText(filled ? std::to_string(level) : "");
    }
}

// The plate waits 0.3 s, grows for 0.3 s and settles for 0.3 s while the tick fades in, so the
// stars begin at 0.9 s. They start 0.15 s apart, at 0.9, 1.05 and 1.2 s, each settling while the
// next one grows; the last is at rest by 1.55 s. For a level of 0 the number stays blank and the
// tick and stars stay inactive.
Routine ActivityChallengeUnFullLevel::Reveal(int slot, int level) {
    const bool filled = level != 0;
    const Ref<Object> plate = m_FinishedObjs[slot];
    co_await Seconds(kRevealDelay);
    tween::Scale(plate, kGrown, kGrowSeconds).SetEase(Ease::InCubic);
    m_Levels[slot]->SetText(filled ? std::to_string(level) : "");
    co_await Seconds(kGrowSeconds);
    tween::Scale(plate, 1.0f, kGrowSeconds).SetEase(Ease::OutCubic);
    m_GouObjs[slot]->SetActive(filled);
    if (const Ref<Image> tick = m_GouObjs[slot]->Get<Image>()) {
        // The alpha starts at 0 so that the fade has something to bring in.
        tick->colour = Colour(1, 1, 1, 0);
        tween::Fade(tick, 1, kTickSeconds);
    }
    co_await Seconds(kGrowSeconds);
    const Ref<Object> stars = m_ChallengeLevelStar[slot];
    stars->SetActive(filled);
    // The middle star first, then the left, then the right.
    const std::array<Ref<Object>, 3> order{stars->Child("star2"), stars->Child("star"), stars->Child("star3")};
    // All three are shrunk before the first one pops; otherwise the later stars would stand at
    // full size while waiting for their turn.
    for (const Ref<Object>& star : order) star->SetScale(0);
    for (const Ref<Object>& star : order) {
        LevelSounds::PlayAudio(M_AudioName::LightStar);
        tween::Scale(star, kStarGrown, kStarGrowSeconds);
        co_await Seconds(kStarGrowSeconds);
        tween::Scale(star, 1.0f, kStarSettleSeconds);
    }
}

void ActivityChallengeUnFullLevel::PlayButtonClick() {
    if (Common_Expand::isTimeLock("PlayButtonClick", kClickLock)) return;
    PlayClick();
    // Until the slots are full the button just closes the popup, sending the player back to the
    // map.
    if (GetHasChallengeUnFullCount() < m_ChallengeCount) return ClosePopup();
    ClickPrize();
}

// The flag is raised before the routine starts, so a second click or a timer tick during the claim
// already finds it set. The saved prize flag turns away a claim that was settled earlier.
void ActivityChallengeUnFullLevel::ClickPrize() {
    if (claiming_ || isEnd || GetIsGetChallengePrize() || GetHasChallengeUnFullCount() <= 2) return;
    claiming_ = true;
    StartRoutine(GetRewards());
}

Routine ActivityChallengeUnFullLevel::GetRewards() {
    if (!EventRewardBox::Instance) {
        // Released before leaving, since ClosePopupBase refuses to run while a claim is marked as
        // under way.
        claiming_ = false;
        co_return Log::Error("The challenge's prize has no gift box to open");
    }
    // The callback captures nothing and looks the popup up again, because the popup that began the
    // claim may no longer exist when the pack has paid.
    co_await EventRewardBox::Instance->OpenRewards(ActivityName::ChallengeUnFullLevel, 2, [] {
        // The pack has paid: the prize is settled even if the popup is gone.
        if (const Ref<ActivityChallengeUnFullLevel> popup = OpenPopup()) return popup->CallBack();
        ChallengeUnFull::RecordPrize();
    });
}

void ActivityChallengeUnFullLevel::CallBack() {
    ChallengeUnFull::RecordPrize();
    // Must come before ClosePopup, which does nothing while claiming_ is set.
    claiming_ = false;
    ClosePopup();
}

void ActivityChallengeUnFullLevel::ShowPirzeUI() {
    Popup_RewardTips::Open(m_CommonPrizeUI, Activity_Config::Inst().GetRewards(ActivityName::ChallengeUnFullLevel, 0),
                           m_PrizeTrans->position(), kTipsRise);
}

void ActivityChallengeUnFullLevel::CloseButtonClick() {
    PlayClick();
    ClosePopup();
}

// isEnd lets the close through once, so the timer and a button cannot both resume the arrival
// chain.
void ActivityChallengeUnFullLevel::ClosePopupBase() {
    if (isEnd || claiming_) return;
    isEnd = true;
    ActivityPopupBase::ClosePopupBase();
    EventArrival::Continue(ArrivalStep::OnActivityChallengeUnFullLeveEnd);
}

namespace {

void OnWon(LevelWin& win) {
    ChallengeUnFull::FillSlot(win.level);
}

/// After the fertilizer flower on arriving at the map: once all three slots are filled, or first thing each day.
ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    const bool due =
        CanShowCurrentActivityFirstOfDay(ChallengeUnFull::SecondsLeft(), kMark) || IsChallengeUnFullPopupReadyShow();
    if (!due || !ActivityManage::Instance) return ArrivalOutcome::PassOn();
    // Both reasons for showing are used up before the popup opens, so the next arrival on the same
    // day does not open it again for them.
    SetIsChallengeUnFullPopupReadyShow(false);
    SetShowCurrentActivityFirstOfDay(kMark);
    ActivityManage::Instance->OpenKindPopup(ActivityName::ChallengeUnFullLevel, false);
    // It does not keep the day's VIP offer away.
    return OpenPopup() ? ArrivalOutcome::Opened(false) : ArrivalOutcome::PassOn();
}

// The popup hangs on the end of the fertilizer flower's step, and ClosePopupBase later continues
// the chain from this event's own end step.
void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::OnFertilizerFlowerEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

// Only secondsLeft goes through the replaceable pointer; countdown and ended read the game's time
// directly and do not see a replacement.
constexpr EventKind::MapButton kButton{.name = "ChallengeUnFull",
                                       .lockName = "ActivityChallengeUnFullButtonClick",
                                       .secondsLeft = ChallengeUnFull::SecondsLeft,
                                       .countdown = EventKind::Seconds<GetChallengeUnFullTimeLeftInSeconds>,
                                       .ended = EventKind::Over<GetChallengeUnFullTimeLeftInSeconds>};

// Takes the same reward entry, index 0, that ShowPirzeUI previews, so the two must be changed
// together.
void FillPack(RewardPack& pack) {
    pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::ChallengeUnFullLevel, 0);
}

// Saves the flag as part of the grant itself; RecordPrize sets it again later, which changes
// nothing, and adds the button, completion and report.
void GrantPack(const RewardPack&) {
    SetIsGetChallengePrize(true);
}

void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::RefreshChallengeUnFullActivity(today);
}

}  // namespace

REGISTER_EVENT_KIND(ChallengeUnFullLevel, {.popup = "LevelRes/Events/ChallengePopup",
                                           .icon = "ui/events/star_hunt",
                                           .calendarName = LanguageText::Month_ChallengeUnFullLevel,
                                           .drawn = StartOnDraw,
                                           .button = &kButton,
                                           .flight = "ChallengeUnFull",
                                           .flightPicture = "ui/icons/star",
                                           .fillPack = FillPack,
                                           .grantPack = GrantPack,
                                           .onWon = OnWon});

}  // namespace quintaro
