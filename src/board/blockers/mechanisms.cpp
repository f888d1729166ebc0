/*
 * Passes two moments of level setup on to the board's mechanisms. `LoadMechanisms` must run first:
 * `PlaceMechanisms` receives no level and depends on what the mechanisms took from it.
 */
#include "board/blockers/mechanisms.h"

#include "board/blockers/cloud_cover.h"
#include "board/blockers/coconut_fields.h"
#include "board/blockers/conveyors.h"
#include "board/blockers/doors.h"
#include "board/blockers/extension_areas.h"
#include "board/blockers/gophers.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/item_machines.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/push_rockets.h"
#include "board/blockers/stone_makers.h"
#include "board/engine/game_play.h"
#include "engine/engine.h"

namespace quintaro {

// A new mechanism with level records needs its `Load` call here.
void LoadMechanisms(M_GamePlay& board, const LevelFile& level) {
    board.itemMachines.Load(level);
    board.cocoFields.Load(level);
    board.gophers.Load(level);
    board.cloudCover.Load(level);
    board.pushRockets.Load(level);
    board.passLines.Load(level);
    board.passDoors.Load(level);
    board.tataGums.Load(level);
    board.jumpCollectors.Load(level);
    board.extendAreas.Load(level);
    board.stoneMakers.Load(level);
}

// Only the mechanisms that need the finished cells appear here, with extension areas handled
// before the others.
void PlaceMechanisms(M_GamePlay& board) {
    board.extendAreas.CreateExtendBlock();
    board.itemMachines.Place();
    board.stoneMakers.Place();
    board.passDoors.MarkCells();
    board.passLines.PassLine_OnAfterInitFloor();
}

}  // namespace quintaro
