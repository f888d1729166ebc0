/*
 * Turns a level's text into a LevelFile. Each line is offered to the keyword readers first and, if
 * none claims it, goes to the matrix reader; both write into one LevelDraft. FinishLevel must run
 * last, as it needs the whole draft. A LevelError thrown on the way is returned along with the
 * warnings gathered so far.
 */
#include "core/levels/level_file.h"

#include <algorithm>

#include "core/levels/parser/level_draft.h"

namespace quintaro {

int LevelFile::GetFlowerStringGroupID(Cell cell) const {
    for (int i = 0; i < std::ssize(flowerStrings); ++i) {
        if (std::ranges::count(flowerStrings[i], cell) > 0) return i + 1;
    }
    return 0;
}

ParsedLevel ParseLevel(std::string_view text) {
    using namespace level_parser;
    constexpr size_t kLongestIgnoredLine = 3;
    constexpr size_t kLongestFile = 100'000;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    LevelDraft draft;
    try {
        draft.Require(text.size() <= kLongestFile, "the file is too long to be a level");
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        for (std::string_view line : Pieces(text, '\n', EmptyParts::Keep)) {
            // Counted before the length test, so skipped short lines still count and an error
            // names the line as an editor shows it.
            ++draft.line;
            if (line.size() > kLongestIgnoredLine && !ReadKeywordLine(draft, line)) ReadMatrixRow(draft, line);
        }
        FinishLevel(draft);
    } catch (const LevelError& error) {
        return {std::nullopt, error, std::move(draft.warnings)};
    }
    return {std::move(draft.level), {}, std::move(draft.warnings)};
}

}  // namespace quintaro
