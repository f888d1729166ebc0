#pragma once

#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

// The running level, as the sources of effects and blockers reach it. Not for headers.

inline M_GamePlay& TheBoard() {
    return *M_GamePlay::Instance;
}
inline LevelManager& TheLevel() {
    return *LevelManager::Instance;
}
inline MoveEffectManager& TheEffects() {
    return *MoveEffectManager::Instance;
}

/// The cell that a child of the board stands on.
inline Cell CellOf(Ref<Object> object) {
    return CellAt(Vec2(object->localPosition()));
}

/// 1 or -1, for something that is only seen.
inline float RandomSide() {
    return Random::Looks().Range(0, 2) == 0 ? 1.0f : -1.0f;
}

}  // namespace quintaro
