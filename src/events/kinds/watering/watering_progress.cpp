#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"

// The watering tree on the level's signals: the drops that a won level collected fly to its button.
namespace quintaro {
namespace {

int Watering() {
    return EventFlights::CountWhile(M_GameData::GetWateringTimeLeftInSeconds(), LF_TaskDataType::Collect_Watering);
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(win,
                                  {LF_TaskDataType::Collect_Watering, Watering(), M_GameData::GetWateringDropCount(),
                                   FlyTarget::Of(ActivityName::Watering), true});
}

void AddCounted() {
    if (M_GameData::GetWateringTimeLeftInSeconds() > 0) M_GameData::keys::WateringDropCount.Add(Watering());
}

void Lines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "watering", Watering());
}

/// While the tree runs, dropping pieces carry its drops until its prize is won; a cleared one counts a drop.
void MarkPieces(PieceMark& mark) {
    if (M_GameData::GetWateringTimeLeftInSeconds() <= 0) return;
    mark.drops = mark.drops || M_GameData::GetWateringPrize() == 0;
    mark.claimed = true;
    mark.counter = LF_TaskDataType::Collect_Watering;
}

constexpr EventKind::MapButton kButton{.name = "WateringTree",
                                       .lockName = "ActivityWateringButtonClick",
                                       .secondsLeft = M_GameData::GetWateringTimeLeftInSeconds,
                                       .countdown = EventKind::Seconds<M_GameData::GetWateringTimeLeftInSeconds>,
                                       .ended = EventKind::Over<M_GameData::GetWateringTimeLeftInSeconds>,
                                       .hidesOnlyAtTheEnd = true};

/// The tree's button shows for the month until its prize is taken; the month does not count among the events that
/// the draw tops up.
EventKind::Running Refresh() {
    return {M_GameData::GetWateringTimeLeftInSeconds() > 0 && M_GameData::GetWateringPrize() == 0, false};
}

void FillPack(RewardPack& pack) {
    pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::Watering, 0);
}

void GrantPack(const RewardPack&) {
    M_GameData::SetWateringPrize(1);
    M_GameData::FinishActivityOnce(ActivityName::Watering);
    M_GameData::ReportActivityComplete("Watering");
}

}  // namespace

REGISTER_EVENT_KIND(Watering, {.popup = "LevelRes/Events/WateringPopup",
                               .icon = "ui/events/watering",
                               .calendarName = LanguageText::Month_Watering,
                               .refresh = Refresh,
                               .windowLeft = M_GameData::GetWateringTimeLeftInSeconds,
                               .restart = M_GameData::ResetWateringActivity,
                               .restartedIn = M_GameData::WateringMonthStartTime,
                               .button = &kButton,
                               .flight = "WateringTree",
                               .fillPack = FillPack,
                               .grantPack = GrantPack,
                               .onWon = OnWon,
                               .addCounted = AddCounted,
                               .gainLines = Lines,
                               .lossLines = Lines,
                               .pieceMark = MarkPieces});

}  // namespace quintaro
