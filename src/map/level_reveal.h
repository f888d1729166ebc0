#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class MapsManager;

/// Opens a newly won level's button before the player's eyes, and then offers that level. The map cannot be scrolled or
/// tapped meanwhile. The saved flag is cleared last, so a reveal that is cut short is shown again.
class LevelReveal : public Topic<MapsManager> {
public:
    using Topic::Topic;

    /// Does nothing while a reveal runs.
    void OpenNextLevel();
    bool isGoingNextLevel() const { return static_cast<bool>(running_); }

private:
    Routine StepToNextLevel(int newLevel);

    RoutineHandle running_;
};

}  // namespace quintaro
