// Mechanisms that run along a path.

#include "layouts.h"
#include "site.h"

namespace quintaro::levels {
namespace {

/// The values of a keyword line that names the first cell of each path.
std::string Heads(const std::vector<Path>& paths) {
    // Flattens the heads into x and y by turns: paths that start at (1, 2) and (4, 0) give
    // "1/2/4/0".
    std::vector<int> values;
    for (const Path& path : paths) values.insert(values.end(), {path[0].x, path[0].y});
    return fmt::format("{}", fmt::join(values, "/"));
}

/// The direction in which the path leaves its cell `index`; `atEnd` for the last.
int WayOn(const Path& path, int index, int atEnd) {
    return index + 1 < SizeOf(path) ? Num(WayBetween(path[index], path[index + 1])) : atEnd;
}

// The mark packs the belt's number, the type and two sides: the tens digit points to the cell
// before, the units digit to the cell after. Ways count from 1 as up, down, left, right, so a
// straight piece that comes from the left and goes on to the right ends in 34.
void LayBelt(Site& site, const Path& path, int belt) {
    const bool isLoop = path.front() == path.back();
    const int last = SizeOf(path) - 1;
    // A loop names its first cell again at the end, so starting at 1 marks that cell once. A path
    // of a single cell also counts as a loop and lays nothing.
    for (int i = isLoop ? 1 : 0; i <= last; ++i) {
        const Cell cell = path[i];
        // An open end lacks a neighbour, so the other one is mirrored through the cell and the
        // belt enters and leaves straight: at (0, 3) with (1, 3) next, the cell before becomes
        // (-1, 3).
        const Cell before = i > 0 ? path[i - 1] : cell * 2 - path[1];
        const Cell after = i < last ? path[i + 1] : isLoop ? path[1] : cell * 2 - before;
        const PassLineType type = i == 0                 ? PassLineType::In
                                  : i == last && !isLoop ? PassLineType::Out
                                                         : PassLineType::Null;
        const int sides = 10 * Num(WayBetween(cell, before)) + Num(WayBetween(cell, after));
        site.level.Mark("PASSLINE", cell, 1000 * belt + 100 * Num(type) + sides);
    }
}

/// Whether the edge between two neighbouring corners has a cell on either side.
bool PartsTwoCells(const Site& site, Cell from, Cell to) {
    // Cell (x, y) has corner (x, y) as its low one, so the upright edge from (3, 2) to (3, 3) lies
    // between the cells (3, 2) and (2, 2).
    const Cell corner = std::min(from, to);
    return site.Has(corner) && site.Has(corner - (from.x == to.x ? Cell{1, 0} : Cell{0, 1}));
}

}  // namespace

void AddFlowerStrings(Site& site) {
    constexpr int kEnd = 8;
    const std::vector<Path> paths = site.TakePaths("strings");
    for (const Path& path : paths) {
        for (int i = 0; i < SizeOf(path); ++i)
            site.level.Main(path[i], fmt::format("{}_{}", Num(M_SquareState::FlowerState1), WayOn(path, i, kEnd)));
        // The goal counts the cells of a string, while AddGum counts a whole path as one.
        site.Want(Collections::FlowerString, SizeOf(path));
    }
    site.Line("FLOWERSTRING {}", Heads(paths));
}

void AddGum(Site& site) {
    const std::vector<Path> paths = site.TakePaths("strings");
    for (const Path& path : paths) {
        for (int i = 0; i < SizeOf(path); ++i)
            site.level.Mark("TATAGUM " + Heads(paths), path[i], WayOn(path, i, Num(TataGumDir::Null)));
    }
    site.Want(Collections::TataGum, SizeOf(paths));
}

void AddConveyors(Site& site) {
    int belt = 0;
    for (const Path& path : site.TakePaths("belts")) LayBelt(site, path, ++belt);
}

void AddFences(Site& site) {
    // By the closed arms of a corner: 1 up, 2 down, 4 left, 8 right.
    constexpr std::array kWallOfArms{0, 2, 1, 9, 4, 8, 6, 14, 3, 7, 5, 13, 10, 12, 11, 15};
    const Path& drawn = site.OneOf(site.drawings.paths.at("fences"));
    std::map<Cell, unsigned> arms;
    for (const Path& path : {drawn, Mirrored(drawn, kBoardSize)}) {
        for (int i = 1; i < SizeOf(path); ++i) {
            if (!PartsTwoCells(site, path[i - 1], path[i])) site.Spoil();
            // An edge closes an arm at both of its corners. The bits are or-ed, so an edge that
            // the drawing shares with its mirror image does no harm.
            arms[path[i - 1]] |= 1u << (Num(WayBetween(path[i - 1], path[i])) - 1);
            arms[path[i]] |= 1u << (Num(WayBetween(path[i], path[i - 1])) - 1);
        }
    }
    // A corner closed up and down has 1 + 2 = 3, which the table turns into wall 9.
    for (const auto& [corner, closed] : arms) site.level.Mark("MATRIX_CROSSWALL", corner, kWallOfArms[closed]);
}

void AddPortals(Site& site) {
    // The doors of a pair stand in opposite halves. On a board 9 wide, pair 1 takes columns 0 and
    // 5, pair 4 takes 3 and 8, and column 4 stays free; the sum for `right` relies on an odd
    // width.
    constexpr int kHalf = kBoardSize / 2;
    const bool runsRight = site.Between(0, 1) == 0;
    for (int pair = 1; pair <= kHalf; ++pair) {
        const int left = pair - 1;
        const int right = kHalf + pair;
        site.level.Mark("PASSDOOR", site.Column(runsRight ? left : right).front(), 1000 * Num(PassDoorID::In) + pair);
        site.level.Mark("PASSDOOR", site.Column(runsRight ? right : left).back(), 1000 * Num(PassDoorID::Out) + pair);
    }
}

}  // namespace quintaro::levels
