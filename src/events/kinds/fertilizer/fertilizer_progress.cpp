#include <utility>

#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"

// The flower bed on the level's signals: the fertiliser that a won level collected flies to the map.
namespace quintaro {
namespace {

int Fertilizer() {
    return EventFlights::CountWhile(M_GameData::GetFertilizerTimeLeftInSeconds(), LF_TaskDataType::Collect_Fertilizer);
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(win, {LF_TaskDataType::Collect_Fertilizer, Fertilizer(),
                                        M_GameData::GetFertilizerCount(), LF_FlyItemType::Fertilizer, true});
}

void AddCounted() {
    if (M_GameData::GetFertilizerTimeLeftInSeconds() > 0) M_GameData::keys::FertilizerCount.Add(Fertilizer());
}

void Lines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "fertilizer", Fertilizer());
}

/// While the flower bed runs, dropping pieces carry fertiliser; a cleared one counts. A tree that runs too keeps its
/// own look and count.
void MarkPieces(PieceMark& mark) {
    if (M_GameData::GetFertilizerTimeLeftInSeconds() <= 0) return;
    mark.drops = true;
    if (std::exchange(mark.claimed, true)) return;
    mark.picture = "board/marks/fertiliser";
    mark.counter = LF_TaskDataType::Collect_Fertilizer;
}

constexpr EventKind::MapButton kButton{.type = SpecialBtnType::Fertilizer,
                                       .kind = ActivityName::Fertilizer,
                                       .lockName = "ActivityFertilizerButtonClick",
                                       .secondsLeft = M_GameData::GetFertilizerTimeLeftInSeconds};

}  // namespace

REGISTER_EVENT_KIND(Fertilizer, {.popup = "LevelRes/Events/FertilizerPopup",
                                 .icon = "ui/events/fertilizer",
                                 .calendarName = LanguageText::Month_Fertilizer,
                                 .button = &kButton,
                                 .onWon = OnWon,
                                 .addCounted = AddCounted,
                                 .gainLines = Lines,
                                 .lossLines = Lines,
                                 .pieceMark = MarkPieces});

}  // namespace quintaro
