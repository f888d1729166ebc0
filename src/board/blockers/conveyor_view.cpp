/*
 * Draws one conveyor cell and animates it for each step of the belt. InitPassLine picks the
 * straight or turning picture, rotates it to the direction of travel and adds a gate at either end
 * of a line. MoveLineAni relies on the type stored there to time the gate's glow.
 */
#include "board/blockers/conveyor_view.h"

#include "board/blockers/directions.h"
#include "board/model/geometry.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(PassLine);

namespace {

constexpr float doorDis = 84;
/// The parts of a step at which a gate lights up, and for how long.
constexpr float kExitGlowsAt = 0.4f;
constexpr float kEntryGlowsAt = 0.6f;
constexpr float kGlowLasts = 0.5f;

}  // namespace

void PassLine::Bind(Binder& bind) {
    bind.Field("_normalGo", _normalGo);
    bind.Field("_pivotGo", _pivotGo);
    bind.Field("_normal_dirRect", _normal_dirRect);
    bind.Field("_pivot_dirParRect", _pivot_dirParRect);
    bind.Field("_enterParGo", _enterParGo);
    bind.Field("_effectDoor", _effectDoor);
    bind.Field("_noNullDirs", _noNullDirs);
}

void PassLine::InitPassLine(const PassLineCfg& belt) {
    object()->SetLocalPosition(IndexToPixel(belt.cell));
    _passLineType = belt.type;

    // The belt names the side its content comes from, so travel is the opposite way. From below to
    // the right gives heading up and leaving right, which is the turning picture unrotated.
    const Vec2 heading = -VectorOf(belt.from());
    const Vec2 leaving = VectorOf(belt.to());
    const Ref<Object> shown = heading == leaving ? _normalGo : _pivotGo;
    shown->SetActive(true);
    shown->SetAngle(AngleFromUp(heading));
    // The turning picture bends right, so a left turn is its mirror image.
    if (TurnsLeft(heading, leaving)) shown->SetScale(Vec2(-1, 1));

    if (belt.type == PassLineType::In) ShowGate(belt.from());
    if (belt.type == PassLineType::Out) ShowGate(belt.to());
}

void PassLine::ShowGate(Forward side) {
    _enterParGo->SetActive(true);
    _enterParGo->SetLocalPosition(VectorOf(side) * doorDis);
    _enterParGo->SetAngle(AngleOf(-VectorOf(side)));
    _noNullDirs->SetActive(_passLineType == PassLineType::In);
}

void PassLine::MoveLineAni(float seconds) {
    // Each arrow ends where the next cell's rests, so all can jump back unseen.
    const auto runOn = [this](float progress) {
        _normal_dirRect->SetLocalPosition(Vec2(0, progress * UnitScale));
        _pivot_dirParRect->SetAngle(progress * -90);
    };
    tween::Value(this, 0, 1, seconds, runOn).SetEase(Ease::Linear).OnComplete(this, [runOn] { runOn(0); });

    if (_passLineType == PassLineType::Null) return;
    const float glowsAt = _passLineType == PassLineType::In ? kEntryGlowsAt : kExitGlowsAt;
    // Two yoyo loops, one up and one down, share the glow time. In a step of 0.5 s an exit
    // brightens from 0.2 s to 0.325 s and is dark again at 0.45 s.
    tween::Fade(_effectDoor, 1, seconds * kGlowLasts / 2).SetLoops(2, LoopType::Yoyo).SetDelay(seconds * glowsAt);
}

}  // namespace quintaro
