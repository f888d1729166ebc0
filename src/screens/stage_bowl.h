#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The bowl on the won and failed popups that shows the stage of an event's skill bowl, which the event tells through
/// `LevelWin::bowl` and `LevelLoss::bowlStageLost`. Its object carries the skeleton and starts hidden.
class StageBowl : public Component {
public:
    /// The highest stage that the bowl's clips show.
    static constexpr int kTopStage = 3;

    void Awake() override;

    /// Comes up with `stage` sweets; with `raised`, the last of them drops in before the player's eyes.
    void ShowGain(int stage, bool raised);
    /// Shows `stage` sweets vanishing.
    void ShowLoss(int stage);

private:
    Routine Rise(int stage, bool raised);
};

}  // namespace quintaro
