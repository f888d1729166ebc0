/*
 * Turns the gap between two positions into whole columns and rows, ignoring direction, then sums
 * them or picks a side.
 */
#include "level/hud/board_distance.h"

#include "board/model/geometry.h"

namespace quintaro::MapManager {
namespace {

Cell RoundedSpan(Vec2 from, Vec2 to) {
    return {RoundToInt(std::abs(to.x - from.x)), RoundToInt(std::abs(to.y - from.y))};
}

// The cast drops the fraction: a gap of 1.6 counts as 1 here and as 2 in RoundedSpan.
Cell TruncatedSpan(Vec2 from, Vec2 to) {
    return {static_cast<int>(std::abs(to.x - from.x)), static_cast<int>(std::abs(to.y - from.y))};
}

}  // namespace

int checkDistanceByIndex(Vec2 from, Vec2 to) {
    const Cell span = RoundedSpan(from, to);
    return span.x + span.y;
}

int checkDistanceByPixel(Vec2 from, Vec2 to) {
    return checkDistanceByIndex(from / UnitScale, to / UnitScale);
}

int CheckDistance(Vec2 from, Vec2 to, int mode) {
    const Cell span = TruncatedSpan(from, to);
    switch (mode) {
        case 1:
        case 1011: return std::max(span.x, span.y);
        case 2: return span.x;
        case 3: return span.y;
        case 1012:
        case 1022: return std::min(span.x, span.y);
        default: return 0;
    }
}

// The diagonal is judged after truncation: gaps of 2.7 and 2.1 both become 2, so the result is 3.
// Two equal positions give 1.
int checkLongDistanceByIndex(Vec2 from, Vec2 to) {
    const Cell span = TruncatedSpan(from, to);
    return std::max(span.x, span.y) + (span.x == span.y ? 1 : 0);
}

int checkNearbyDistanceByIndex(Vec2 from, Vec2 to) {
    const Cell span = RoundedSpan(from, to);
    return std::max(span.x, span.y);
}

}  // namespace quintaro::MapManager
