#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"

// Candy boom on the level's signals: the combinations that a won level set off fly to its button.
namespace quintaro {
namespace {

int CandyBoom() {
    return EventFlights::CountWhile(M_GameData::GetCandyBoomTimeLeftInSeconds(), LF_TaskDataType::Collect_Item_Multy);
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(win,
                                  {LF_TaskDataType::Collect_Item_Multy, CandyBoom(),
                                   M_GameData::CandyBoomTargetCollectCount(), LF_FlyItemType::RandomActivity, true},
                                  "ui/events/candy_boom");
}

void GainLines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "candy_boom", CandyBoom());
}

void LossLines(std::vector<EventLine>& lines) {
    if (CandyBoom() > 0) EventFlights::AddName(lines, "candy_boom", LanguageText::Month_CandyBoom);
}

}  // namespace

REGISTER_EVENT_KIND(CandyBoom, {.onWon = OnWon, .gainLines = GainLines, .lossLines = LossLines});

}  // namespace quintaro
