/*
 * Lets the ice creams that were hit ice the ordinary pieces around them at the end of the turn. A
 * piece is flagged as iced at once, but its look is refreshed only after the dollop thrown at it
 * has had time to land.
 */
#include "board/blockers/ice_creams.h"

#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_lifetimes.h"

namespace quintaro {

namespace {

constexpr float kStepSeconds = 0.25f;
constexpr float kThrowSeconds = 0.43f;

void ThrowDollop(Cell from, Cell to) {
    const Ref<Object> dollop =
        PoolMaster::SpawnItem(PoolType::IceCreamBlast, WorldPosition(Towards(from, Forward::Up)));
    tween::Move(dollop, WorldPosition(to), kThrowSeconds);
    dollop->Get<IceCreamBlastEffect>()->SetPos(to);
}

}  // namespace

bool IceCreams::RunEndOfTurn() {
    if (ActiveIceCreams.empty()) return false;
    // Emptying the list first leaves ice creams added during the loop for a later call.
    for (const Ref<StoneManager> iceCream : std::exchange(ActiveIceCreams, {})) {
        if (iceCream) iceCream->IceCreamBlast();
    }
    owner().waitTime = kStepSeconds;
    return true;
}

void IceCreams::IceCreamBlast(Cell cell) {
    // An ice cream on (4, 4) goes through the cells from (3, 3) to (5, 5); empty cells, special
    // pieces and locked squares are passed over.
    for (const Cell target : CellsOfRectangle(cell - Cell{1, 1}, 3, 3)) {
        const Ref<ItemManager> piece = owner().CheckGetItem(target);
        if (!piece || piece->ItemType != M_ItemType::Normal || owner().FloorPool[target]->isLock) continue;
        piece->isIcing = true;
        delayCall(this, Random::Looks().Range(0.0f, 0.1f), [=] { ThrowDollop(cell, target); });
        // The player may have moved the piece by the time the dollop lands.
        delayCall(piece, kThrowSeconds + 0.2f, [piece] { piece->SetIcing(false); });
    }
}

void IceCreams::SetItemIcing(Cell cell) {
    if (const Ref<ItemManager> piece = owner().CheckGetItem(cell)) piece->SetIcing(false);
}

}  // namespace quintaro
