/*
 * Shows a step's progress by switching child objects, and its place in the row by tweening scale
 * and position. UpdateState does the first and then calls Align, which can also be called alone to
 * move the step without touching its marks. Moves are measured from the position recorded on
 * waking, so repeated calls don't add up.
 */
#include "map/decorations/decorate.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(Decorate);

namespace {

constexpr float kSideStep = 50;
constexpr float kLift = 100;
constexpr float kEnlargedScale = 1.4f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kBlastSeconds = 1;
constexpr Ease enlargeCurve = Ease::OutBack;
constexpr Ease smallerCurve = Ease::OutCubic;

}  // namespace

void Decorate::Bind(Binder& bind) {
    bind.Field("OkImage", OkImage);
    bind.Field("alreadyOpen", alreadyOpen);
    bind.Field("notOpen", notOpen);
    bind.Field("frame", frame);
    bind.Field("bowImageAnim", bowImageAnim);
    bind.Field("unlockEffect", unlockEffect);
    bind.Field("blastEffect", blastEffect);
}

void Decorate::Awake() {
    initialPos = object()->localPosition();
}

void Decorate::UpdateState(DecorateState state, DecorateAlignment alignment) {
    const bool open = state != DecorateState::NotOpen;
    alreadyOpen->SetActive(open);
    notOpen->SetActive(!open);
    // A step that isn't open leaves these two marks as they were.
    if (open) {
        frame->SetActive(state == DecorateState::Current);
        OkImage->SetActive(state == DecorateState::AlreadyComplete);
    }
    Align(alignment);
}

void Decorate::Align(DecorateAlignment alignment) {
    using enum DecorateAlignment;
    const Ref<Object> self = object();
    // Tweens from an earlier alignment would otherwise go on pulling the object elsewhere.
    tween::Kill(self);
    if (alignment == Enlarge || alignment == Smaller) {
        const bool grows = alignment == Enlarge;
        const Ease ease = grows ? enlargeCurve : smallerCurve;
        // Growing starts from home at once, which undoes any side step; shrinking brings back only
        // the height and the scale.
        if (grows) self->SetLocalPosition(initialPos);
        tween::Scale(self, grows ? kEnlargedScale : 1, kMoveSeconds).SetEase(ease);
        tween::LocalMoveY(self, initialPos.y + (grows ? kLift : 0), kLiftSeconds).SetEase(ease);
        return;
    }
    // With home at x 200, LeftAlignment goes to 150, RightAlignment to 250 and Normal back to 200.
    const float step = alignment == Normal ? 0 : alignment == LeftAlignment ? -kSideStep : kSideStep;
    self->SetScale(1);
    tween::LocalMoveX(self, initialPos.x + step, kMoveSeconds)
        .SetEase(alignment == Normal ? smallerCurve : enlargeCurve);
}

void Decorate::ShowEffect() {
    unlockEffect->SetActive(true);
}

void Decorate::ShowBlastEffect() {
    blastEffect->SetActive(true);
    // Unlike the unlock effect, this one is switched off again after a second.
    delayCall(this, kBlastSeconds, [this] { blastEffect->SetActive(false); });
}

void Decorate::PlayLoopAnim() {
    bowImageAnim->Play();
}

void Decorate::StopLoopAnim() {
    bowImageAnim->Stop();
}

}  // namespace quintaro
