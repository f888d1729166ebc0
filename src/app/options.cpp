/*
 * Reads the run's settings from the command line and the environment. The checkers return an empty
 * string for good input and the complaint otherwise, as CLI11 expects of a check.
 */
#include "app/options.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/strings.h"

namespace quintaro {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// HOME, or where it is unset, empty or relative the one that the user database gives; empty when neither has one.
std::filesystem::path HomeFolder() {
    if (const std::filesystem::path home = Environment("HOME"); home.is_absolute()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

std::string ReadWindowSize(const std::string& text, RunOptions& options) {
    const auto sides = Split(text, 'x', EmptyParts::Keep);
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    // A side that is no number counts as 0 and fails the lower bound. The count needs its own
    // test, as the outer sides of "540x600x960" would pass. The options stay untouched on refusal.
    if (sides.size() != 2 || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        return fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, kSmallestSide,
                           kLargestSide);
    }
    options.windowWidth = width;
    options.windowHeight = height;
    return "";
}

std::string RefuseUnnamedFolder(const std::string& text) {
    return text.empty() ? "the data folder has no name" : "";
}

std::string RefuseMissingFolder(const std::string& text) {
    // With an error code is_directory does not throw: a path that cannot be examined counts as
    // missing.
    std::error_code unread;
    return std::filesystem::is_directory(text, unread) ? "" : fmt::format("the assets folder {} does not exist", text);
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls through to the
    // home folder just as a relative one does.
    if (chosen.is_absolute()) return chosen / "quintaro";
    const std::filesystem::path home = HomeFolder();
    return home.is_absolute() ? home / ".local/share/quintaro" : "";
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable left with a name wins. "de_DE.UTF-8" gives "de_DE", and "C.UTF-8"
        // gives "C", which becomes "en".
        const std::string value = Environment(name), locale = value.substr(0, value.find_first_of(".@"));
        if (!locale.empty()) return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

}  // namespace quintaro
