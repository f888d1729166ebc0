#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/levels/level_file.h"

// Where level texts come from.

namespace quintaro {

/// What the rooms above tell the lookup. Fill it through `PerRun<LevelTextSources>()`.
struct LevelTextSources {
    /// The text of a downloaded content file such as "12.txt", or "0" when there is none.
    std::function<std::string(const std::string& fileName)> downloaded;
};

/// The text shipped as "LevelRes/Maps/<folder><level>"; a folder ends in "/".
std::optional<std::string> BuiltInLevelText(int level, const std::string& folder = "");

/// The downloaded text of a level if there is one, else the built-in one. Levels count modulo 100000.
std::optional<std::string> LevelText(int level, const std::string& folder = "");

/// The level the player is in or about to enter, from the event's folder in an event level. A missing or malformed
/// file is logged with its line and gives nothing.
std::optional<LevelFile> LoadCurrentLevel();

}  // namespace quintaro
