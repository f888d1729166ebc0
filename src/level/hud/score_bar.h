#pragma once

#include <array>

#include "engine/render/picture.h"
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
    /// Makes `showScore` do nothing for as long as `holder` lives.
    void FreezeFor(Ref<Component> holder) { frozenBy_ = holder; }
    /// Turns the bar into that of a level of one star, at the score to beat.
    void initOneStarMode(int score);
    void ShowHardLook();

    void Bind(Binder& bind) override;

private:
    static constexpr int kStars = 3;

    Routine Roll();
    void ShowFill(float fraction);
    void PlaceOnBar(Object& marker, float fraction) const;
    Routine lightingAStar(int star);

    Ref<Text> m_ScoreText;
    Ref<Image> m_BarGray;
    Ref<Object> m_Bubble;
    std::array<Ref<Image>, kStars> m_StarGos;
    /// Unlit and lit, then the same for a hard level.
    std::array<Picture, 4> m_Stars;

    std::array<int, kStars> starScores_{2000, 6000, 8000};
    int starsOnOffer_ = kStars;
    bool isHardLevel = false;
    int m_Scores = 0;
    int newScores = 0;
    RoutineHandle roll_;
    Ref<Component> frozenBy_;
};

}  // namespace quintaro
