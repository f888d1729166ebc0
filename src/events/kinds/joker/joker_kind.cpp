#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"

// The joker's day of gold chests: a popup from its map button only, which the day's end closes.
namespace quintaro {
namespace {

constexpr EventKind::MapButton kButton{.type = SpecialBtnType::Joker,
                                       .kind = ActivityName::Joker,
                                       .lockName = "ActivityJokerButtonClick",
                                       .secondsLeft = M_GameData::GoldChestTimeLeft};

}  // namespace

REGISTER_EVENT_KIND(Joker, {.popup = "LevelRes/Events/JokerPopup", .icon = "level/hud/joker", .button = &kButton});

}  // namespace quintaro
