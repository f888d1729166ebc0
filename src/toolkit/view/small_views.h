#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// Gives a decoration a random size from "_randScale" ([least, most]) and, with "_randFlip", mirrors half of them.
class Aux_ImgRand final : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    Vec2 _randScale{0, 1};
    bool _randFlip = false;
};

/// Hands a pooled spray back five seconds after it was first made; later users hand it back themselves.
class AddPlane final : public Component {
public:
    void Awake() override;
    void despawn();
};

/// Scrolls a seamless picture by "uvAnimationRate" pictures a second. The sprite "renderer" moves and wraps round, so
/// it needs copies of itself as children on every side it uncovers, and a `Mask` above it.
class ScrollHelper final : public Component {
public:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

private:
    Vec2 uvAnimationRate{1, 0};
    Vec2 uvOffset{0, 0};
    Ref<Sprite> renderer;
};

/// An image and the pictures it can show. An index without a picture changes nothing.
struct UIImg_Spr_Pairs {
    void Bind(Binder& bind);
    /// With `isReset` the image also takes the picture's size.
    void RefreshSpr(int index, bool isReset = false) const;

    Ref<Image> _image;
    std::vector<Picture> _sprites;
};

/// Texts and the colours they can have. An index without a colour changes nothing.
struct UIText_Color_Pairs {
    void Bind(Binder& bind);
    void RefreshColor(int index) const;

    std::vector<Ref<Text>> _texts;
    std::vector<Colour> _colors;
};

}  // namespace quintaro
