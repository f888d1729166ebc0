/*
 * Reads and writes the tool's text files, and turns words into numbers. The readers build on one
 * another: ReadTable takes its rows from ReadLines, which takes its text from ReadText, where a
 * file that cannot be read ends in an exception. Only ReadTable lets a missing file pass, as an
 * empty table.
 */
#include "files.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace quintaro::levels {

std::filesystem::path LevelPath(int number) {
    return fmt::format("assets/LevelRes/Maps/{}.txt", number);
}

std::string ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("cannot read {}", file.string());
    return *text;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // A file that already holds the text is left untouched. A missing one reads as no value, which
    // differs from any text, so even an empty text is written.
    if (ReadFile(file) != text && !WriteFile(file, text)) Fail("cannot write {}", file.string());
}

int Number(const std::string& word) {
    const std::optional<int> number = ParseInt(word);
    if (!number) Fail("\"{}\" is not a number", word);
    return *number;
}

Words WordsOf(std::string_view line) {
    const std::vector<std::string_view> parts = Split(line, ' ');
    return {parts.begin(), parts.end()};
}

std::vector<Words> ReadLines(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    std::vector<Words> lines;
    for (std::string_view line : Split(text, '\n')) {
        // The sign counts only at the very start, so a line with an indented "#" is data.
        if (!Trim(line).empty() && line[0] != '#') lines.push_back(WordsOf(line));
    }
    return lines;
}

std::vector<int> NumbersIn(const Words& ranges) {
    std::vector<int> numbers;
    for (const std::string& range : ranges) {
        // "20-35" takes in both ends, a lone "7" is a range of one, and "9-7" gives nothing.
        const size_t dash = range.find('-');
        const int first = Number(range.substr(0, dash));
        const int last = dash == std::string::npos ? first : Number(range.substr(dash + 1));
        for (int number = first; number <= last; ++number) numbers.push_back(number);
    }
    return numbers;
}

Table ReadTable(const std::filesystem::path& file) {
    Table table;
    if (!std::filesystem::exists(file)) return table;
    for (const Words& line : ReadLines(file)) {
        // Lines that repeat a level add to its one row.
        std::vector<int>& row = table[Number(line[0])];
        std::transform(line.begin() + 1, line.end(), std::back_inserter(row), Number);
    }
    return table;
}

void WriteTable(const std::filesystem::path& file, std::string_view heading, const Table& table) {
    std::string text = fmt::format("# {}\n", heading);
    for (const auto& [level, row] : table) text += fmt::format("{} {}\n", level, fmt::join(row, " "));
    WriteText(file, text);
}

}  // namespace quintaro::levels
