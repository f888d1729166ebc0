#pragma once

#include <array>

#include "level/hud/head_up_display.h"

namespace quintaro {

/// The rolling score, its bar and the three stars on it.
class ScoreBar : public Topic<UIHeadManager> {
public:
    using Topic::Topic;

    /// The stars earned so far. They light in order and never go out.
    int lightStar = 0;

    /// Places the stars at their scores; the third one is the full bar.
    void setStars(std::array<int, 3> scores);
    /// Rolls towards a new total and lights every star it reaches.
    void showScore(int score);
};

}  // namespace quintaro
