#pragma once

namespace quintaro::Common_Expand {

/// Whether the built-in text of a world level carries the hard tag. False when there is no such level.
bool isHardLevel(int level);

}  // namespace quintaro::Common_Expand
