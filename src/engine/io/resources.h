#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/binder.h"

namespace quintaro {

/// The game's own files by resource path, extension included: "LevelRes/Maps/1.txt".
namespace Resources {

/// For the rest of this run, files in `folder` take the place of the built-in ones.
void PreferFolder(const std::filesystem::path& folder);

std::optional<std::filesystem::path> Locate(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> TryRead(std::string_view path);
/// Throws when the file is missing.
std::string Read(std::string_view path);
/// Parsed once and kept. Throws an error that names the file when it is missing or malformed.
const Json& ReadJson(std::string_view path);

enum class Depth { FolderOnly, WithSubfolders };
/// The resource paths of a folder's files whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix, Depth depth = Depth::WithSubfolders);

}  // namespace Resources

/// Any file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Creates the folders on the way and replaces the file in one step, so that it is never half written.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The game's own files, at a path below a folder that is the game's, `root`: the data folder. Below it no link is
// followed, neither a folder's on the way nor, within a folder, the file's: what the game writes and deletes stays
// what it made, wherever a link that someone laid there leads. On failure `errno` says why.

/// As `WriteFile`. A link in the file's place is replaced, and one on the way makes the write fail.
[[nodiscard]] bool WriteFileBelow(const std::filesystem::path& root, const std::filesystem::path& relative,
                                  std::string_view bytes);
/// The end of the name of a file being written, before it takes its own name: no file that the game keeps ends so.
inline constexpr std::string_view kDraftEnding = ".part";

/// Deletes the file, or the folder with all it holds, however deep; a link met is deleted itself, and one on the way
/// stops it. The delete stays on the file system of the folder it starts in: a folder where another one is mounted,
/// or the same one again, is left whole (`EXDEV`). True when nothing of the name is left.
bool RemoveBelow(const std::filesystem::path& root, const std::filesystem::path& relative);
/// The names of the folders in a folder, sorted, links left out; none when the folder cannot be reached so.
std::optional<std::vector<std::string>> FoldersBelow(const std::filesystem::path& root,
                                                     const std::filesystem::path& relative);
/// The bytes that a folder takes, its files' and its folders' own, with all below it, links left out; 0 for a folder
/// that is not there. None when any of it cannot be reached, and then `errno` says why: a count that falls short
/// would pass for room.
std::optional<std::int64_t> FolderBytes(const std::filesystem::path& folder);

}  // namespace quintaro
