#pragma once

#include "island/items/item_renderer.h"

namespace quintaro {

/// Owns one item layer: it repairs the layer when it starts, lets its renderer draw it, and while it is the active
/// tool places the chosen item where the player taps, or selects the item that stands there.
class AMapItemManager : public Component, public IMouseHandler {
public:
    void Bind(Binder& bind) override;
    void Start() override;

    void Init();
    virtual bool IsGrass() const = 0;
    virtual const GridData& data() const = 0;
    virtual void SetData(Cell mainPos, const std::string& itemName, Cell size, bool IsReverse) = 0;
    virtual void DeleteData(Cell mainPos, Cell size) = 0;
    MapTileType kind() const { return IsGrass() ? MapTileType::Grass : MapTileType::Building; }
    const MapItemInfo* GetPrefab(const std::string& name) const;

    /// The main cell of a tap at `p` for an item of `size`: the tapped cell is the middle, the lower of two middles.
    static Cell MainCellOf(Cell p, Cell size);
    void SetNode(Cell p, const MapItemInfo& prefab, bool selectOld, bool showTip);
    void OnSetBuild(Cell p, const MapItemInfo& prefab, bool selectOld, bool showTip);
    bool CanPutBuilding(Cell mainPos, Cell size) const;
    void ShowTips(Cell mainPos, Cell size);
    void HideTip();
    void EnableEdit(bool value);
    void SelectBuilding(Cell p);
    void SetDefaultBuiding();

    bool CanMoveCamera() override { return false; }
    void OnMouseBeginDrag(const PointerEvent&) override { _hasDrag = true; }
    void OnMouseClickUp(const PointerEvent& event) override;
    void OnMouseDrag(const PointerEvent& event) override;
    Ref<Component> handlerOwner() override { return this; }

    /// Raised after every `EnableEdit`.
    Signal<> onEditChangeEvent;
    const MapItemInfo* itemPre = nullptr;
    Ref<MapItemRenderer> itemRenderer;

    /// Where the guide puts the first house.
    static constexpr Cell kDefaultBuildingCell{29, 38};

private:
    void BeforeInit();
    void Tap(const PointerEvent& event);

    bool _hasDrag = false;
    bool _needEndEdit = false;
};

class MapBuildingManager final : public AMapItemManager {
public:
    bool IsGrass() const override { return false; }
    const GridData& data() const override;
    void SetData(Cell mainPos, const std::string& itemName, Cell size, bool IsReverse) override;
    void DeleteData(Cell mainPos, Cell size) override;
    /// A drag with a building chosen: keeps the camera's pointer and places one where it fits.
    void SetBuilding(Cell p, const MapItemInfo& prefab, bool selectOld, bool showTip);
    void SetDefaultBuiding();
};

class MapGrassManager final : public AMapItemManager {
public:
    bool IsGrass() const override { return true; }
    const GridData& data() const override;
    void SetData(Cell mainPos, const std::string& itemName, Cell size, bool IsReverse) override;
    void DeleteData(Cell mainPos, Cell size) override;
};

}  // namespace quintaro
