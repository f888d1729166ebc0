#pragma once

#include "engine/scene/component.h"

/// Fades and tints of a whole subtree. All do nothing when the target is absent.
namespace quintaro::MyGlidexAdd {

/// Tweens the target's group opacity, after stopping its other fades.
void FadeTo(Ref<Object> target, float EndValue, float duration, Ease ease = Ease::Linear, Callback onComplete = {});
/// Sets the group opacity to `StartValue` and tweens it back to what it was.
void FadeFrom(Ref<Object> target, float StartValue, float duration, Ease ease = Ease::Linear);

/// These act on every active sprite of the subtree.
void FadeSpriteTo(Ref<Object> target, float EndValue, float duration, Ease ease = Ease::Linear);
void FadeSpriteTo(Ref<Object> target, float EndValue, float duration, const Curve& curve);
void FadeSpriteFrom(Ref<Object> target, float StartValue, float duration, Ease ease = Ease::Linear);

/// Tints every active image of the subtree to `EndValue`, or with `isFrom` from it back to the image's own colour.
void DoColor(Ref<Object> target, Colour EndValue, float duration, bool isFrom, Ease ease = Ease::Linear);

}  // namespace quintaro::MyGlidexAdd
