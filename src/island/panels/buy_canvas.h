#pragma once

#include "core/island/grid_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "island/panels/float_canvas.h"
#include "island/panels/hold_button.h"

namespace quintaro {

/// Offers more of an island item of which none is left: the amount, the price in coins, and on "buy" the items in
/// the bag, unlocked and saved, and the item handed back to its button as the brush.
class MapItemBuyCanvas final : public AFloatCanvas {
public:
    static inline Ref<MapItemBuyCanvas> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    static void Open(const std::string& itemName, MapTileType tileType, Callback onFinishBuy);
    void Show(const std::string& itemName, MapTileType tileType, Callback onFinishBuy);
    void AddCount();
    void MinusCount();
    void BuyBttClick();
    void RefreshCountAndCost();
    void UpdateTextColor();
    int count() const { return _count; }
    int allCost() const { return _allCost; }

    Ref<ContinueClickBtt> plusHold, minusHold;
    Ref<Image> icon;
    Ref<Text> aliasTxt, sizeTxt, typeTxt, countTxt, goldCostTxt;
    Colour costValidColor{1, 1, 1, 1};
    Colour costInValidColor{1, 0.35f, 0.35f, 1};
    float iconAniDelay = 0.5f;

private:
    std::string _itemName;
    MapTileType _tileType = MapTileType::Null;
    Callback _onFinishBuy;
    int _cost = 0;
    int _allCost = 0;
    int _count = 1;
    bool _paying = false;
};

}  // namespace quintaro
