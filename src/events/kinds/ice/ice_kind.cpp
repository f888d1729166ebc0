#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"

// The Ice ladder: its popup and its icon. Its rules on the level's signals are those of every solo ladder.
namespace quintaro {
namespace {

/// The ladder starts again from its first level.
void Started() {
    M_GameData::SetActivityLevel(1);
}

constexpr EventKind::Ladder kLadder{.started = Started};

}  // namespace

REGISTER_EVENT_KIND(Ice, {.popup = "LevelRes/Events/IcePopup",
                          .icon = "ui/events/ice",
                          .calendarName = LanguageText::Month_Ice,
                          .drawn = ActivityManage::StartSoloOnDraw,
                          .ladder = &kLadder,
                          .fillPack = ActivityManage::FillSoloPack,
                          .grantPack = ActivityManage::GrantSoloPack});

}  // namespace quintaro
