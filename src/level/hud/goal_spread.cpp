/*
 * Slides the second and third goal slots by animating one padding value, whose change is shared
 * out between them.
 */
#include "level/hud/goal_spread.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kSpreadPadding = 150;
constexpr float kUnitsPerSecond = 500;
constexpr float kPauseBeforeClosing = 0.3f;
/// The first slot stays, the last takes all the room gained.
constexpr std::pair<const char*, float> kShares[] = {{"Condition2", 0.5f}, {"Condition3", 1}};

}  // namespace

REGISTER_COMPONENT(GoalSpread);

void GoalSpread::ChangeCollectionPos(bool isSpread) {
    const float target = isSpread ? kSpreadPadding : kClosedPadding;
    // A full slide covers 200 units in 0.4 seconds; one that takes over halfway needs 0.2.
    const float seconds = std::abs(target - padding_) / kUnitsPerSecond;
    tween::Kill(this);
    tween::Value(this, padding_, target, seconds, [this](float padding) { SetPadding(padding); })
        .SetDelay(isSpread ? 0 : kPauseBeforeClosing)
        .SetEase(Ease::Linear);
}

void GoalSpread::SetPadding(float padding) {
    // Slots are shifted by the change since the last step, not set to a place: going from 350 to
    // 150 moves the second by 100 and the third by 200 in total.
    const float gained = std::exchange(padding_, padding) - padding;
    for (const auto& [name, share] : kShares) {
        const Ref<Object> slot = object()->FindDeep(name);
        slot->SetAnchoredPosition(slot->anchoredPosition() + Vec2(gained * share, 0));
    }
}

}  // namespace quintaro
