/*
 * Ties the candy event to won levels, the map's arrival chain, its map button and the reward pack.
 * A won level queues the flight and adds to the saved count, and a full stage raises a flag that
 * ShowPopup uses on the next arrival. Claiming goes through FillPack, which picks the stage's
 * gifts, and GrantPack, which moves the save to the next stage. The handlers keep no state of
 * their own; the registration at the end hands them to the event system.
 */
#include <fmt/format.h>
#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/util/analytics_names.h"
#include "core/util/lookups.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/map/special_button.h"
#include "map/arrival_chain.h"
#include "platform/native/facade.h"

// Delicious candy on the level's signals: the pieces of the stage's colour that a won level collected fly to its
// button, and a choice card may double them.
namespace quintaro {
namespace {

using namespace M_GameData;

// Stages count from 0, so a level equal to the stage count means that the last one is claimed and
// nothing more is collected.
int DeliciousCandy() {
    if (DeliciousCandyLevel() >= kDeliciousCandyStages) return 0;
    return EventFlights::CountWhile(GetDeliciousCandyTimeLeftInSeconds(), DeliciousCandyCounter());
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(win,
                                  {DeliciousCandyCounter(), DeliciousCandy(), DeliciousCandyCollectCount(),
                                   FlyTarget::Of(ActivityName::DeliciousCandy), true},
                                  "ui/events/sweet");
}

/// The pieces of the stage's colour count, until the stages are done.
void AddCounted() {
    if (GetDeliciousCandyTimeLeftInSeconds() <= 0) return;
    // The -1 stands for no colour: a level past the list, as after the last stage, leaves the
    // count alone.
    const int colour = Common_Expand::getVal(GetDeliciousCandyTargetList(), DeliciousCandyLevel(), -1);
    if (colour >= 0) {
        // Needs the colours' counters to follow Collect_Item_G in the enum without gaps and in
        // colour order; colour 2 reads the counter two places after it.
        const auto counter = static_cast<LF_TaskDataType>(static_cast<int>(LF_TaskDataType::Collect_Item_G) + colour);
        keys::DeliciousCandyCollectCount.Add(LF_TaskManager::GetInstance().TaskData_Buffer(counter));
    }
    // Only raises the flag; the popup itself waits for ShowPopup on the map.
    if (DeliciousCandyCollectRate() >= 1) SetIsDeliciousCandyPopupReadyShow(true);
}

// Adds a given amount straight to the saved count, without going through the level's counters; a
// gain meant for another target is ignored.
void AddGain(FlyTarget target, int count) {
    if (target == FlyTarget::Of(ActivityName::DeliciousCandy)) keys::DeliciousCandyCollectCount.Add(count);
}

// Serves as both gainLines and lossLines in the registration, so a change here shows in both.
void Lines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "sweet", DeliciousCandy());
}

/// After the lucky eggs on arriving at the map: when a won level filled the stage, or first thing each day.
ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    const ArrivalOutcome shown =
        EventArrival::ShowCollectionPopup(ActivityName::DeliciousCandy, "DeliciousCandy",
                                          GetDeliciousCandyTimeLeftInSeconds(), IsDeliciousCandyPopupReadyShow());
    // Cleared only when the popup really opened. If the step passed on, the flag stays set and a
    // later arrival can still show the filled stage.
    if (shown.kind == ArrivalOutcome::Kind::Opened) SetIsDeliciousCandyPopupReadyShow(false);
    return shown;
}

// Runs when the lucky eggs' step ends; the popup's own close then continues the chain from the
// candy's end step.
void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::AcitivityLuckyEggsShowEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

void Bar(int& collected, int& needed) {
    collected = DeliciousCandyCollectCount();
    needed = GetDeliciousCandyNeedCountByLevel(DeliciousCandyLevel());
}

void Landed(Map_SpecialButton& button) {
    const int need = GetDeliciousCandyNeedCountByLevel(DeliciousCandyLevel());
    // Without the check a need of 0 would divide by zero. The cast keeps the fraction, so 30 of 40
    // gives 0.75 and not 0.
    button.AddProgress(need > 0 ? static_cast<float>(DeliciousCandyCollectCount()) / need : 0);
}

constexpr EventKind::MapButton kButton{.lockName = "ActivityDeliciousButtonClick",
                                       .secondsLeft = GetDeliciousCandyTimeLeftInSeconds,
                                       .countdown = EventKind::Seconds<GetDeliciousCandyTimeLeftInSeconds>,
                                       .ended = EventKind::Over<GetDeliciousCandyTimeLeftInSeconds>,
                                       .bar = Bar,
                                       .landed = Landed};

// Must run before GrantPack for the same claim, since it reads the saved stage, and a raised one
// would give the next stage's gifts.
void FillPack(RewardPack& pack) {
    const int stage = DeliciousCandyLevel();
    Facade().GAEvent(fmt::format("{}DeliciousCandy:RewardLevel{}", M_Functions::Event_Count_Activity, stage));
    pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::DeliciousCandy, stage);
}

// The popup counts on exactly one step here: its changeLevel takes the saved level minus one as
// the stage just claimed.
void GrantPack(const RewardPack&) {
    SetDeliciousCandyLevel(DeliciousCandyLevel() + 1);
}

void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::RefreshDeliciousCandy(today);
}

}  // namespace

REGISTER_EVENT_KIND(DeliciousCandy, {.popup = "LevelRes/Events/DeliciousCandyPopup",
                                     .icon = "ui/events/sweet",
                                     .calendarName = LanguageText::Month_DeliciousCandy,
                                     .drawn = StartOnDraw,
                                     .drawPlace = EventDraw::WhenDue<DeliciousCandyActiveDay>,
                                     .refresh = EventKind::RunsWhileLeft<GetDeliciousCandyTimeLeftInSeconds>,
                                     .button = &kButton,
                                     .flight = "DeliciousCandy",
                                     .fillPack = FillPack,
                                     .grantPack = GrantPack,
                                     .onWon = OnWon,
                                     .addCounted = AddCounted,
                                     .addGain = AddGain,
                                     .gainLines = Lines,
                                     .lossLines = Lines});

}  // namespace quintaro
