#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// The sun or one of the clouds. The events of the sun's exit send the clouds away, reveal the hidden cells and let
/// their pieces drop in.
class PendItemManager : public Component {
public:
    void Bind(Binder& bind) override;

    /// The sun: lies down under the two-by-two block whose lower-left cell is `corner`.
    void setItemPosition(Cell corner);
    /// The sun: leaves if none of its cells is frozen; true only on the call that sets it off.
    bool CheckFree();

    /// A cloud: starts hovering, and leaves.
    void setCloud();
    void EndCloud() { StartRoutine(endCloud()); }

private:
    Routine endCloud();
    void state_Event(const std::string& event);
    void Vanish();

    Ref<Skeleton> m_animation;
    /// Only a cloud has one.
    Ref<Skeleton> m_faceAnimation;
    /// Only the sun has one: what shows where it lies, above the ice and the pieces.
    Ref<Object> mark_;
    std::vector<Cell> m_checkPositions;
    bool isCollected = false;
};

}  // namespace quintaro
