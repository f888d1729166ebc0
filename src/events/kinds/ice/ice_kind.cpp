#include "events/kinds/event_kind.h"
#include "events/kinds/solo/solo_ladder.h"
#include "events/manager/activity_manage.h"

// The Ice ladder: its popup and its icon. Its rules on the level's signals are those of every solo ladder.
namespace quintaro {

REGISTER_EVENT_KIND(Ice, {.popup = "LevelRes/Events/IcePopup",
                          .icon = "ui/events/ice",
                          .calendarName = LanguageText::Month_Ice,
                          .drawn = ActivityManage::StartSoloOnDraw,
                          .ladder = &kLevelLadder,
                          .fillPack = ActivityManage::FillSoloPack,
                          .grantPack = ActivityManage::GrantSoloPack});

}  // namespace quintaro
