#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Fades one style band of the map in, and its curtain out again, by the scroll position.
class MapStyle_Fade {
public:
    MapStyle_Fade(Ref<Graphic> background, Ref<Graphic> curtain, float from, float to)
        : _bg(background), _curtain(curtain), _from(from), _to(to) {}

    bool isActive(float scrollY) const { return _from <= scrollY && scrollY < _to; }
    void update(float scrollY) const;

private:
    Ref<Graphic> _bg;
    Ref<Graphic> _curtain;
    float _from;
    float _to;
};

/// Stretches a curtain picture made for 9:16 to the screen's shape when it is first shown.
class Curtain final : public Component {
public:
    void Start() override;
};

}  // namespace quintaro
