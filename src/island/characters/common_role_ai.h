#pragma once

#include "island/characters/role_ai.h"

namespace quintaro {

/// The AI of every character: patrols by default, celebrates, looks dispirited and runs away when the island tells it
/// to, and walks to a point when told to.
class CommonRoleAI : public ARoleAI {
public:
    void Start() override;

    /// Runs to the point and then stands for good.
    void MoveTo(Vec2 _pos);
};

}  // namespace quintaro
