#pragma once

#include "core/save/monthly_events.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The bowl that shows the Double Sweet stage on the won and failed popups. Its object carries the skeleton and starts
/// hidden.
class DoubleSweetBowl : public Component {
public:
    static constexpr int kTopStage = M_GameData::kDoubleSweetTopStage;

    void Awake() override;

    /// Comes up with `stage` sweets; with `raised`, the last of them drops in before the player's eyes.
    void ShowGain(int stage, bool raised);
    /// Shows `stage` sweets vanishing.
    void ShowLoss(int stage);

private:
    Routine Rise(int stage, bool raised);
};

}  // namespace quintaro
