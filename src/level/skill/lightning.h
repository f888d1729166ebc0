#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A bolt that turns the piece it strikes into a special one, then removes itself (template "LevelRes/Skill/Bolt").
class LightManager : public Component {
public:
    /// Strikes `target` for the five-match combination `code`.
    void setAnimation(ExplosionCode code, Cell target, bool isHarvest = false);
};

}  // namespace quintaro
