#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A price in coins as this player pays it: a VIP gets a fifth off.
int PriceForPlayer(int coins);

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
