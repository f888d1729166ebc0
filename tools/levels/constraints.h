#pragma once

#include "core/levels/level_file.h"
#include "files.h"
#include "plan.h"

namespace quintaro::levels {

/// Throws for a malformed text.
LevelFile Parsed(const std::string& text);

/// What is wrong with a shipped level's file, beyond what the parser refuses; docs/levels.md lists the rules.
Words FindFaults(const Plan& plan, int level);

}  // namespace quintaro::levels
