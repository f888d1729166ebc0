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

private:
    Routine ShowScore();

    Ref<Text> Text_Score;
    Ref<Animation> m_animation;
};

}  // namespace quintaro
