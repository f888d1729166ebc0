#pragma once

#include "island/input/mouse_dispatch.h"

namespace quintaro {

/// The brush of the build tool bar: while it is on, dragging paints the item chosen last into every cell the pointer
/// passes: a building, else a road, else a ground. Taps change nothing. Fields: "activeObj", "inActiveObj".
class BrushBtt final : public Component, public IMouseHandler {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void OnEnable() override { RefreshState(); }

    void Click();
    void RefreshState();
    bool active() const;

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { _hasDrag = true; }
    void OnMouseClickUp(const PointerEvent&) override { _hasDrag = false; }
    void OnMouseDrag(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

    Ref<Object> activeObj, inActiveObj;

private:
    bool _hasDrag = false;
};

/// The eraser of the build tool bar: a tap removes the topmost thing on a cell, and a drag removes, cell by cell,
/// things of the layer that was on top where it began. Fields: "activeObj", "inActiveObj".
class QuikDelItemBtt final : public Component, public IMouseHandler {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void OnEnable() override { RefreshState(); }

    void Click();
    void RefreshState();
    void Refresh() { RefreshState(); }
    bool active() const;
    MapTileType dragLayer() const { return _DrogDelType; }

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { _hasDrag = true; }
    void OnMouseClickDown(const PointerEvent& event) override;
    void OnMouseClickUp(const PointerEvent& event) override;
    void OnMouseDrag(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

    /// The removals of a tap, each answering whether it removed something.
    bool RemoveBuildingByTap(Cell cell);
    bool RemoveGrassByTap(Cell cell);
    bool RemoveRoadByTap(Cell cell);
    bool RemoveGroundByTap(Cell cell);
    void Tap(Cell cell);
    void DragStep(Cell cell);

    Ref<Object> activeObj, inActiveObj;

private:
    MapTileType _tileType = MapTileType::Null;
    MapTileType _DrogDelType = MapTileType::Null;
    Cell _lastPos{-2147483647 - 1, 0};
    bool _hasDrag = false;
};

}  // namespace quintaro
