#pragma once

#include <functional>
#include <optional>
#include <string>

/// Reads downloaded text files. A file that is absent or damaged reads as nothing.
namespace quintaro::HUpdateFileReader {

using FileText = std::optional<std::string>;

bool IsUpdateFileExists(const std::string& name);

/// From the disk, every time.
FileText SynReadFile(const std::string& name);

/// At once from the cache, else from the disk in a later frame. The cache also remembers that a file is absent.
void AsynReadFile(const std::string& name, std::function<void(const FileText&)> callback);
/// Replaces the cache by every file of the downloaded list, reading one a frame.
void AsynReadAllFiles(std::function<void()> callback);
void UnLoadFile(const std::string& name);
void UnLoadAll();

}  // namespace quintaro::HUpdateFileReader
