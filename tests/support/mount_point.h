#pragma once

#include <filesystem>
#include <string>

namespace quintaro {

/// A file system mounted at a folder for as long as it lives. Mounting needs root; the mount is made in a mount
/// namespace of this process's own, so that nothing outside the test sees it, and `problem()` says why there is none.
class MountPoint {
public:
    enum class Kind {
        /// An empty memory file system, on a device of its own.
        Memory,
        /// The same, which may only be read.
        MemoryReadOnly,
        /// The folder `source` again: the same file system, so the same device.
        Bind,
    };

    MountPoint(const std::filesystem::path& at, Kind kind, const std::filesystem::path& source = {});
    MountPoint(const MountPoint&) = delete;
    ~MountPoint();

    /// Why there is none; empty when there is.
    const std::string& problem() const { return problem_; }

private:
    std::filesystem::path at_;
    std::string problem_;
};

}  // namespace quintaro
