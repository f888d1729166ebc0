#include <algorithm>
#include <utility>

#include "core/save/game_data.h"
#include "core/util/constants.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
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

/// The button of a day drawn on this arrival shows at the end of the arrival chain.
void ShowAtArrivalEnd() {
    ArrivalChain::AtEnd([] {
        if (!std::exchange(M_Functions::State().m_bShowJokerActivity, false) || !ActivityManage::Instance) return;
        if (Refresh().shown) ActivityManage::Instance->SetButtonOpen(ButtonTypeOf(ActivityName::Joker), true);
    });
}
REGISTER_STARTUP(ShowAtArrivalEnd);

/// The day of gold chests is saved with the draw, so that a game closed before the arrival ends still has it; only
/// its button waits for the end of the arrival.
void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::StartJoker(today);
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
