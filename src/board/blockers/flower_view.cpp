// The stages of a flower in a flower string.

#include "board/blockers/stone_manager.h"

#include <string>

#include "engine/engine.h"

namespace quintaro {

namespace {

/// The flower's stage, "1" to "3", if it is resting or being bumped; empty while it does anything else.
std::string ShownStage(const Skeleton& flower) {
    const std::string_view clip = flower.ClipName();
    return clip.starts_with("DJ") || clip.starts_with("Peng") ? std::string(1, clip.back()) : "";
}

}  // namespace

void StoneManager::SetFlowerStateAnim(M_SquareState state, bool changeAnim) {
    const int stage = std::clamp(Num(state) - Num(M_SquareState::FlowerState1) + 1, 1, 3);
    const std::string rest = fmt::format("DJ{}", stage);
    if (!changeAnim || stage == 1) {
        m_animation->Play(rest, true);
        return;
    }
    m_animation->Play(fmt::format("TC{}", stage - 1));
    m_animation->Queue(fmt::format("RC{}", stage));
    m_animation->Queue(rest, true);
}

void StoneManager::SetFlowerPengAnim() {
    if (!m_animation->ClipName().starts_with("DJ")) return;
    const std::string stage = ShownStage(*m_animation);
    PlayThenLoop("Peng" + stage, "DJ" + stage);
}

void StoneManager::SetFlowerXSAnim() {
    const std::string stage = ShownStage(*m_animation);
    m_animation->Play("XS" + (stage.empty() ? "1" : stage));
}

void StoneManager::SetFlowerCollectionAnim() {
    if (const std::string stage = ShownStage(*m_animation); stage.empty()) {
        m_animation->Play("RC4");
    } else {
        m_animation->Play("TC" + stage);
        m_animation->Queue("RC4");
    }
    m_animation->Queue("DJ4");
}

}  // namespace quintaro
