#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class Map_BtnLevel;

/// Gives every image on and below the object its picture in the current chapter's theme, at that picture's size.
void DressInTheme(Object& root);

/// One hill of the map, with its road, decorations and level buttons.
class Map_BgCloud : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    void UpdatePanelSkin() { DressInTheme(*object()); }
    /// Blends the panel's pictures towards the colour of distance; 0 is none of it, 1 all.
    void fadeColorByDis(float distance);
    Colour rCurColor() const;

    /// From the foot of the hill to its top.
    const std::vector<Ref<Map_BtnLevel>>& buttons() const { return _btnLevel; }

private:
    std::vector<Ref<Map_BtnLevel>> _btnLevel;
    Colour _cloudFadeColor = kWhite;
    std::vector<std::pair<Ref<Graphic>, Colour>> originalColours_;
};

}  // namespace quintaro
