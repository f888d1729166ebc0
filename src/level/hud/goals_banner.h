#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The banner that names the level's goals beside its character, and leaves by itself.
class LevelTargetManager : public Component {
public:
    /// Shows the banner with the character of a skill kind.
    static Ref<LevelTargetManager> Create(int skillIndex);
};

}  // namespace quintaro
