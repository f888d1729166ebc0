#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// The booster button, 1 to 3, that a level's tutorial teaches; none in any other level.
std::optional<int> BoosterTaughtIn(int level);

/// The things that a level introduces, which flash while its tutorial runs.
class ShineList {
public:
    /// Adds those that lie strictly inside a step's window, given in board positions.
    void Collect(int level, Rect window);
    /// The same for the things of one cell code.
    void CollectCode(int code, Rect window);
    /// Call on every frame.
    void ShineWhenDue();

    const std::vector<Ref<Object>>& objects() const { return m_kShineObjList; }

private:
    std::vector<Ref<Object>> m_kShineObjList;
    double nextShineTime_ = 0;
    /// The pudding machines have had their step; from now on it is the puddings' turn.
    bool showedMachines_ = false;
};

}  // namespace quintaro
