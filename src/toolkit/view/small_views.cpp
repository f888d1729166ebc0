/*
 * Small helpers for pictures and texts: some act by themselves as components, while the two pair
 * structs change their targets when their owner calls them with an index.
 */
#include "toolkit/view/small_views.h"

#include "core/effects/pool_master.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kSpraySeconds = 5;

}  // namespace

void Aux_ImgRand::Bind(Binder& bind) {
    bind.Field("_randScale", _randScale);
    bind.Field("_randFlip", _randFlip);
}

void Aux_ImgRand::Awake() {
    const float size = Random::Looks().Range(_randScale.x, _randScale.y);
    const bool flipped = _randFlip && Random::Looks().Range(0, 2) == 1;
    // A negative width scale mirrors the picture from left to right without changing its size.
    object()->SetScale(Vec3(flipped ? -size : size, size, 1));
}

void AddPlane::Awake() {
    delayCall(this, kSpraySeconds, [this] { despawn(); });
}

void AddPlane::despawn() {
    PoolMaster::DespawnItem(object());
}

void ScrollHelper::Bind(Binder& bind) {
    bind.Field("uvAnimationRate", uvAnimationRate);
    bind.Field("uvOffset", uvOffset);
    bind.Field("renderer", renderer);
}

void ScrollHelper::LateUpdate() {
    // The offset stays from 0 up to but not including 1, in either direction: 0.9 + 0.2 wraps to
    // 0.1, and 0 - 0.25 to 0.75. It advances even while the renderer is disabled.
    uvOffset = glm::fract(uvOffset + uvAnimationRate * Time::Delta());
    if (renderer->enabled()) renderer->object()->SetAnchoredPosition(-uvOffset * renderer->picture.size());
}

void UIImg_Spr_Pairs::Bind(Binder& bind) {
    bind.Field("_image", _image);
    bind.Field("_sprites", _sprites);
}

void UIImg_Spr_Pairs::RefreshSpr(int index, bool isReset) const {
    if (!_image || index < 0 || index >= SizeOf(_sprites)) return;
    _image->picture = _sprites[index];
    // This has to follow the change of picture, since the size is taken from the one now shown.
    if (isReset) _image->SetNativeSize();
}

void UIText_Color_Pairs::Bind(Binder& bind) {
    bind.Field("_texts", _texts);
    bind.Field("_colors", _colors);
}

void UIText_Color_Pairs::RefreshColor(int index) const {
    if (index < 0 || index >= SizeOf(_colors)) return;
    for (const Ref<Text> text : _texts) {
        if (text) text->colour = _colors[index];
    }
}

REGISTER_COMPONENT(Aux_ImgRand);
REGISTER_COMPONENT(AddPlane);
REGISTER_COMPONENT(ScrollHelper);

}  // namespace quintaro
