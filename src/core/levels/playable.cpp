#include "core/levels/playable.h"

#include <algorithm>

namespace quintaro {
namespace {

/// A plain cell: a piece falls into it and can be swapped away.
bool IsPlain(const LevelFile& level, Cell cell) {
    return OnBoard(cell) && level.map_Upper[cell] == M_SquareState::Normal;
}

/// Whether a swap from a neighbour into a cell of a line of three plain cells that starts at `start` can complete it.
bool CanBeCompleted(const LevelFile& level, Cell start, Forward along) {
    const std::array line{start, Towards(start, along), Towards(start, along, 2)};
    if (!std::ranges::all_of(line, [&](Cell cell) { return IsPlain(level, cell); })) return false;
    return std::ranges::any_of(line, [&](Cell cell) {
        return std::ranges::any_of(Neighbours(cell), [&](Cell from) {
            return IsPlain(level, from) && std::ranges::find(line, from) == line.end();
        });
    });
}

bool HasAMove(const LevelFile& level) {
    return std::ranges::any_of(kCellsByRow, [&](Cell cell) {
        return CanBeCompleted(level, cell, Forward::Right) || CanBeCompleted(level, cell, Forward::Up);
    });
}

}  // namespace

std::string WhyUnplayable(const LevelFile& level) {
    if (!HasAMove(level)) return "its board has no line of three that a swap could complete";
    if (level.Key_B2 + level.Key_S2 > 0 && level.m_IcePoses.empty()) return "its keys have no ice to lie under";
    return "";
}

}  // namespace quintaro
