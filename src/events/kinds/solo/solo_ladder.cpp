#include <array>

#include "core/events/solo_rules.h"
#include "core/save/game_data.h"
#include "engine/base/lists.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/kinds/solo/solo_ladder.h"

// The three solo ladders on the level's signals: a won level climbs, a lost one above the first keeps no win, and
// the panels name the ladder that the level counts for.
namespace quintaro {
namespace {

using namespace M_GameData;

struct SoloLook {
    std::string_view icon;
    LanguageText name;
};
/// By solo index.
constexpr std::array<SoloLook, 3> kLooks{{
    {"ice", LanguageText::Month_Ice},
    {"pearl", LanguageText::Month_Pearl},
    {"dice", LanguageText::Month_RichMan},
}};

void AddLadderLine(std::vector<EventLine>& lines) {
    const int index = GetActivityIndex();
    if (index >= 0 && index < SizeOf(kLooks))
        EventFlights::AddName(lines, kLooks[index].icon, kLooks[index].name, true);
}

void OnWon(LevelWin& win) {
    if (!win.isEventLevel) return;
    SoloRules::RecordWin();
    const int index = GetActivityIndex();
    if (SoloRules::IsPlayingEventLevel() && index >= 0 && index < SizeOf(kLooks)) {
        EventFlights::QueueStep(LF_FlyItemType::OtherActivity);
    }
}

void OnLost(LevelLoss& loss) {
    if (!loss.isEventLevel) return;
    loss.retryText = LanguageText::Fail_ActivityAgain;
    loss.offersVideo = false;
    if (SoloRules::RecordLoss()) loss.countsAsFailure = false;
}

void GainLines(std::vector<EventLine>& lines) {
    if (SoloRules::IsPlayingEventLevel()) AddLadderLine(lines);
}

void LossLines(std::vector<EventLine>& lines) {
    if (GetIsInActivity() && getHeartUse() && GetActivityLevel() > 1) AddLadderLine(lines);
}

/// The ladder starts again from its first level.
void StartAtTheFirstLevel() {
    SetActivityLevel(1);
}

}  // namespace

const EventKind::Ladder kLevelLadder{.started = StartAtTheFirstLevel};

REGISTER_EVENT_KIND(Solo, {.onWon = OnWon, .onLost = OnLost, .gainLines = GainLines, .lossLines = LossLines});

}  // namespace quintaro
