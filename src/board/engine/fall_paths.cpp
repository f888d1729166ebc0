/*
 * Works out where a piece can fall and lets new specials drop into place. GetMovePath() repeats
 * NextStep() until the piece rests, and GetMovePathList() joins such segments through portals. A
 * slip to the side is allowed only when checkCanSlip() finds that nothing can fall into the target
 * from above. These queries leave the grid as it is; MultyItemDrop2() writes to it and then leaves
 * the movement to DropNewSpecial().
 */
#include "board/engine/fall_paths.h"

#include "board/blockers/cross_walls.h"
#include "board/blockers/doors.h"
#include "board/blockers/item_machines.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

// y grows upwards, so a fall lowers it.
constexpr Cell kUp{0, 1};
constexpr Cell kDown{0, -1};

const CrossWallBlockManager& Walls() {
    return CrossWallBlockManager::Instance();
}

}  // namespace

bool FallPaths::IsFree(Cell cell) const {
    // OnBoard() comes first because the cell then indexes both pools.
    return OnBoard(cell) && !owner().ItemPool[cell] && owner().FloorPool[cell]->CanMove;
}

bool FallPaths::CanSlip(Cell from, Cell to) const {
    return IsFree(to) && checkCanSlip(to) && Walls().CanTwoDiagonalItemReach(to, from);
}

// Straight down goes before any slip, and the left slip before the right. A solo fall never slips.
std::optional<Cell> FallPaths::NextStep(Cell from, bool isSolo) const {
    if (IsFree(from + kDown) && Walls().CheckCanGoDown(from)) return kDown;
    if (isSolo) return {};
    for (Cell slip : {Cell{-1, -1}, Cell{1, -1}}) {
        if (CanSlip(from, from + slip)) return slip;
    }
    return {};
}

// Lists only the corners and the end: down from (4, 6) to (4, 4), a slip to (3, 3) and down to (3,
// 1) gives (4, 4), (3, 3), (3, 1). The loop ends because each step lowers y. A piece that cannot
// move gets an empty segment.
FallSegment FallPaths::GetMovePath(Cell from, bool isSolo) const {
    FallSegment points;
    Cell cell = from;
    std::optional<Cell> heading;
    while (const std::optional<Cell> step = NextStep(cell, isSolo)) {
        if (heading && *step != *heading) points.push_back(cell);
        heading = step;
        cell += *step;
    }
    if (heading) points.push_back(cell);
    return points;
}

FallPath FallPaths::GetMovePathList(Cell from) const {
    CellList passed;
    return GetMovePathList(from, passed);
}

FallPath FallPaths::GetMovePathList(Cell from, CellList& passed) const {
    const M_GamePlay& board = owner();
    const auto isEntrance = [&](Cell cell) { return OnBoard(cell) && board.FloorPool[cell]->isDoorIn; };

    FallPath path;
    const FallSegment first = isEntrance(from) ? FallSegment{from} : GetMovePath(from);
    if (first.empty()) return path;
    path.push_back(first);

    // Portals can lead in a circle, so an entrance already in `passed` ends the walk.
    for (Cell end = first.back(); isEntrance(end) && !Holds(passed, end); end = path.back().back()) {
        const Cell exit = board.passDoors.Pair(board.FloorPool[end]->ID_DoorIn).Pos_DoorOut;
        if (!IsFree(exit) || !Walls().CheckCanGoDown(exit + kUp)) break;
        passed.push_back(end);
        FallSegment onward = GetMovePath(exit);
        // The exit opens the new segment, so it is not empty even if the piece stops right there;
        // the loop reads its last point next.
        onward.insert(onward.begin(), exit);
        path.push_back(std::move(onward));
    }
    // Ending where it began counts as no move, as when the piece stands on an entrance whose exit
    // is taken.
    return path.back().back() == from ? FallPath{} : path;
}

// Climbs from the cell to whatever could feed it, and answers true if nothing can. In an open,
// empty column with a top line of 8, the climb from (3, 2) reaches (3, 9); without a wall there
// new pieces can come in, so the answer is false.
bool FallPaths::checkCanSlip(Cell cell) const {
    const M_GamePlay& board = owner();
    CellSet exitsPassed;
    for (;;) {
        const int top = board.level().ColumnTopLine[cell.x];
        if (cell.y > top) return !Walls().CheckCanGoDown({cell.x, top + 1});
        if (board.itemMachines.StandsAt(cell)) return !Walls().CheckCanGoDown(cell);

        const SquareManager& square = *board.FloorPool[cell];
        if (square.isBlocked) return true;
        if (square.isDoorOut) {
            // Nothing feeds a ring of portals but a slip.
            if (!exitsPassed.Add(cell)) return true;
            // What comes out of an exit went in at its entrance, so the climb goes on there.
            cell = board.passDoors.Pair(square.ID_DoorOut).Pos_DoorIn;
        } else if (board.ItemPool[cell] && square.CanMove) {
            // A movable piece will drop by itself unless a wall holds it. One that cannot move is
            // climbed past like an empty cell.
            return !Walls().CheckCanGoDown(cell);
        } else {
            cell += kUp;
        }
    }
}

// For something two cells wide whose left cell is `from`: it sinks only while both cells below are
// free, and the path is just the final cell.
FallSegment FallPaths::GetCookieDogDropPath(Cell from) const {
    Cell cell = from;
    while (IsFree(cell + kDown) && IsFree(cell + Cell{1, -1})) cell += kDown;
    return cell == from ? FallSegment{} : FallSegment{cell};
}

void FallPaths::MultyItemDrop2(Ref<ItemManager> piece, Cell from, const FallSegment& segment, float time,
                               float delayTime) {
    const Cell target = segment.empty() ? from : segment.front();
    // The target is filled before the count is released, so a refill that starts then finds the
    // cell taken.
    owner().ItemPool[target] = piece;
    piece->cell = target;
    owner().ReleaseExplosionCount();
    // A drop of 4 cells with a `time` of 1 takes 3.9 * 9 / 18 = 1.95 seconds. The added 5 gives a
    // piece that stays where it is a duration too.
    const float seconds = 3.9f * time * static_cast<float>(from.y - target.y + 5) / 18;
    StartRoutine(DropNewSpecial(piece, target, seconds, delayTime));
}

Routine FallPaths::DropNewSpecial(Ref<ItemManager> piece, Cell target, float seconds, float delay) {
    // The refill, a swap or a clear may take the piece over at any moment.
    const auto isOurs = [&] { return piece && owner().ItemPool[target] == piece && !piece->HasFallQueued(); };

    co_await Seconds(delay);
    if (!piece || piece->MarkRemoved) co_return;
    const Ref<Object> object = piece->object();
    // Started before the ownership test, so the piece grows to full size even if something else
    // now moves it.
    tween::Scale(object, 1.0f, seconds).SetEase(Ease::InSine);
    if (!isOurs()) co_return;

    piece->DropingStart(ItemManager::FallClip::Slide);
    const Vec3 start = object->localPosition();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        // Tested again after each wait. On a takeover the routine ends without touching the
        // position, which then belongs to whatever moves the piece now.
        if (!isOurs()) co_return;
        elapsed += Time::Delta();
        object->SetLocalPosition(Lerp(start, RestPosition(target), Evaluate(Ease::InSine, Clamp01(elapsed / seconds))));
    }
    piece->PunchDropNew();
}

}  // namespace quintaro
