/*
 * Rolls the shown score up to the newest total, moves the fill and the bubble along with it, and
 * lights the stars on the way. setStars or initOneStarMode lays down the star scores; showScore
 * then restarts the roll and starts a lighting routine for each star newly reached. Stars go by
 * the new total, so one can light before the rolling number gets there.
 */
#include "level/hud/score_bar.h"

#include "engine/engine.h"
#include "level/hud/score_manager.h"
#include "toolkit/view/star_animation.h"

namespace quintaro {
namespace {

constexpr float kRollSeconds = 0.4f;
constexpr float kLightingSeconds = 0.1f;

float Fraction(int score, int full) {
    // A full score of 0 or less counts as a full bar, which also avoids dividing by zero.
    return full > 0 ? Clamp01(static_cast<float>(score) / static_cast<float>(full)) : 1;
}

}  // namespace

void ScoreBar::Bind(Binder& bind) {
    bind.Field("m_ScoreText", m_ScoreText);
    bind.Field("m_BarGray", m_BarGray);
    bind.Field("m_Bubble", m_Bubble);
    bind.Field("m_StarGos", m_StarGos);
    bind.Field("m_Stars", m_Stars);
}

void ScoreBar::setStars(std::array<int, kStars> scores) {
    starScores_ = scores;
    lightStar = 0;
    // With scores of 2000, 6000 and 8000 the stars stand at 0.25, 0.75 and 1 of the bar.
    for (int i = 0; i < kStars; ++i) PlaceOnBar(*m_StarGos[i]->object(), Fraction(scores[i], scores.back()));
}

void ScoreBar::initOneStarMode(int score) {
    // All three scores are the same, so the last one is still the full bar; starsOnOffer_ keeps
    // the other two from lighting.
    setStars({score, score, score});
    starsOnOffer_ = 1;
    for (int i = starsOnOffer_; i < kStars; ++i) m_StarGos[i]->object()->SetActive(false);
}

void ScoreBar::ShowHardLook() {
    isHardLevel = true;
    for (Ref<Image> star : m_StarGos) star->picture = m_Stars[2];
}

void ScoreBar::PlaceOnBar(Object& marker, float fraction) const {
    const float length = m_BarGray->object()->size().x;
    // The offset counts from the middle of the bar: a quarter of a bar 400 long is -100.
    marker.SetAnchoredPosition({(fraction - 0.5f) * length, marker.anchoredPosition().y});
}

void ScoreBar::showScore(int score) {
    if (frozenBy_) return;
    newScores = score;
    // One roll at a time may write m_Scores. The next one starts from the number the old one had
    // reached, and a total that is not higher starts none.
    roll_.Stop();
    if (m_Scores < score) roll_ = StartRoutine(Roll());
    while (lightStar < starsOnOffer_ && score >= starScores_[lightStar]) StartRoutine(lightingAStar(lightStar++));
}

Routine ScoreBar::Roll() {
    const float pointsPerSecond = static_cast<float>(newScores - m_Scores) / kRollSeconds;
    while (m_Scores < newScores) {
        // At least one point a frame, or a small gain would never arrive: 10 points make 25 a
        // second, which at 60 frames a second truncates to 0.
        const int step = std::max(1, static_cast<int>(pointsPerSecond * Time::Delta()));
        m_Scores = std::min(m_Scores + step, newScores);
        m_ScoreText->SetNumber(m_Scores);
        ShowFill(Fraction(m_Scores, starScores_.back()));
        co_await NextFrame();
    }
}

void ScoreBar::ShowFill(float fraction) {
    m_BarGray->fillAmount = fraction;
    m_Bubble->SetActive(fraction < 1);
    PlaceOnBar(*m_Bubble, fraction);
}

Routine ScoreBar::lightingAStar(int star) {
    const Ref<Object> marker = m_StarGos[star]->object();
    const Ref<Object> burst = ScoreManager::Instance->LightingAUIStar(marker->position(), 0);
    burst->SetParent(marker);
    burst->Get<EvaluateAnim>()->setShiningStar();
    co_await Seconds(kLightingSeconds);
    m_StarGos[star]->picture = m_Stars[isHardLevel ? 3 : 1];
}

}  // namespace quintaro
