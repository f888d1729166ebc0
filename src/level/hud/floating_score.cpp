#include "level/hud/floating_score.h"

#include "core/effects/pool_master.h"
#include "engine/base/per_run.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kShownSeconds = 1.5f;
/// A pale number in a dark outline stays readable on pieces of its own colour.
constexpr float kPaleness = 0.55f;
constexpr float kOutlineShade = 0.4f;
/// From so many scores showing at once, new ones are smaller, down to the least size when the board is full of them.
constexpr size_t kScoresInFull = 12;
constexpr size_t kCrowdedScores = 48;
constexpr float kCrowdedSize = 0.62f;

struct ScoresShown {
    size_t count = 0;
};

}  // namespace

REGISTER_COMPONENT(ScoreShowManager);

void ScoreShowManager::Bind(Binder& bind) {
    bind.Field("Text_Score", Text_Score);
    bind.Field("m_animation", m_animation);
}

void ScoreShowManager::OnEnable() {
    object()->SetScale(SizeAmong(PerRun<ScoresShown>().count++));
    StartRoutine(ShowScore());
}

void ScoreShowManager::OnDisable() {
    size_t& shown = PerRun<ScoresShown>().count;
    if (shown > 0) --shown;
}

float ScoreShowManager::SizeAmong(size_t shown) {
    return Lerp(1.0f, kCrowdedSize, Crowding(shown, kScoresInFull, kCrowdedScores));
}

void ScoreShowManager::setScore(int count, Colour colour) {
    Text_Score->SetNumber(count);
    Text_Score->colour = Lerp(colour, kWhite, kPaleness);
    Text_Score->outline = Colour(Vec3(colour) * kOutlineShade, 1);
}

Routine ScoreShowManager::ShowScore() {
    m_animation->Play("UI_Score");
    co_await Seconds(kShownSeconds);
    PoolMaster::DespawnItem(object());
}

}  // namespace quintaro
