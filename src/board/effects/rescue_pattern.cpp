/*
 * Searches the free cells for a place where three pieces of one colour give a move. Each free cell
 * serves in turn as the start of a run that Extend lengthens to the right, left, up and down, and
 * the first shape that is long enough is cut down to three cells.
 */
#include "board/effects/rescue_pattern.h"

#include "core/levels/board_shape.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace quintaro {

namespace {

constexpr size_t kPatternSize = 4;

/// Adds the free cells beyond the first of `run`; true as soon as one of them brings it to `limit`.
bool Extend(CellList& run, const CellList& free, Forward way, size_t limit = kPatternSize) {
    // Walks from the first cell, not the last, so a second call in another direction adds another
    // arm to the same corner.
    for (Cell next = Towards(run.front(), way); Contains(free, next); next = Towards(next, way)) {
        run.push_back(next);
        if (run.size() >= limit) return true;
    }
    return false;
}

CellList WithoutCorner(CellList run) {
    run.erase(run.begin());
    return run;
}

CellList WithGap(CellList run) {
    // Takes out one of the two inner cells: of columns 2, 3, 4, 5 either 2, 4, 5 or 2, 3, 5
    // remain.
    run.erase(run.begin() + Random::Range(1, 3));
    return run;
}

}  // namespace

CellList FindRescuePattern(const CellList& free) {
    CellList run;
    for (const Cell start : kCellsByColumn) {
        if (!Contains(free, start)) continue;
        run = {start};
        const auto firstThree = [](CellList cells) {
            cells.resize(3);
            return cells;
        };
        if (Extend(run, free, Forward::Right)) return WithGap(run);
        // The high limit lets the left arm run to its end, so the result is not needed here.
        Extend(run, free, Forward::Left, kCellCount);
        const bool isBent = run.size() > 1;
        // Start, right, up, up becomes right, up, up: moving the right piece into the corner
        // completes the line.
        if (Extend(run, free, Forward::Up)) return firstThree(isBent ? WithoutCorner(run) : WithGap(run));
        if (run.size() >= kPatternSize) return firstThree(run);
        if (Extend(run, free, Forward::Down)) return WithoutCorner(run);
    }
    return run.size() == 3 ? run : CellList{};
}

}  // namespace quintaro
