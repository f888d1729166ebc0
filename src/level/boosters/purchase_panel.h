#pragma once

#include "core/save/resource_types.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class CoinBar;
class ToolManager;

/// The popup that sells three boosters for coins, and a store pack to a player who is short of them.
/// The goods are granted together with the payment, and each panel sells once.
class GetMoreTool : public Component {
public:
    /// `button` is refilled after a purchase; it may be absent.
    static Ref<GetMoreTool> Open(M_Tool_Type kind, Ref<ToolManager> button);

    void Bind(Binder& bind) override;

private:
    void InitItemPark();
    void OfferPack();
    void OnBuyClick();
    void OnCloseClick();
    void OnItemPackIPABuy();
    void OnPackBought();
    void Leave();

    Ref<Object> m_transform;
    Ref<Image> itemImage_;
    Ref<Text> Text_Item;
    Ref<Text> m_Text_Discribe;
    Ref<Text> priceText_;
    Ref<Object> GoldImg_VIP;
    Ref<Object> m_IAPObj;
    Ref<Image> m_IAPImage;
    Ref<Text> m_IAPToolCount;
    Ref<Text> m_IAPGoldlCount;
    Ref<Text> m_PriceCount;
    Ref<CoinBar> coinBar_;

    M_Tool_Type m_toolType = M_Tool_Type::Hammer;
    Ref<ToolManager> m_toolManager;
    int m_GoldNeed = 0;
    bool isEnd = false;
    bool isIAPEnd = false;
};

}  // namespace quintaro
