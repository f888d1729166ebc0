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
    EventFlights::QueueCollection(win, {LF_TaskDataType::Collect_Watering, Watering(),
                                        M_GameData::GetWateringDropCount(), LF_FlyItemType::WateringTree, true});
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

constexpr EventKind::MapButton kButton{.type = SpecialBtnType::WateringTree,
                                       .kind = ActivityName::Watering,
                                       .lockName = "ActivityWateringButtonClick",
                                       .secondsLeft = M_GameData::GetWateringTimeLeftInSeconds};

}  // namespace

REGISTER_EVENT_KIND(Watering, {.popup = "LevelRes/Events/WateringPopup",
                               .icon = "ui/events/watering",
                               .calendarName = LanguageText::Month_Watering,
                               .button = &kButton,
                               .onWon = OnWon,
                               .addCounted = AddCounted,
                               .gainLines = Lines,
                               .lossLines = Lines,
                               .pieceMark = MarkPieces});

}  // namespace quintaro
