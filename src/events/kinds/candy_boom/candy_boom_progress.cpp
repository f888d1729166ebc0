/*
 * Connects the candy boom to the shared event system through one table of callbacks, registered at
 * the end. On a won level OnWon queues the flight and AddCounted adds the level's count to the
 * save, marking the popup as ready once the bar is full. ShowPopup reads that mark on arrival at
 * the map. A claim goes through FillPack, which looks up the gifts of the current level, and
 * GrantPack, which claims the cycle.
 */
#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/map/special_button.h"
#include "map/arrival_chain.h"

// Candy boom on the level's signals: the combinations that a won level set off fly to its button.
namespace quintaro {
namespace {

// The flight, the gain line and the loss line all take their count from here, so they agree on
// whether the event still runs and how much was collected.
int CandyBoom() {
    return EventFlights::CountWhile(M_GameData::GetCandyBoomTimeLeftInSeconds(), LF_TaskDataType::Collect_Item_Multy);
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(
        win,
        {LF_TaskDataType::Collect_Item_Multy, CandyBoom(), M_GameData::CandyBoomTargetCollectCount(),
         FlyTarget::Of(ActivityName::CandyBoom), true},
        "ui/events/candy_boom");
}

void AddCounted() {
    // Once the time is up, what the level collected is no longer added to the save.
    if (M_GameData::GetCandyBoomTimeLeftInSeconds() <= 0) return;
    M_GameData::keys::CandyBoomTargetCollectCount.Add(
        LF_TaskManager::GetInstance().TaskData_Buffer(LF_TaskDataType::Collect_Item_Multy));
    // The mark is saved data rather than a call to the popup, because the win happens in a level
    // and the popup waits for the map.
    if (M_GameData::CandyBoomProgressRate() >= 1) M_GameData::SetIsCandyBoomPopupReadyShow(true);
}

void AddGain(FlyTarget target, int count) {
    // The call carries a target, and gains meant for another one must leave this count alone.
    if (target == FlyTarget::Of(ActivityName::CandyBoom)) M_GameData::keys::CandyBoomTargetCollectCount.Add(count);
}

void GainLines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "candy_boom", CandyBoom());
}

void LossLines(std::vector<EventLine>& lines) {
    if (CandyBoom() > 0) EventFlights::AddName(lines, "candy_boom", LanguageText::Month_CandyBoom);
}

/// After the delicious candy on arriving at the map: when a won level filled the bar, or first thing each day.
ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    using namespace M_GameData;
    const ArrivalOutcome shown = EventArrival::ShowCollectionPopup(
        ActivityName::CandyBoom, "CandyBoom", GetCandyBoomTimeLeftInSeconds(), IsCandyBoomPopupReadyShow());
    // Cleared only once the popup has really opened; with any other outcome the mark stays for a
    // later arrival.
    if (shown.kind == ArrivalOutcome::Kind::Opened) SetIsCandyBoomPopupReadyShow(false);
    return shown;
}

void ShowThePopupOnArrival() {
    // Hangs the popup on the end of the step before it in the arrival chain. The popup reports its
    // own step when it closes, so that the chain can go on.
    ArrivalChain::SetShow(ArrivalStep::AcitivityDeliciousCandyShowEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

void Bar(int& collected, int& needed) {
    collected = M_GameData::CandyBoomTargetCollectCount();
    needed = M_GameData::CandyBoomTargetNeedCount();
}

void Landed(Map_SpecialButton& button) {
    // Passes the same rate that the popup's bar is drawn from, so button and popup agree.
    button.AddProgress(M_GameData::CandyBoomProgressRate());
}

constexpr EventKind::MapButton kButton{.name = "RandomActivity",
                                       .lockName = "ActivityCandyBoomButtonClick",
                                       .secondsLeft = M_GameData::GetCandyBoomTimeLeftInSeconds,
                                       .countdown = EventKind::Seconds<M_GameData::GetCandyBoomTimeLeftInSeconds>,
                                       .ended = EventKind::Over<M_GameData::GetCandyBoomTimeLeftInSeconds>,
                                       .bar = Bar,
                                       .landed = Landed};

void FillPack(RewardPack& pack) {
    // Level 2 takes entry 1. This has to run before GrantPack, after which the level may already
    // be that of the next cycle.
    pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::CandyBoom, M_GameData::CandyBoomLevel() - 1);
}

void GrantPack(const RewardPack&) {
    // The popup counts on this having happened by the time it hears of the payment: it then
    // redraws its bar and picks the next skin from the save.
    M_GameData::ClaimCandyBoomCycle();
}

void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::RefreshCandyBoom(today);
}

}  // namespace

REGISTER_EVENT_KIND(CandyBoom, {.popup = "LevelRes/Events/CandyBoomPopup",
                                .icon = "ui/events/candy_boom",
                                .calendarName = LanguageText::Month_CandyBoom,
                                .drawn = StartOnDraw,
                                .drawPlace = EventDraw::WhenDue<M_GameData::CandyBoomActiveDay>,
                                .refresh = EventKind::RunsWhileLeft<M_GameData::GetCandyBoomTimeLeftInSeconds>,
                                .button = &kButton,
                                .flight = "RandomActivity",
                                .fillPack = FillPack,
                                .grantPack = GrantPack,
                                .onWon = OnWon,
                                .addCounted = AddCounted,
                                .addGain = AddGain,
                                .gainLines = GainLines,
                                .lossLines = LossLines});

}  // namespace quintaro
