#pragma once

#include "core/levels/board_codes.h"
#include "engine/scene/component.h"

namespace quintaro::Common_Expand {

/// The colour of the score that floats up from a piece of that colour.
Colour getScoreColor(M_ItemColor colour);

}  // namespace quintaro::Common_Expand
