#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The scale at which a 9:16 layout fits a level's view, which is less tall on a broad screen.
float ViewFitScale();

/// Keeps its object at that scale.
class ViewFit final : public Component {
public:
    void Start() override;
};

}  // namespace quintaro
