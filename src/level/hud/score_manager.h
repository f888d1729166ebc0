#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Counts the combos of a move and praises a long chain.
class ScoreManager : public Component {
public:
    static inline Ref<ScoreManager> Instance;

    int Combos = 0;

    void resetCombos() { Combos = 0; }
    void addCombos();
    /// Call once when the board has settled after a move.
    void evaluateCombos();

    Ref<Object> LightingAUIStar(Vec3 position, float rotation);
    Ref<Object> LightingAVictoryStar(Vec3 position, float rotation);

    static void SetScore(int level, int score);
    static int GetScore(int level);

    void Awake() override;
};

}  // namespace quintaro
