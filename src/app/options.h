#pragma once

#include <string>

#include "engine/scene/engine_run.h"

namespace quintaro {

inline constexpr const char* kFirstScene = "Title";

/// Reads "540x960" into the options; answers what is wrong with the text, or nothing.
std::string ReadWindowSize(const std::string& text, RunOptions& options);

/// Refuses an empty folder name, which would put the save in whatever folder the program runs in.
std::string RefuseUnnamedFolder(const std::string& text);

/// Refuses an assets folder that is not there, or no folder.
std::string RefuseMissingFolder(const std::string& text);

/// "quintaro" in the user's XDG data folder; empty when the user has no home folder.
std::filesystem::path DefaultDataFolder();

/// The language of the user's environment, such as "de" or "zh_TW".
std::string SystemLocale();

}  // namespace quintaro
