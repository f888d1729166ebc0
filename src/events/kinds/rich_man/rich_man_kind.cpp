#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"

// The Rich-man board: its popup and its icon. Its rules on the level's signals are those of every solo ladder.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kPrizePoints[] = {7, 15, 22, 26};

/// The board starts with its prize points unclaimed and the figure at the start.
void Started() {
    for (const int point : kPrizePoints) keys::PrizeLevelPoint_RichMan[point].Set(0);
    keys::LastPoint_RichMan.Set(0);
    keys::CompleteLastLevel_RichMan.Set(true);
}

/// A lost level sends the figure back to the start.
int FellBack() {
    const int from = keys::LastPoint_RichMan.Get();
    keys::LastPoint_RichMan.Set(0);
    // Written with the fall back, not when the board next opens: the start is no level, and a game ended before then
    // must find the dice free there.
    keys::CompleteLastLevel_RichMan.Set(true);
    return from;
}

/// The board keeps its own record of a claim: the prize point that the figure stands on.
bool Claimed() {
    const int point = keys::RichManCurrentPrizeLevel.Get();
    if (keys::PrizeLevelPoint_RichMan[point].Get() == 1) return false;
    keys::PrizeLevelPoint_RichMan[point].Set(1);
    return true;
}

/// The board finishes the kind on the calendar itself, at its last prize point.
constexpr EventKind::Ladder kLadder{
    .started = Started, .fellBack = FellBack, .claimed = Claimed, .finishesAtTheTop = false};

}  // namespace

REGISTER_EVENT_KIND(RichMan, {.popup = "LevelRes/Events/RichManPopup",
                              .icon = "ui/events/dice",
                              .calendarName = LanguageText::Month_RichMan,
                              .drawn = ActivityManage::StartSoloOnDraw,
                              .ladder = &kLadder,
                              .fillPack = ActivityManage::FillSoloPack,
                              .grantPack = ActivityManage::GrantSoloPack});

}  // namespace quintaro
