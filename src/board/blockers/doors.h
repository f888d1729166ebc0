#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class PassDoor;
struct LevelFile;

/// An entrance and the exit that the pieces falling into it come out of.
struct PassDoorPair {
    int DoorID = 0;
    Cell Pos_DoorIn;
    Cell Pos_DoorOut;
    Ref<PassDoor> Src_DoorIn;
    Ref<PassDoor> Src_DoorOut;
};

/// The portals for falling pieces.
class PassDoors : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    /// Gives the cells of each pair their door marks.
    void MarkCells();

    /// The pair whose id a cell carries in `ID_DoorIn` or `ID_DoorOut`; throws for an unknown id.
    const PassDoorPair& Pair(int id) const;

    bool CheckIsDoorIn(Cell cell) const;
    /// Both take the entrance cell, and animate its pair's entrance or exit.
    void DoorInAnim(Cell entrance);
    void DoorOutAnim(Cell entrance);

private:
    Template m_PassDoor{"LevelRes/Board/PassDoor"};
    std::vector<PassDoorPair> Level_PassDoorPair;
};

}  // namespace quintaro
