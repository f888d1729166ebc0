/*
 * Turns the level's wall numbers into a mask of closed arms for each corner point, draws the
 * walls, and answers from the masks whether pieces may swap, fall or slide.
 * `GenerateCrossWallBlckMap` overwrites the whole map, and the rules read it through
 * `CheckCanConnected`. The detour test for diagonals is built from two swap tests.
 */
#include "board/blockers/cross_walls.h"

#include <array>

#include "board/model/geometry.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

using enum ConnectedDir;

// UP, DOWN, LEFT and RIGHT give 1, 2, 4 and 8, so wall number 5, down and right, is stored as 10.
constexpr unsigned Bit(ConnectedDir arm) {
    return 1u << static_cast<int>(arm);
}

constexpr unsigned kU = Bit(UP), kD = Bit(DOWN), kL = Bit(LEFT), kR = Bit(RIGHT);
constexpr unsigned kAll = kU | kD | kL | kR;

// clang-format off
constexpr std::array<unsigned, 22> kClosedArmsByNumber{
    0,
    kD, kU, kR, kL,
    kD | kR, kD | kL, kU | kR, kU | kL,
    kU | kD, kL | kR,
    kAll ^ kU, kAll ^ kD, kAll ^ kL, kAll ^ kR, kAll,
    kD, kU, kR, kL,
    kU | kD, kL | kR};
// clang-format on

/// By `ConnectedDir`; the picture of an arm points right.
constexpr std::array<float, 4> kArmAngles{90, 270, 180, 0};
constexpr int kFirstOtherLook = 16;

/// An end on the rim of the board is a square post, and so is every second joint in a straight wall.
bool HasOtherLook(int number, Cell point) {
    if (number >= kFirstOtherLook) return true;
    if (number == 9 || number == 10) return Random::Looks().Range(0, 2) == 0;
    // Point (0, 4) is on the rim because (-1, 3), the cell to its lower left, is off the board.
    return number <= 4 && !(OnBoard(point) && OnBoard(point - Cell{1, 1}));
}

void ShowWall(int number, Cell point, Ref<Object> board) {
    const Ref<Object> wall = Instantiate(Template("LevelRes/Board/CrossWall"), board);
    // A corner point lies half a cell left of and below the centre of the cell with the same
    // indices.
    wall->SetLocalPosition(IndexToPixel(ToVec2(point) - Vec2(0.5f)));
    for (const ConnectedDir arm : {UP, DOWN, LEFT, RIGHT}) {
        if (kClosedArmsByNumber[number] & Bit(arm))
            Instantiate(Template("LevelRes/Board/CrossWallArm"), wall)->SetAngle(kArmAngles[Num(arm)]);
    }
    if (HasOtherLook(number, point)) wall->Get<Sprite>()->picture = Picture("blockers/blocks/wall_joint");
}

}  // namespace

CrossWallBlockManager& CrossWallBlockManager::Instance() {
    return PerRun<CrossWallBlockManager>();
}

void CrossWallBlockManager::Clear() {
    closedArms_.Fill(0);
}

void CrossWallBlockManager::GenerateCrossWallBlckMap(const Grid<int>& numbers, Ref<Object> board) {
    for (const Cell point : CellsOfRectangle({0, 0}, kSide, kSide)) {
        // `at` throws for a number outside 0 to 21, before `ShowWall` indexes the same table
        // unchecked.
        closedArms_[point] = kClosedArmsByNumber.at(numbers[point]);
        if (closedArms_[point] != 0) ShowWall(numbers[point], point, board);
    }
}

bool CrossWallBlockManager::CheckTwoItemsCanSwap(Cell a, Cell b) const {
    if (std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1) return false;
    // A cell off the board passes here, whereas the two diagonal tests below refuse it.
    if (!OnBoard(a) || !OnBoard(b)) return true;
    // The shared edge is the bottom of the upper cell: for (3, 4) and (3, 5) it runs right from
    // point (3, 5).
    if (a.x == b.x) return CheckCanConnected({a.x, b.y >= a.y ? a.y + 1 : a.y}, RIGHT);
    // Side by side, the shared edge is read from its upper end: for (3, 4) and (4, 4), down from
    // point (4, 5).
    return a.y != b.y || CheckCanConnected({std::max(a.x, b.x), a.y + 1}, DOWN);
}

bool CrossWallBlockManager::CheckTwoItemsAngle(Cell from, Cell to) const {
    if (!OnBoard(from) || !OnBoard(to)) return false;
    if (from.x == to.x || from.y == to.y) return true;
    const bool goesRight = to.x > from.x;
    const bool goesUp = to.y > from.y;
    // From (3, 4) to (4, 5) the corner is (4, 5), where the arms down and left are the right and
    // top edges of `from`.
    const Cell corner = from + Cell{goesRight ? 1 : 0, goesUp ? 1 : 0};
    return CheckCanConnected(corner, goesUp ? DOWN : UP) && CheckCanConnected(corner, goesRight ? LEFT : RIGHT);
}

bool CrossWallBlockManager::CheckCanGoDown(Cell cell) const {
    return CheckCanConnected(cell, RIGHT);
}

bool CrossWallBlockManager::CanTwoDiagonalItemReach(Cell a, Cell b) const {
    if (!OnBoard(a) || !OnBoard(b)) return false;
    const Cell upper = a.y < b.y ? b : a;
    const Cell lower = a.y < b.y ? a : b;
    // The sideways step away from `lower` ends two columns from it and fails the swap test, so
    // only two detours can succeed. From (4, 5) to (3, 4) these go through (3, 5) and (4, 4).
    for (const Forward way : {Forward::Left, Forward::Right, Forward::Down}) {
        const Cell detour = Towards(upper, way);
        if (CheckTwoItemsCanSwap(upper, detour) && CheckTwoItemsCanSwap(detour, lower)) return true;
    }
    return false;
}

bool CrossWallBlockManager::CheckCanConnected(Cell point, ConnectedDir arm) const {
    return (closedArms_.ValueOr(point) & Bit(arm)) == 0;
}

}  // namespace quintaro
