#pragma once

#include "events/kinds/event_kind.h"

namespace quintaro {

/// The ladder of levels that the Ice and Pearl kinds climb: the draw starts it again from its first level.
extern const EventKind::Ladder kLevelLadder;

}  // namespace quintaro
