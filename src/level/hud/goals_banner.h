#pragma once

#include <array>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The banner that names the level's goals beside its character, and leaves by itself.
class LevelTargetManager : public Component {
public:
    /// Shows the banner with the character of a skill kind.
    static Ref<LevelTargetManager> Create(int skillIndex);

    void SetHeroSkin(int skillIndex) { index = skillIndex; }

    void Bind(Binder& bind) override;
    void Start() override;

private:
    Ref<Text> m_TextGoals;
    std::array<Ref<Image>, 3> _collectTarget;
    Ref<Skeleton> _HeroAnim;
    int index = 0;
};

}  // namespace quintaro
