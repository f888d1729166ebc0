#pragma once

namespace quintaro {

class M_GamePlay;
struct LevelFile;

// The moments of a level that concern several board mechanisms at once.

/// Hands each mechanism its records and makes what needs no cell yet: doors, conveyors, gum chains and clouds.
void LoadMechanisms(M_GamePlay& board, const LevelFile& level);

/// Once every cell exists: places extension areas, item machines and stone makers, and marks the cells of doors
/// and conveyors.
void PlaceMechanisms(M_GamePlay& board);

}  // namespace quintaro
