/*
 * Gives goal fliers their look and moves simple objects to a target, where they are destroyed
 * before their callback runs.
 */
#include "board/effects/flier_views.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(DonutFly);
REGISTER_COMPONENT(FlyMacaroonEffect);
REGISTER_COMPONENT(FlyObjects);

void DonutFly::Bind(Binder& bind) {
    bind.Field("_sprites", _sprites);
}

// Picture 0 is the block and the stones follow in colour order: `Color_Stone_G` gives 1, the next
// colour 2. A colour outside that range makes `at` throw.
void DonutFly::SetDonutColor(M_ItemColor colour) {
    const int index = colour == M_ItemColor::Color_Null ? 0 : Num(colour) - Num(M_ItemColor::Color_Stone_G) + 1;
    Get<Sprite>()->picture = _sprites.at(index);
}

// Skins count from 1 and ids from 0, so id 2 wears skin "3"; an id other than 1 or 2 wears skin
// "1".
void FlyMacaroonEffect::SetColor(int colorID) {
    Get<Skeleton>()->SetSkin(colorID == 2 ? "3" : colorID == 1 ? "2" : "1");
    Get<Skeleton>()->Play("4_collect2", true);
}

void FlyObjects::Bind(Binder& bind) {
    bind.Field("m_Curve_Scale", m_Curve_Scale);
    bind.Field("m_Curve_Move", m_Curve_Move);
}

// Scale, turn and move share one duration, so the object arrives upright at 0.4 of full scale.
// `onArrival` may be empty.
void FlyObjects::FlyTo(Vec3 target, Callback onArrival) {
    constexpr float kSeconds = 1;
    tween::Scale(object(), 0.4f, kSeconds).SetEase(m_Curve_Scale);
    tween::Rotate(object(), 0, kSeconds).SetEase(Ease::InBack);
    tween::Move(object(), target, kSeconds).SetEase(m_Curve_Move).OnComplete(this, [this, onArrival] {
        Destroy(object());
        if (onArrival) onArrival();
    });
}

}  // namespace quintaro
