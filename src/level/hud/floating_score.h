#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The number that floats up from a clear: the pooled effect `Score_Show`. It returns to the pool by itself.
class ScoreShowManager : public Component {
public:
    void setScore(int count, Colour colour);

    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The size of a new score while `shown` others show.
    static float SizeAmong(size_t shown);

private:
    Routine ShowScore();

    Ref<Text> Text_Score;
    Ref<Animation> m_animation;
};

}  // namespace quintaro
