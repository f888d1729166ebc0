#pragma once

#include <string>

#include "core/island/map_config.h"
#include "island/input/mouse_dispatch.h"

namespace quintaro {

/// Build mode's ground brush: with a ground chosen in the bar, a tap or a drag paints it into the empty cells the
/// pointer passes, while the bag holds some; a drag with none left pans the camera. It paints on the ground layer
/// (`MapGroundManager`) on the same object.
class GroundBrush final : public Component, public IMouseHandler {
public:
    static inline Ref<GroundBrush> Instance;

    void Bind(Binder&) override {}
    void Awake() override { Instance = this; }

    /// Paints one cell, or clears it with an empty name.
    void SetNode(Cell cell, const std::string& tileName, int rIndex);
    void EnableEdit(bool value);
    void OnSetGround(Cell cell);

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { _hasDrag = true; }
    void OnMouseDrag(const PointerEvent& event) override;
    void OnMouseClickUp(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

    const MapItemInfo* groundTile = nullptr;

private:
    static constexpr Cell kNoCell{-2147483647 - 1, 0};

    void DoClick(const PointerEvent& event);

    Cell _lastPos = kNoCell;
    bool _needEndEdit = false;
    bool _hasDrag = false;
};

/// Build mode's road brush: with a road chosen in the bar, a tap or a drag lays it on the ground cells the pointer
/// passes (not next to the sea unless the road layer allows it), while the bag holds some. It paints on the road layer
/// (`MapRoadManager`) on the same object.
class RoadBrush final : public Component, public IMouseHandler {
public:
    static inline Ref<RoadBrush> Instance;

    void Bind(Binder&) override {}
    void Awake() override { Instance = this; }

    void SetNode(Cell cell, const std::string& tileName, int rIndex);
    void EnableEdit(bool value);
    void OnSetRoad(Cell cell);

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { _hasDrag = true; }
    void OnMouseDrag(const PointerEvent& event) override;
    void OnMouseClickUp(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

    const MapItemInfo* tile = nullptr;

private:
    void DoClick(const PointerEvent& event);

    Cell _lastPos{-2147483647 - 1, 0};
    bool _needEndEdit = false;
    bool _hasDrag = false;
};

}  // namespace quintaro
