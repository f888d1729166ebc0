#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/binder.h"

namespace quintaro {

/// The game's own files by resource path, extension included: "LevelRes/Maps/1.txt".
namespace Resources {

/// The folders searched, the first that has a file winning.
void SetFolders(std::vector<std::filesystem::path> folders);

std::optional<std::filesystem::path> Locate(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> TryRead(std::string_view path);
/// Throws when the file is missing.
std::string Read(std::string_view path);
/// Parsed once and kept. Throws an error that names the file when it is missing or malformed.
const Json& ReadJson(std::string_view path);
/// The resource paths of the files in and below a folder whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

}  // namespace Resources

/// Any file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Creates the folders on the way and replaces the file in one step, so that it is never half written.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace quintaro
