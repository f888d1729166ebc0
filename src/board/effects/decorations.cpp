/*
 * Holds small visual components that run on their own through the engine's callbacks and share no
 * state with one another. `Bind` connects their fields to named values, and the other callbacks
 * then animate or prepare objects from those fields.
 */
#include "board/effects/decorations.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(SelfRotate);
REGISTER_COMPONENT(ShinyEffect);
REGISTER_COMPONENT(Aux_SpinePreload);
REGISTER_COMPONENT(TripleBezier);
REGISTER_COMPONENT(PMove);
REGISTER_COMPONENT(PathTran);

void SelfRotate::Bind(Binder& bind) {
    bind.Field("mSpeed", mSpeed);
}

void SelfRotate::Update() {
    // The remainder keeps the angle from growing without end: 350 plus 20 becomes 10. A negative
    // speed keeps its sign, so -370 becomes -10.
    object()->SetAngle(std::fmod(object()->angle() + mSpeed * Time::Delta(), 360.0f));
}

void ShinyEffect::Bind(Binder& bind) {
    bind.Field("_band", _band);
}

void ShinyEffect::OnEnable() {
    StartRoutine(Sweep());
}

Routine ShinyEffect::Sweep() {
    constexpr float kSweepSeconds = 5;
    constexpr float kRestSeconds = 5;
    while (true) {
        // Places the band at its invisible starting point before the tween takes its first step.
        ShowAt(-0.5f);
        tween::Value(this, -0.5f, 2, kSweepSeconds, [this](float progress) { ShowAt(progress); });
        co_await Seconds(kSweepSeconds + kRestSeconds);
    }
}

void ShinyEffect::ShowAt(float progress) {
    const Rect area = object()->rect();
    _band->SetLocalPosition(Vec2(Lerp(area.min.x, area.max.x, progress), area.centre().y));
    // The alpha peaks at 1 in the middle, is 0.75 at a quarter, and is clamped to 0 for progress
    // outside 0 to 1, which hides the band beyond the edges.
    _band->alpha = Clamp01(4 * progress * (1 - progress));
}

void Aux_SpinePreload::Bind(Binder& bind) {
    bind.Field("_preloadList", _preloadList);
}

void Aux_SpinePreload::Awake() {
    for (const Ref<Skeleton> skeleton : _preloadList) {
        if (!skeleton) continue;
        _cache.push_back(InstantiateLooks(skeleton->object(), object()));
        _cache.back()->SetActive(false);
    }
}

void TripleBezier::Bind(Binder& bind) {
    bind.Field("controlPoint", controlPoint);
    bind.Field("dot", dot);
    bind.Field("_segmentNum", _segmentNum);
    bind.Field("_offset_mode", _offset_mode);
}

void TripleBezier::Start() {
    // Only inner points get a dot: 50 segments give 49 dots, at 1/50 to 49/50, as the control
    // objects mark the ends.
    for (int i = 1; i < _segmentNum; ++i) dots_.push_back(Instantiate(dot, object()));
}

void TripleBezier::Update() {
    std::array<Vec3, 4> points;
    for (size_t i = 0; i < points.size(); ++i) points[i] = controlPoint[i]->position();
    for (size_t i = 0; i < dots_.size(); ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(_segmentNum);
        dots_[i]->SetPosition(Bezier(points[0], points[1], points[2], points[3], t));
    }
    const Vec3 origin = _offset_mode == 0 ? object()->position() : _offset_mode == 1 ? points.front() : points.back();
    for (size_t i = 0; i < points.size(); ++i) _offset[i] = points[i] - origin;
}

void PMove::Bind(Binder& bind) {
    bind.Field("speed", speed);
}

void PMove::Update() {
    const auto held = [](char key) { return Contains(Input::Typed(), key) ? 1.0f : 0.0f; };
    const Vec3 way(held('d') - held('a'), 0, held('w') - held('s'));
    // Opposite keys cancel out, and normalizing a zero vector would divide by zero. Otherwise
    // normalizing makes a diagonal no faster than a straight push.
    if (way == Vec3(0)) return;
    object()->SetLocalPosition(object()->localPosition() +
                               object()->TurnAndScale(glm::normalize(way)) * speed * Time::Delta());
}

void PathTran::Bind(Binder& bind) {
    bind.Field("pathTrans", pathTrans);
}

}  // namespace quintaro
