/*
 * Fades and tints an object with its children in two ways: through the object's own group opacity,
 * or through one tween for each sprite or image. Group fades hang on a marker component, so they
 * can be killed while the object's other tweens run on. The sprite and image variants gather their
 * targets at the call, so children activated later are left out.
 */
#include "toolkit/fades.h"

#include "engine/engine.h"

namespace quintaro::MyGlidexAdd {
namespace {

/// The target of an object's fades, so that they can be stopped without stopping its moves.
class GroupFade final : public Component {};

Tweener& Fade(Ref<Object> target, float from, float to, float duration) {
    return tween::Value(target->GetOrAdd<GroupFade>(), from, to, duration,
                        [target](float alpha) { target->alpha = alpha; });
}

// An absent target gives an empty list, so the loops of the callers need no check of their own.
template <class T>
std::vector<Ref<T>> ActiveUnder(Ref<Object> target) {
    return target ? target->GetAllInChildren<T>(Inactive::Skip) : std::vector<Ref<T>>();
}

}  // namespace

// The running fade is killed before the opacity is read, so the new one goes on from the value
// reached, without a jump.
void FadeTo(Ref<Object> target, float EndValue, float duration, Ease ease, Callback onComplete) {
    if (!target) return;
    tween::Kill(target->GetOrAdd<GroupFade>());
    Tweener& fade = Fade(target, target->alpha, EndValue, duration).SetEase(ease);
    if (onComplete) fade.OnComplete(target, std::move(onComplete));
}

void FadeFrom(Ref<Object> target, float StartValue, float duration, Ease ease) {
    if (!target) return;
    // The start value is set at once, so that the object does not show at its own opacity before
    // the tween's first step.
    const float own = std::exchange(target->alpha, StartValue);
    Fade(target, StartValue, own, duration).SetEase(ease);
}

void FadeSpriteTo(Ref<Object> target, float EndValue, float duration, Ease ease) {
    FadeSpriteTo(target, EndValue, duration, Curve(ease));
}

void FadeSpriteTo(Ref<Object> target, float EndValue, float duration, const Curve& curve) {
    for (const Ref<Sprite> sprite : ActiveUnder<Sprite>(target)) tween::Fade(sprite, EndValue, duration).SetEase(curve);
}

void FadeSpriteFrom(Ref<Object> target, float StartValue, float duration, Ease ease) {
    for (const Ref<Sprite> sprite : ActiveUnder<Sprite>(target)) {
        tween::Fade(sprite, StartValue, duration).SetEase(ease).From();
    }
}

void DoColor(Ref<Object> target, Colour EndValue, float duration, bool isFrom, Ease ease) {
    for (const Ref<Image> image : ActiveUnder<Image>(target)) {
        Tweener& tint = tween::Tint(image, EndValue, duration).SetEase(ease);
        if (isFrom) tint.From();
    }
}

}  // namespace quintaro::MyGlidexAdd
