#include "support/mount_point.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/core.h>

namespace quintaro {
namespace {

/// Moves this thread into a mount namespace of its own, once; empty when it is there.
std::string PrivateMounts() {
    static const std::string problem = []() -> std::string {
        if (geteuid() != 0) return "mounting needs root";
        if (unshare(CLONE_NEWNS) != 0) return fmt::format("no mount namespace of its own: {}", std::strerror(errno));
        // Mounts made here would otherwise reach the namespace that this one was copied from.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return fmt::format("the mounts cannot be made private: {}", std::strerror(errno));
        }
        return "";
    }();
    return problem;
}

}  // namespace

MountPoint::MountPoint(const std::filesystem::path& at, Kind kind, const std::filesystem::path& source)
    : at_(at), problem_(PrivateMounts()) {
    if (!problem_.empty()) return;
    std::filesystem::create_directories(at);
    constexpr const char* kSmall = "size=4m";
    const bool mounted = kind == Kind::Bind ? mount(source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0
                                            : mount("tmpfs", at.c_str(), "tmpfs",
                                                    kind == Kind::MemoryReadOnly ? MS_RDONLY : 0, kSmall) == 0;
    if (!mounted) problem_ = fmt::format("cannot mount at {}: {}", at.string(), std::strerror(errno));
}

MountPoint::~MountPoint() {
    if (problem_.empty()) umount2(at_.c_str(), MNT_DETACH);
}

}  // namespace quintaro
