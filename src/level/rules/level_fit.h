#pragma once

#include <map>
#include <string_view>

#include "core/levels/level_file.h"

// Adjustments made to a level as it is loaded.

namespace quintaro {

/// The offset that puts the cells which a level uses in the middle of the screen.
Vec2 CentringOffset(const LevelFile& level);

/// Moves added to or taken from levels without changing their files.
class MapOffsetTest {
public:
    /// The table "LevelRes/Maps/MapLevelInfo/LevelOffset".
    static const MapOffsetTest& Instance();

    /// Reads lines "level: offset" up to the first that is malformed; a later line for a level wins.
    explicit MapOffsetTest(std::string_view table);

    /// What to add to a level's `moves`. It never takes away more than a fifth of them.
    int GetLevelOffset(int level, int moves) const;

private:
    std::map<int, int> LevelOffsets;
};

}  // namespace quintaro
