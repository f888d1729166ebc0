#include "platform/content/file_list.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace quintaro::InfoFileUtil {

std::optional<std::vector<FileData>> ParseFileCodes(std::string_view text) {
    constexpr std::size_t kFields = 3;
    std::vector<FileData> files;
    for (const std::string_view rawLine : Split(text, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.starts_with('#')) continue;
        const auto fields = Split(line, ',', EmptyParts::Keep);
        if (fields.size() != kFields) continue;
        const auto length = ParseInt64(fields[2]);
        if (!length) return std::nullopt;
        files.push_back({std::string(fields[0]), std::string(fields[1]), *length});
    }
    return files;
}

bool IsSafeName(std::string_view name) {
    using namespace std::string_view_literals;
    // The game's own files lie four folders deep at the most, and their paths take 64 bytes at the most: a name may go
    // twice as deep and eight times as long, and one part of it as long as a file system lets a name be.
    constexpr std::size_t kDeepest = 8;
    constexpr std::size_t kLongest = 512;
    constexpr std::size_t kLongestPart = NAME_MAX;
    if (name.size() > kLongest || name == INFO_FILE || name.find_first_of("\\:\0"sv) != std::string_view::npos) {
        return false;
    }
    // An absolute name has an empty first part. A file's draft, which the game writes beside it, ends in its own way.
    const auto parts = Split(name, '/', EmptyParts::Keep);
    return parts.size() <= kDeepest && std::ranges::none_of(parts, [](std::string_view part) {
               return part.empty() || part == "." || part == ".." || part.size() > kLongestPart ||
                      part.ends_with(kDraftEnding);
           });
}

bool IsSafeVersion(std::string_view version) {
    constexpr std::size_t kLongest = 20;
    return IsSafeName(version) && version.size() <= kLongest && std::isdigit(static_cast<unsigned char>(version[0])) &&
           version.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace quintaro::InfoFileUtil
