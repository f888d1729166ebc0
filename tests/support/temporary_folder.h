#pragma once

#include <filesystem>
#include <string_view>

namespace quintaro {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    /// Creates the folders on the way.
    void Write(std::string_view relativePath, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace quintaro
