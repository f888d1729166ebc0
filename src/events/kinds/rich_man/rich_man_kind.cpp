#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"

// The Rich-man board: its popup and its icon. Its rules on the level's signals are those of every solo ladder.
namespace quintaro {

REGISTER_EVENT_KIND(RichMan, {.popup = "LevelRes/Events/RichManPopup",
                              .icon = "ui/events/dice",
                              .calendarName = LanguageText::Month_RichMan,
                              .drawn = ActivityManage::StartSoloOnDraw,
                              .fillPack = ActivityManage::FillSoloPack,
                              .grantPack = ActivityManage::GrantSoloPack});

}  // namespace quintaro
