/*
 * Turns the drawings file into two maps by heading. A heading line with more words holds paths,
 * while a heading alone is followed by kBoardSize lines, each with one row for every drawing of
 * the block. Headings that come again add to the same list.
 */
#include "drawings.h"

#include <cctype>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "files.h"

namespace quintaro::levels {
namespace {

constexpr const char* kFile = "tools/levels/data/drawings.txt";

void AddRow(Drawing& drawing, const std::string& row, int y) {
    for (int x = 0; x < kBoardSize; ++x) {
        // A row may stop once it is past the middle, and the rest mirrors it: on a board 9 wide, a
        // row of 5 signs gives column 6 the sign at 9 - 1 - 6 = 2.
        const char sign = row.at(x < SizeOf(row) ? x : kBoardSize - 1 - x);
        if (sign != '.') drawing.push_back({{x, y}, std::isdigit(sign) ? sign - '0' : 1});
    }
}

Path ReadPath(const std::string& word) {
    constexpr std::string_view kWays = " UDLR";
    const std::vector<std::string_view> parts = Split(word, ',');
    Path path{{Number(std::string(parts.at(0))), Number(std::string(parts.at(1)))}};
    // A letter's place in kWays is cast to Forward, so the order of the letters must match the
    // enum.
    for (char step : parts.at(2)) path.push_back(Towards(path.back(), static_cast<Forward>(kWays.find(step))));
    return path;
}

}  // namespace

Drawings Drawings::Read() {
    Drawings all;
    const std::vector<Words> lines = ReadLines(kFile);
    for (size_t next = 0; next < lines.size();) {
        const Words& heading = lines[next++];
        for (size_t i = 1; i < heading.size(); ++i) all.paths[heading[0]].push_back(ReadPath(heading[i]));
        if (heading.size() > 1) continue;

        std::vector<Drawing> block(lines.at(next).size());
        // The top row comes first in the file, so y counts down.
        for (int y = kBoardSize - 1; y >= 0; --y, ++next) {
            for (size_t i = 0; i < block.size(); ++i) AddRow(block[i], lines.at(next).at(i), y);
        }
        std::ranges::move(block, std::back_inserter(all.pictures[heading[0]]));
    }
    return all;
}

Forward WayBetween(Cell from, Cell to) {
    if (from.x == to.x) return to.y > from.y ? Forward::Up : Forward::Down;
    return to.x > from.x ? Forward::Right : Forward::Left;
}

}  // namespace quintaro::levels
