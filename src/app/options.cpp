#include "app/options.h"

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

}  // namespace

std::string ReadWindowSize(const std::string& text, RunOptions& options) {
    const auto sides = Split(text, 'x', EmptyParts::Keep);
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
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

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : std::filesystem::path(Environment("HOME")) / ".local/share") / "quintaro";
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(name), locale = value.substr(0, value.find_first_of(".@"));
        if (!locale.empty()) return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

}  // namespace quintaro
