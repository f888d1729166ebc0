/*
 * Creates the portal pairs of a level, marks their cells, and finds a pair again by the id on a
 * cell. `Load` fills the list that the other methods search, so it goes first, and the animations
 * also depend on the marks set by `MarkCells`.
 */
#include "board/blockers/doors.h"

#include "board/blockers/door_view.h"
#include "board/engine/game_play.h"
#include "board/model/square.h"
#include "core/levels/level_file.h"
#include "engine/engine.h"

namespace quintaro {

void PassDoors::Load(const LevelFile& level) {
    const auto makeDoor = [this](PassDoorID kind, Cell cell) {
        const Ref<PassDoor> door = Instantiate(m_PassDoor, object())->Get<PassDoor>();
        door->SetPassDoor(kind, cell);
        return door;
    };
    for (const PassDoorCfg& pair : level.doors) {
        Level_PassDoorPair.push_back({pair.DoorID, pair.Pos_DoorIn, pair.Pos_DoorOut,
                                      makeDoor(PassDoorID::In, pair.Pos_DoorIn),
                                      makeDoor(PassDoorID::Out, pair.Pos_DoorOut)});
    }
}

void PassDoors::MarkCells() {
    for (const PassDoorPair& pair : Level_PassDoorPair) {
        // The squares are dereferenced without a check, so the floor must exist at both cells of
        // each pair by now.
        SquareManager& entrance = *owner().FloorPool[pair.Pos_DoorIn];
        entrance.isDoorIn = true;
        entrance.ID_DoorIn = pair.DoorID;
        SquareManager& exit = *owner().FloorPool[pair.Pos_DoorOut];
        exit.isDoorOut = true;
        exit.ID_DoorOut = pair.DoorID;
    }
}

const PassDoorPair& PassDoors::Pair(int id) const {
    // If an id occurs twice, the pair loaded first is found.
    const auto found = std::ranges::find(Level_PassDoorPair, id, &PassDoorPair::DoorID);
    if (found == Level_PassDoorPair.end()) Fail("the level has no pair of doors {}", id);
    return *found;
}

bool PassDoors::CheckIsDoorIn(Cell cell) const {
    const Ref<SquareManager> square = owner().CheckGetSquare(cell);
    return square && square->isDoorIn;
}

void PassDoors::DoorInAnim(Cell entrance) {
    // The mark is tested before the id is used, so a cell that is no entrance does nothing instead
    // of making `Pair` throw.
    if (CheckIsDoorIn(entrance)) Pair(owner().FloorPool[entrance]->ID_DoorIn).Src_DoorIn->DoActive();
}

void PassDoors::DoorOutAnim(Cell entrance) {
    // The entrance's id leads to the pair, and the pair to the exit, so the caller need not know
    // where the piece comes out.
    if (CheckIsDoorIn(entrance)) Pair(owner().FloorPool[entrance]->ID_DoorIn).Src_DoorOut->DoActive();
}

}  // namespace quintaro
