/*
 * Decides at the end of a turn whether the lamps leave the board, and keeps each lamp's idle
 * animation going. When all are lit, they either go to the arc flight for a goal that still wants
 * them, or are taken off the board and cleared on the spot. Both ways end by sending the board to
 * its refill.
 */
#include "board/blockers/lamps.h"

#include <array>

#include "board/blockers/stone_manager.h"
#include "board/effects/arc_flights.h"
#include "board/effects/board_access.h"
#include "board/effects/flight.h"

namespace quintaro {

namespace {

/// Drawn evenly, so the calm clips come up most.
constexpr std::array kIdleClips{"XH1", "XH3", "XH3", "XH3", "XH2", "XH2", "XH2", "XH2", "XH2"};

}  // namespace

REGISTER_COMPONENT(LampManager);

void LampManager::Awake() {
    const Ref<Skeleton> lamp = object()->GetInChildren<Skeleton>();
    lamp->onComplete.Connect(this, [lamp](const TrackEntry& entry) {
        // Each finished idle clip starts another, and so does "CF"; after any other clip the chain
        // pauses until one of these is played.
        if (entry.name().starts_with("XH") || entry.name() == "CF")
            lamp->Play(kIdleClips[Random::Looks().Range(0, SizeOf(kIdleClips))]);
    });
}

bool Lamps::RunEndOfTurn() {
    if (!GetAllLampState()) return false;
    if (const int slot = flight::SlotOf(Collections::Lamp); flight::StillWanted(slot)) {
        TheEffects().arcFlights.CollectLamp(slot);
    } else {
        for (const Ref<StoneManager> lamp : TakeOffBoard()) lamp->ClearBlock();
    }
    owner().Change2WaitToCreateNew();
    return true;
}

bool Lamps::GetAllLampState() const {
    // A lamp under a grown field is untagged, and does not count as lit until the field has gone.
    const auto shines = [](Ref<StoneManager> lamp) {
        // A lamp that no longer exists does not hold the others back.
        return !lamp || (lamp->isLampOn && lamp->Get<ItemManager>()->enabled() && lamp->object()->tag == "Items");
    };
    return !LampList.empty() && std::ranges::all_of(LampList, shines);
}

std::vector<Ref<StoneManager>> Lamps::TakeOffBoard() {
    // Dead references must go first, because the loop reads the cell of each lamp.
    std::erase_if(LampList, [](Ref<StoneManager> lamp) { return !lamp; });
    for (const Ref<StoneManager> lamp : LampList) {
        const Cell cell = CellOf(lamp->object());
        owner().SetItemPoolNull(cell);
        owner().FloorPool[cell]->setState_Upper(M_SquareState::Normal);
    }
    // The exchange leaves the list empty, so the next `GetAllLampState` is false and the same
    // lamps cannot leave twice.
    return std::exchange(LampList, {});
}

}  // namespace quintaro
