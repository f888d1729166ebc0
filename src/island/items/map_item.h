#pragma once

#include "core/island/map_config.h"
#include "island/input/mouse_dispatch.h"

namespace quintaro {

class MapItemRenderer;

/// The motion of an item as it is lifted, put down, deleted and born. `Delete` destroys the item when it is over.
class AItemAniHandler : public Component {
public:
    virtual void DragUp() = 0;
    virtual void PutDown() = 0;
    virtual void Delete() = 0;
    virtual void Birth() = 0;
};

/// The pop of an item made of one picture: it rises when lifted, bounces when put down, shrinks away when deleted
/// and springs up when born. Field: "look" (what moves).
class ItemPopHandler final : public AItemAniHandler {
public:
    void Bind(Binder& bind) override;
    void DragUp() override;
    void PutDown() override;
    void Delete() override;
    void Birth() override;

    Ref<Object> look;

    /// In cells.
    static constexpr float kLift = 0.35f;
    static constexpr float kDeleteSeconds = 0.35f;

private:
    /// Where the item's picture stands when nothing moves it.
    float RestY() const;
};

/// What a tap on an item does outside build mode, when it does anything.
class IBuildingNormalClickHandler {
public:
    virtual ~IBuildingNormalClickHandler() = default;
    virtual void OnClick(const PointerEvent& event) = 0;
};

/// A placed building or plant of the island. It knows its rectangle of cells, its main (lower-left) cell, its look
/// and how it reacts to selection, dragging, placing and deletion. Fields: "look" (the picture's object), "sprite".
class AMapItem : public Component, public IMapObj {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    /// Takes the item's look, measures and the answer to a tap outside build mode from its configuration.
    void Setup(const MapItemInfo& info);
    void Init(int sortingOrder);
    void Select() override;
    void SelectDrag() override;
    void CancelSelect() override;
    Ref<Component> selectOwner() override { return this; }
    virtual void OnDeleteBttClick() = 0;
    virtual void OnReverseBttClick() = 0;
    virtual MapTileType layerType() const = 0;
    /// Shows the item at `newPos` without storing it there.
    void MoveTo(Cell newPos);
    /// The node at `cell` of the item's layer in the island shown.
    GridNode GetData(Cell cell) const;
    void OnBeginDrag();
    /// Puts the dragged item down: stored at its new cell when it fits there, else back where it was lifted.
    void OnEndDrag();
    void PutDown();
    void Delete();
    void DragUp();
    void Birth();
    /// Every cell of the rectangle from `mainPos` has ground and is free on the item's layer, or is its own.
    bool CanUseAtPos(Cell mainPos) const;
    void ShowMirrored(bool mirrored);
    /// Of an item with several pictures, the one that its node's random number picks; once, as it is first placed.
    void ShowVariant(int rIndex);
    /// Where the picture stands on the item's cells when it is not lifted.
    Vec3 lookRest() const { return lookRest_; }

    Cell size{1, 1};
    int cost = 0;
    bool useGold = true;
    bool feature = false;
    int lv = 0;
    Cell pos;
    Cell oldPos;
    std::string itemName;
    bool isDownLayer = false;
    bool isReverse = false;
    Ref<Object> look;
    Ref<Sprite> sprite;
    const MapItemInfo* info = nullptr;

protected:
    MapItemRenderer& Renderer() const;
    /// Fills the item's rectangle from `mainPos` on its layer, or clears it.
    virtual void StoreAt(Cell mainPos) const = 0;
    virtual void EraseAt(Cell mainPos) const = 0;

private:
    /// Gives the item the component named in its configuration that answers a tap outside build mode.
    void AddTapAnswer(const std::string& component);
    void ShowPicture(Picture picture);

    Ref<AItemAniHandler> _aniHandler;
    bool _variantShown = false;
    Vec3 lookRest_{0};
};

/// A building: its mirror is stored in its nodes, and its removal is reported.
class MapBuilding final : public AMapItem {
public:
    void OnDeleteBttClick() override;
    void OnReverseBttClick() override;
    MapTileType layerType() const override { return MapTileType::Building; }

private:
    void StoreAt(Cell mainPos) const override;
    void EraseAt(Cell mainPos) const override;
};

/// A plant: its layer keeps no mirror, so a mirror shows only until the layer is drawn anew.
class MapGrass final : public AMapItem {
public:
    void OnDeleteBttClick() override;
    void OnReverseBttClick() override;
    MapTileType layerType() const override { return MapTileType::Grass; }

private:
    void StoreAt(Cell mainPos) const override;
    void EraseAt(Cell mainPos) const override;
};

/// Whether an item's template is shown mirrored for the rest of the run: the bag's mirror button changes it.
bool TemplateIsReverse(const std::string& name);
void SetTemplateIsReverse(const std::string& name, bool value);

}  // namespace quintaro
