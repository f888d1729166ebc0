#pragma once

#include "island/items/map_item.h"

namespace quintaro {

/// Makes a dragged item follow the pointer over the grid's plane, keeping where it was grabbed.
class BuildingDragTool final : public Component {
public:
    static inline Ref<BuildingDragTool> instance;

    void Bind(Binder&) override {}
    void Awake() override;
    void OnDisable() override { EndDrag(); }
    void LateUpdate() override;

    void BeginDrag(Ref<Component> obj, Ref<Object> dragRoot, const PointerEvent& event);
    void EndDrag();
    /// Puts the dragged object under the pointer now.
    void Follow();
    Ref<Component> dragingObj() const { return _dragingObj; }
    /// The pointer's point on the grid plane, in the world; nothing over the sky.
    static std::optional<Vec3> PointerPoint(Vec2 view);

    Signal<> onEndDragEvent;

private:
    Ref<Component> _dragingObj;
    Ref<Object> _dragRoot;
    bool _draging = false;
    Vec3 _offSet;
};

/// Turns the pointer on a placed item into the edits of build mode: a tap selects it, a drag of the selected item
/// moves it cell by cell with a live tip, and outside build mode a tap may open a screen.
class MapItemEventHandler final : public PointerHandler {
public:
    void Bind(Binder&) override {}
    void Awake() override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { _hasDrag = false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void ShowDragTip(bool replayAni);
    static bool IsEditing();
    Cell lastPos() const { return _lastPos; }

    static constexpr int kUntested = 2147483647;

private:
    Ref<AMapItem> _mapItem;
    bool _hasDrag = false;
    Cell _lastPos{kUntested, 0};
    bool _oldShowGrid = false;
};

}  // namespace quintaro
