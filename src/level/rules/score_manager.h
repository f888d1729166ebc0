#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Counts the clears that one move sets off and praises a long chain.
class ScoreManager : public Component {
public:
    static inline Ref<ScoreManager> Instance;

    void Awake() override;

    void resetCombos() { Combos = 0; }
    void addCombos();
    void evaluateCombos();

    /// The burst of a star lighting on the score bar, and on the won popup.
    Ref<Object> LightingAUIStar(Vec3 position, float degrees);
    Ref<Object> LightingAVictoryStar(Vec3 position, float degrees);

    /// A score kept for each level, apart from the best score.
    static void SetScore(int level, int score);
    static int GetScore(int level);

    int Combos = 0;
};

/// A number that floats up from the board and returns to the effect pool.
class ScoreShowManager : public Component {
public:
    void Bind(Binder& bind) override;

    void setScore(int count, Colour colour);
    void ShowScore();

private:
    Ref<Text> Text_Score;
    Ref<Animation> m_animation;
};

}  // namespace quintaro
