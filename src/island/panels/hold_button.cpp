/*
 * Turns a held press into a run of clicks that speeds up, plays click sounds, and passes pointer
 * events on to what lies beneath. For the held button, OnPointerDown stamps the time, Update
 * compares the time held with IntervalAt and fires through DoClick, and OnPointerUp ends the run.
 * _continueClick marks that repeating has begun.
 */
#include "island/panels/hold_button.h"

#include "core/sound/level_sounds.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace quintaro {

REGISTER_COMPONENT(ContinueClickBtt);
REGISTER_COMPONENT(UIBttClickSound);

namespace {

constexpr float kSlowInterval = 0.1f;
constexpr float kFastInterval = 0.01f;
constexpr float kSpeedUpFrom = 2;
constexpr float kFastFrom = 5;

}  // namespace

void ContinueClickBtt::Bind(Binder& bind) {
    bind.Field("clickSound", clickSound);
}

void ContinueClickBtt::OnEnable() {
    // A button switched off while held must not go on repeating that old press when it comes back.
    _isDown = _continueClick = false;
}

// Falls in a straight line between 2 s and 5 s. The divisor is negative, which turns the plus into
// a decrease: at 3.5 s it is 0.1 + 0.09 * 1.5 / -3 = 0.055. Both ends meet the fixed values, so
// the pace never jumps.
float ContinueClickBtt::IntervalAt(float t) {
    if (t < kSpeedUpFrom) return kSlowInterval;
    if (t > kFastFrom) return kFastInterval;
    return kSlowInterval + (kSlowInterval - kFastInterval) * (t - kSpeedUpFrom) / (kSpeedUpFrom - kFastFrom);
}

void ContinueClickBtt::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    _continueClick = _hasDrag = false;
    // Both times start at the press, so when 0.3 s have passed the 0.1 s interval is long over and
    // the first repeat fires in that same frame.
    _downTime = _lastTriggerTime = Time::Game();
}

void ContinueClickBtt::OnPointerUp(const PointerEvent&) {
    _isDown = _continueClick = false;
}

void ContinueClickBtt::OnPointerClick(const PointerEvent&) {
    if (!_continueClick) onClick();
}

// Fires at most once a frame and makes up no missed repeats, so at 60 frames a second the 0.01 s
// interval gives about 60 clicks a second, not 100.
void ContinueClickBtt::Update() {
    if (!_isDown) return;
    const double now = Time::Game();
    const float held = static_cast<float>(now - _downTime);
    if (!_continueClick) {
        if (held < kRepeatAfter) return;
        _continueClick = true;
    }
    if (now - _lastTriggerTime <= IntervalAt(held)) return;
    _lastTriggerTime = now;
    DoClick();
}

// Serves the repeats only; a plain tap emits onClick directly and does not play clickSound.
void ContinueClickBtt::DoClick() {
    onClick();
    if (!clickSound.empty()) LevelSounds::PlayAudio(clickSound);
}

void UIBttClickSound::Bind(Binder& bind) {
    bind.Field("clickSound", clickSound);
}

void UIBttClickSound::Play() {
    if (!clickSound.empty()) LevelSounds::PlayAudio(clickSound);
}

void UIUtil::PassEvent(const PointerEvent& data, const Object* ignoreTrans,
                       void (PointerHandler::*function)(const PointerEvent&)) {
    using Call = void (PointerHandler::*)(const PointerEvent&);
    constexpr Call kDragKinds[] = {&PointerHandler::OnBeginDrag, &PointerHandler::OnDrag, &PointerHandler::OnEndDrag,
                                   &PointerHandler::OnDrop, &PointerHandler::OnScroll};
    // A function outside the list counts as a press, and that decides which handlers are asked.
    const bool drag = std::ranges::find(kDragKinds, function) != std::end(kDragKinds);
    for (const Ref<Object>& hit : HitTestAll(data.position)) {
        if (hit == data.hit || (ignoreTrans && (hit.get() == ignoreTrans || hit->IsUnder(*ignoreTrans)))) continue;
        const Ref<Object> target =
            HandlerAbove(hit, drag ? &PointerHandler::TakesDrags : &PointerHandler::TakesPresses);
        // Only the first hit that is not skipped counts; if nothing above it takes the event,
        // deeper hits are not tried.
        if (!target) return;
        for (const Ref<PointerHandler>& handler : target->GetAll<PointerHandler>()) {
            if (handler->activeAndEnabled() && (drag ? handler->TakesDrags() : handler->TakesPresses()))
                ((*handler).*function)(data);
        }
        return;
    }
}

}  // namespace quintaro
