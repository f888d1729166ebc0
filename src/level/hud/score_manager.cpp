/*
 * Counts the combos of a move, praises a long chain, makes the star effects and stores a score per
 * level. addCombos runs while the move plays out and evaluateCombos after it; neither clears the
 * count, so resetCombos has to run before the next move is counted.
 */
#include "level/hud/score_manager.h"

#include "core/save/saved_key.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "core/util/functions.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr SavedInt kLevelScore{"Score"};
constexpr int kPraisedCombos = 15;
constexpr int kAcclaimedCombos = 20;
constexpr float kPraiseHeight = 300;
constexpr float kPraiseSeconds = 1.5f;

Ref<Object> CreateStar(const Template& star, Vec3 position, float rotation) {
    const Ref<Object> copy = Instantiate(star, position);
    copy->SetAngle(rotation);
    return copy;
}

}  // namespace

REGISTER_COMPONENT(ScoreManager);

void ScoreManager::Awake() {
    Instance = this;
}

void ScoreManager::addCombos() {
    // The count is raised first, so the task is given the total with this combo in it.
    LF_TaskManager::GetInstance().SetData(LF_TaskDataType::Collect_Oneshot_Item_All, ++Combos);
}

void ScoreManager::evaluateCombos() {
    if (Combos < kPraisedCombos) return;
    // 14 combos get nothing, 15 to 19 get rank 1, and 20 or more get rank 2. The rank picks both
    // the picture and the voice.
    const int rank = Combos < kAcclaimedCombos ? 1 : 2;
    const Vec3 place = M_Functions::GamePosOffsetV3() + Vec3(0, kPraiseHeight, 0);
    DestroyAfter(Instantiate(Template(fmt::format("LevelRes/Hud/Praise{}", rank)), place), kPraiseSeconds);
    LevelSounds::PlayAudio(M_AudioName::Voice_Judge, "judgeindex", static_cast<float>(rank));
}

Ref<Object> ScoreManager::LightingAUIStar(Vec3 position, float rotation) {
    // Unlike the praise, the star is given no lifetime here; that is left to whoever receives it.
    return CreateStar("LevelRes/Hud/StarBurst", position, rotation);
}

Ref<Object> ScoreManager::LightingAVictoryStar(Vec3 position, float rotation) {
    return CreateStar("LevelRes/Hud/VictoryStar", position, rotation);
}

void ScoreManager::SetScore(int level, int score) {
    // Nothing is compared with the stored score here, so a lower one is written too.
    kLevelScore[level].Set(score);
}

int ScoreManager::GetScore(int level) {
    return kLevelScore[level].Get();
}

}  // namespace quintaro
