#include <utility>

#include "core/save/game_data.h"
#include "core/util/constants.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "map/arrival_chain.h"

// The joker's day of gold chests: a popup from its map button only, which the day's end closes.
namespace quintaro {
namespace {

constexpr EventKind::MapButton kButton{.type = SpecialBtnType::Joker,
                                       .kind = ActivityName::Joker,
                                       .lockName = "ActivityJokerButtonClick",
                                       .secondsLeft = M_GameData::GoldChestTimeLeft};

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
                            .button = &kButton});

}  // namespace quintaro
