#include <algorithm>
#include <utility>

#include "core/save/game_data.h"
#include "core/util/constants.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "map/arrival_chain.h"

// The joker's day of gold chests: a popup from its map button only, which the day's end closes.
namespace quintaro {
namespace {

/// One mark for each gold chest reached.
void Marks(std::vector<bool>& reached) {
    const int last = M_GameData::getLastLevel();
    for (const int level : M_GameData::GoldChestLevels()) reached.push_back(last >= level);
}

constexpr EventKind::MapButton kButton{.lockName = "ActivityJokerButtonClick",
                                       .secondsLeft = M_GameData::GoldChestTimeLeft,
                                       .countdown = [] { return std::int64_t{M_GameData::GoldChestTimeLeft()} + 1; },
                                       .ended = EventKind::Over<M_GameData::GoldChestTimeLeft>,
                                       .marks = Marks};

/// The day runs until its time is up or every chest is taken; its button shows until the last chest's level.
EventKind::Running Refresh() {
    using namespace M_GameData;
    if (GoldChestTimeLeft() < 1) return {};
    if (std::ranges::all_of(GetGoldChestTakeStates(), [](int state) { return state == 2; })) return {};
    return {getLastLevel() <= GoldChestLevels()[2], true};
}

EventKind::DrawPlace DrawPlace(const ActivityInfo& info, int last, int) {
    return M_GameData::CheckGoldChestReady() && last >= info.unlockLevel ? EventKind::DrawPlace::Candidate
                                                                         : EventKind::DrawPlace::None;
}

/// A day that drew the joker refreshes its gold chests at the end of the arrival chain.
void RefreshAtArrivalEnd() {
    ArrivalChain::AtEnd([] {
        if (std::exchange(M_Functions::State().m_bShowJokerActivity, false)) M_GameData::RefreshJoker();
    });
}
REGISTER_STARTUP(RefreshAtArrivalEnd);

/// The gold chests start at the end of the arrival chain.
void StartOnDraw(const ActivityInfo&, int) {
    M_Functions::State().m_bShowJokerActivity = true;
}

}  // namespace

REGISTER_EVENT_KIND(Joker, {.popup = "LevelRes/Events/JokerPopup",
                            .icon = "level/hud/joker",
                            .calendarName = LanguageText::Month_Joker,
                            .drawn = StartOnDraw,
                            .drawPlace = DrawPlace,
                            .refresh = Refresh,
                            .button = &kButton,
                            .finishedByTheLastGoldChest = true});

}  // namespace quintaro
