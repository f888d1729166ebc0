#pragma once

#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A price in coins as this player pays it: a VIP gets a fifth off.
int PriceForPlayer(int coins);

/// Starts a store purchase; `bought` runs after the goods were granted, if `owner` is still there.
void BuyInStore(Owner owner, std::string_view product, std::string_view scene, Callback bought);

/// The player's coins in the corner of a popup that sells something. It follows what the coin shop adds.
class CoinBar final : public Component {
public:
    void RefreshGold();
    void GoldMoveOut();
    void OpenShop();

    void Bind(Binder& bind) override;
    void Start() override;

private:
    void GoldMoveIn();
    Routine RefreshGoldLoop();

    Ref<Text> _text_gold;
    int GoldCountLast = -1;
};

}  // namespace quintaro
