/*
 * Lifts ready balloons by one cell at the end of a turn and drops the piece above them into the
 * cell they free. RunEndOfTurn groups ready balloons that stand on each other, and RaiseStack
 * moves each group as one.
 */
#include "board/engine/balloons.h"

#include "board/engine/game_play.h"
#include "board/engine/refill.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

constexpr float kStepSeconds = 2;
constexpr float kRiseSeconds = 1.2f;
constexpr Cell kUp{0, 1};

bool IsBalloon(Ref<ItemManager> piece) {
    return piece && piece->ItemType == M_ItemType::CookieClown;
}

}  // namespace

bool Balloons::RunEndOfTurn() {
    // Runs once per swap: later calls return false until OnSwap clears the flag.
    if (std::exchange(isCookieClownFlyChecked, true)) return false;
    const CellList ready = CellsOfReadyBalloons();
    bool anyRose = false;
    for (Cell lowest : ready) {
        // A stack starts only at its bottom cell. With (2,3) and (2,4) ready, (2,3) gives the
        // stack 3 to 4 and (2,4) is skipped.
        if (Holds(ready, lowest - kUp)) continue;
        Cell highest = lowest;
        while (Holds(ready, highest + kUp)) highest += kUp;
        anyRose |= RaiseStack(lowest, highest);
    }
    if (!anyRose) return false;
    // Outlasts the slowest rise, 0.45 seconds of delay plus 1.2 of movement.
    owner().waitTime = kStepSeconds;
    owner().ChangeState(M_GameState::waitToCheck);
    return true;
}

CellList Balloons::CellsOfReadyBalloons() {
    CellList cells;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        if (IsBalloon(piece) && piece->IsCookieClownReadyFly() && owner().FloorPool[cell]->CanMove)
            cells.push_back(cell);
    }
    return cells;
}

bool Balloons::RaiseStack(Cell lowest, Cell highest) {
    M_GamePlay& board = owner();
    const Cell above = highest + kUp;
    const Ref<ItemManager> sinker = board.CheckGetItem(above);
    if (!sinker || IsBalloon(sinker) || !board.FloorPool[above]->CanMove) return false;

    // Goes from the top down, because each move overwrites the slot above; from the bottom up, the
    // next balloon would be lost before it was read.
    for (Cell cell = highest; cell.y >= lowest.y; --cell.y) Rise(board.ItemPool[cell], cell + kUp);
    board.SetItemPoolNull(lowest);
    delayCall(this, Random::Looks().Range(1.1f, 1.3f), [this, sinker, lowest] {
        if (sinker) owner().refill.DropItemDown2(sinker, {{lowest}});
    });
    return true;
}

void Balloons::Rise(Ref<ItemManager> balloon, Cell to) {
    owner().ItemPool[to] = balloon;
    balloon->cell = to;
    balloon->CookieClownFly();
    tween::LocalMove(balloon->object(), RestPosition(to), kRiseSeconds)
        .SetDelay(Random::Looks().Range(0.35f, 0.45f))
        .SetEase(Ease::InQuad);
}

}  // namespace quintaro
