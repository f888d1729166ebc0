#pragma once

#include <string>

#include "core/levels/level_file.h"

namespace quintaro {

/// Why a level that parses still cannot be played, or "" when nothing that can be seen without a board stands in the
/// way: its board must give a line of three that a swap can complete, and keys must have ice to lie under. Content
/// that does not come with the game, such as a downloaded level, is taken only when this finds nothing.
std::string WhyUnplayable(const LevelFile& level);

}  // namespace quintaro
