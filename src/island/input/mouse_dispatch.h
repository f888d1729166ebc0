#pragma once

#include "core/island/grid_data.h"
#include "engine/ui/pointer.h"

namespace quintaro {

/// An editing tool of the island: the one that is registered gets every pointer event that lands on the grid.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    /// False: while this handler is active it holds the camera, which then does not pan by itself.
    virtual bool CanMoveCamera() { return false; }
    virtual void Begin() {}
    virtual void End() {}
    virtual void OnMouseBeginDrag(const PointerEvent&) {}
    virtual void OnMouseEndDrag(const PointerEvent&) {}
    virtual void OnMouseDrag(const PointerEvent&) {}
    virtual void OnMouseClick(const PointerEvent&) {}
    virtual void OnMouseClickUp(const PointerEvent&) {}
    virtual void OnMouseClickDown(const PointerEvent&) {}
    /// The component behind the handler, so that a destroyed tool is never called.
    virtual Ref<Component> handlerOwner() = 0;
};

/// Something on the island that can be selected: a placed item or a character.
class IMapObj {
public:
    virtual ~IMapObj() = default;
    virtual void Select() = 0;
    virtual void SelectDrag() = 0;
    virtual void CancelSelect() = 0;
    virtual Ref<Component> selectOwner() = 0;
};

/// Routes the pointer events that land on the island grid to the one registered tool, through a receiver that lies on
/// the grid with a margin of a cell. The receiver is on exactly while a tool is.
class MapMouseContoller final : public Component {
public:
    static inline Ref<MapMouseContoller> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RegisterHandler(IMouseHandler* handler);
    /// Only when it is the active one.
    void UnResigterHandler(IMouseHandler* handler);
    void ClearHandler();
    IMouseHandler* handler() const;

    /// The cell under a point of the view; (-1, -1) when the point sees no ground plane.
    static Cell GetNodePos(Vec2 viewPoint);
    static Cell GetNodePos(const PointerEvent& event) { return GetNodePos(event.position); }
    /// The cell of a point of the world, truncating toward zero.
    static Cell GetNodePos(Vec3 worldPoint);
    void RefreshReceiverSize();

    Signal<IMouseHandler*> onRegisterHandlerEvent;
    Ref<Object> eventReceiver;

private:
    friend class MapEventReceiver;
    IMouseHandler* handler_ = nullptr;
    Ref<Component> handlerOwner_;
};

/// The unseen surface on the grid that catches the pointer for the active tool.
class MapEventReceiver final : public PointerHandler {
public:
    void Bind(Binder&) override {}
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    template <class Call>
    void Forward(Call call);
};

}  // namespace quintaro
