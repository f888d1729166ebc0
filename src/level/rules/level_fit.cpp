/*
 * Works out two corrections that a level gets on loading. One finds the bounding box of its used
 * cells and returns the shift that brings the middle of that box to the origin. The other looks up
 * a change to the level's moves in a text table, held by `PerRun` and empty when the resource
 * cannot be read.
 */
#include "level/rules/level_fit.h"

#include "board/model/geometry.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {

Vec2 CentringOffset(const LevelFile& level) {
    // The bounds start inverted so that the first used cell sets both. With no used cell they stay
    // so, and their midpoint is the centre of the board.
    Vec2 least(kBoardSize - 1), most(0);
    for (Cell cell : kCellsByRow) {
        if (level.map_Upper[cell] == M_SquareState::Empty) continue;
        least = glm::min(least, ToVec2(cell));
        most = glm::max(most, ToVec2(cell));
    }
    return -IndexToPixel((least + most) / 2.0f);
}

const MapOffsetTest& MapOffsetTest::Instance() {
    struct Loaded {
        MapOffsetTest table{Resources::TryRead("LevelRes/Maps/MapLevelInfo/LevelOffset.txt").value_or("")};
    };
    return PerRun<Loaded>().table;
}

MapOffsetTest::MapOffsetTest(std::string_view table) {
    constexpr size_t kLongestIgnoredLine = 3;
    for (std::string_view line : Split(table, '\n')) {
        // Skipped before parsing, so that a blank line does not end the table.
        if (line.size() <= kLongestIgnoredLine) continue;
        const auto parts = Split(line, ':');
        const auto level = parts.size() >= 2 ? ParseInt(parts[0]) : std::nullopt;
        const auto offset = level ? ParseInt(parts[1]) : std::nullopt;
        if (!offset) {
            Log::Error("the table of move offsets ends at the malformed line \"{}\"", line);
            return;
        }
        LevelOffsets[*level] = *offset;
    }
}

int MapOffsetTest::GetLevelOffset(int level, int moves) const {
    constexpr int kLargestShareTaken = 5;
    const auto found = LevelOffsets.find(level);
    if (level <= 0 || level > Vals::Inst()._totalLevelCount || found == LevelOffsets.end()) return 0;
    // The division rounds down: with 24 moves at most 4 go, so an offset of -7 becomes -4, while a
    // positive one passes unchanged.
    return std::max(found->second, -(moves / kLargestShareTaken));
}

}  // namespace quintaro
