#pragma once

#include "engine/scene/component.h"

/// The distances between cells that the board's rules use. Cells may be fractional, as the centres of blasts are.
namespace quintaro::MapManager {

/// Columns plus rows, each rounded.
int checkDistanceByIndex(Vec2 from, Vec2 to);
/// The same for two positions in board units.
int checkDistanceByPixel(Vec2 from, Vec2 to);
/// How far the wave of a blast travels, by its swap-combination code; 0 for a code without a wave.
int CheckDistance(Vec2 from, Vec2 to, int mode);
/// The longer side, and one more on a diagonal.
int checkLongDistanceByIndex(Vec2 from, Vec2 to);
/// The longer side, rounded.
int checkNearbyDistanceByIndex(Vec2 from, Vec2 to);

}  // namespace quintaro::MapManager
