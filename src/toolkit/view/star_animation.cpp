/*
 * Plays a named clip once and lets the name of the finished clip decide what follows. The setters
 * only choose a name for `startAnimaiton`; `Awake` connects the skeleton's completion signal to
 * `state_End`, which loops, swaps or removes the object.
 */
#include "toolkit/view/star_animation.h"

#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr char kVictoryEntry[] = "shengli_tanchuang_ruchang";
constexpr char kVictoryLoop[] = "shengli_tanchuang_xunhuan";
constexpr char kMapEntry[] = "XX_RC";
/// Keeps neighbouring stars from twinkling in step.
constexpr float kLoopSpeedSpread = 0.05f;

}  // namespace

void EvaluateAnim::Awake() {
    m_aniamtion = Get<Skeleton>();
    m_aniamtion->onComplete.Connect(this, [this](const TrackEntry& entry) { state_End(entry); });
}

void EvaluateAnim::setShiningStar() {
    startAnimaiton("UI_xingxing");
}

void EvaluateAnim::setVictoryStar() {
    startAnimaiton(kVictoryEntry);
}

void EvaluateAnim::setEvaluate(int rank) {
    startAnimaiton(std::to_string(rank) + "_dang");
}

void EvaluateAnim::startAnimaiton(const std::string& name) {
    // The skeleton is looked up afresh because `m_aniamtion` is empty until `Awake` has run.
    Get<Skeleton>()->Play(name, false, 1);
}

void EvaluateAnim::state_End(const TrackEntry& entry) {
    if (entry.name() == kVictoryEntry) {
        m_aniamtion->Play(kVictoryLoop, true, 2);
        m_aniamtion->timeScale = 1 + Random::Looks().Range(-kLoopSpeedSpread, kLoopSpeedSpread);
    } else if (entry.name() == kMapEntry) {
        m_aniamtion->SetEnabled(false);
        object()->Child("StarImg")->SetActive(true);
    } else if (entry.name() != kVictoryLoop) {
        // The victory loop is excluded above, as its own completion would otherwise remove the
        // star.
        Destroy(object());
    }
}

REGISTER_COMPONENT(EvaluateAnim);

}  // namespace quintaro
