#pragma once

#include <map>

#include "island/items/map_item.h"

namespace quintaro {

/// Turns one item layer into scene objects: one object an item, copied from the layer's template and dressed by the
/// item's configuration, standing on the centre of its rectangle, named after its main cell and mirrored by its main
/// node's sign.
class MapItemRenderer final : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(std::function<const GridData&()> dataProxy, bool isGrass);
    void RefreshAll();
    void ShowItemToPos(AMapItem& item, Cell nodePos, bool isfaceCamera);
    void SetItemAtPos(Ref<AMapItem> item, Cell nodePos);
    Ref<AMapItem> GetItem(Cell pos) const;
    void RemoveNode(Cell pos);
    void MoveNode(Cell oldPos, Cell newPos);
    const MapItemInfo* GetItemDesign(const std::string& name) const;
    /// A new item of `info` under the renderer, not yet placed.
    Ref<AMapItem> MakeItem(const MapItemInfo& info);
    int count() const { return static_cast<int>(_nowNodes.size()); }

    Template itemTemplate;
    int sortingOrder = 0;
    int GroundsortingOrder = -1;

private:
    const GridData& data() const { return _dataProxy(); }

    bool _isGrass = false;
    std::function<const GridData&()> _dataProxy;
    std::map<Cell, Ref<AMapItem>> _nowNodes;
};

}  // namespace quintaro
