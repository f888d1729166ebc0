#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class ShopPack;
enum class GoldFlyType;

/// The screen that sells coins and boosters. The store grants the goods; all that follows here is show.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> Instance;

    /// Opens the shop, unless it is open.
    static void Open();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ui_btnBuy(const std::string& productName);
    void ui_btnCancel();

    /// Flies coins into the counter. With `addCoins` each is credited as it lands; without, they already were.
    void coGiftGoldFly(Vec3 startPos, GoldFlyType type, bool isDouble, bool addCoins);

private:
    static void OnBought(const std::string& product, bool isDouble);

    void RevealPacks();
    void RefreshOffers();
    void refreshGold();

    std::vector<Ref<ShopPack>> packs_;
    Ref<Text> gold;
    Ref<Object> goldImgTrans_shop;
    Ref<Object> top;
    Ref<Object> snowfield;

    /// Credited, but not yet landed in the counter.
    int coinsInFlight_ = 0;
    bool isEnd = false;
};

}  // namespace quintaro
