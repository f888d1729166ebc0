#pragma once

#include <array>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The counter of an extension area: a padlock that shows the wanted colour and number, and bursts when it is met.
class ExtendBombManager : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(M_ItemColor targetColor, int needNum);
    /// Lowered as soon as a piece is counted; the text follows when the piece lands.
    int needCollectNum = 0;

    /// Where counted pieces fly to, in the world.
    Vec3 GetTargetPos() const;
    /// Shows the number still needed.
    void RefreshText();

    /// Springs open; `canDestory` tells when the area's cover may go.
    void Blast();
    bool canDestory() const { return burst_; }

private:
    Ref<Skeleton> colorBoardAni;
    Ref<Sprite> targetItem;
    Ref<Text> needNumText;
    std::array<Colour, kColourCount> textColor;
    bool blasting_ = false;
    bool burst_ = false;
};

}  // namespace quintaro
