#pragma once

#include "level/rules/level_manager.h"

namespace quintaro {

/// The level's points: `level.score`.
class Score : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Awards points: their number shows at the world position after `seconds` and counts as long again later.
    void addScore(int count, Vec2 position, float seconds, Colour colour);

    /// The points counted so far, and those together with the awards still on their way.
    int m_scoreInLevel() const { return counted_; }
    int scoreWithPending() const { return awarded_; }

private:
    int counted_ = 0;
    int awarded_ = 0;
};

}  // namespace quintaro
