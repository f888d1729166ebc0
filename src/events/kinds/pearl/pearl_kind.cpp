#include "events/kinds/event_kind.h"
#include "events/kinds/solo/solo_ladder.h"
#include "events/manager/activity_manage.h"

// The Pearl ladder: its popup and its icon. Its rules on the level's signals are those of every solo ladder.
namespace quintaro {

REGISTER_EVENT_KIND(Pearl, {.popup = "LevelRes/Events/PearlPopup",
                            .icon = "ui/events/pearl",
                            .calendarName = LanguageText::Month_Pearl,
                            .drawn = ActivityManage::StartSoloOnDraw,
                            .ladder = &kLevelLadder,
                            .fillPack = ActivityManage::FillSoloPack,
                            .grantPack = ActivityManage::GrantSoloPack});

}  // namespace quintaro
