#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"

// Lucky eggs on the level's signals: winning the furthest level earns an egg.
namespace quintaro {
namespace {

using namespace M_GameData;

/// Whether winning `level` earns an egg.
bool EarnsLuckyEgg(int level) {
    return GetLuckyEggsTimeLeftInSeconds() > 0 && !GetIsInActivity() && level >= getLastLevel();
}

void OnWon(LevelWin& win) {
    if (win.isEventLevel || !win.isNewLevel || GetLuckyEggsTimeLeftInSeconds() <= 0) return;
    SetIsLuckyEggReady(true);
    EventFlights::QueueStep(LF_FlyItemType::StableActivity);
}

void Lines(std::vector<EventLine>& lines) {
    if (EarnsLuckyEgg(getMapLevel())) EventFlights::AddName(lines, "lucky_egg", LanguageText::Month_LuckEggs);
}

/// The egg on the start popup of a level that earns one.
void Badges(LevelBadges& badges) {
    if (badges.place == BadgePlace::StartPopup && EarnsLuckyEgg(badges.level)) badges.shown.push_back({"LuckyEgg"});
}

}  // namespace

REGISTER_EVENT_KIND(LuckyEggs, {.onWon = OnWon, .gainLines = Lines, .lossLines = Lines, .badges = Badges});

}  // namespace quintaro
