#pragma once

#include "core/levels/level_file.h"
#include "files.h"
#include "plan.h"

namespace quintaro::levels {

/// Throws for a malformed text.
LevelFile Parsed(const std::string& text);

/// What is wrong with a shipped level's file, beyond what the parser refuses; docs/levels.md lists the rules.
Words FindFaults(const Plan& plan, int level);
/// The same for a level that has no place on the map, such as an event's: the rules that hold for any level.
Words FindFaultsOfText(const std::string& text);

}  // namespace quintaro::levels
