#include "platform/content/file_list.h"

#include <algorithm>

#include "platform/codecs/text_codecs.h"

namespace quintaro::InfoFileUtil {

std::optional<std::vector<FileData>> ParseFileCodes(std::string_view text) {
    constexpr std::size_t kFields = 3;
    std::vector<FileData> files;
    for (const std::string& rawLine : SplitFields(text, '\n')) {
        const std::string_view line = TrimBlanks(rawLine);
        if (line.starts_with('#')) continue;
        const std::vector<std::string> fields = SplitFields(line, ',');
        if (fields.size() != kFields) continue;
        const auto length = ParseDecimal<std::int64_t>(fields[2]);
        if (!length) return std::nullopt;
        files.push_back({fields[0], fields[1], *length});
    }
    return files;
}

bool IsSafeName(std::string_view name) {
    using namespace std::string_view_literals;
    if (name == INFO_FILE || name.find_first_of("\\:\0"sv) != std::string_view::npos) return false;
    // An absolute name has an empty first part.
    return std::ranges::none_of(SplitFields(name, '/'),
                                [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

}  // namespace quintaro::InfoFileUtil
