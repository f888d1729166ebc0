#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {

class HeadInMap;

/// What sets one timed pack apart from another: its product, its locks and what it shows once bought.
struct PackTerms {
    const char* product;
    const char* buyLock;
    const char* closeLock;
    const char* tryBuyEvent;
    bool (*bought)();
    int (*secondsLeft)();
    /// The coins that fly into the top bar; the store has credited them already.
    int coins;
    void (HeadInMap::*removeButton)(float delay);
    /// Runs after the goods came, before they are shown.
    void (*extra)();
    std::vector<RewardClaimItemData> claims;
};

/// A timed store pack of the map, the novice or the weekly one: a countdown, a buy button and a close button. It opens
/// from the arrival chain or from its button on the top bar, and takes the chain up after the novice or weekly step
/// when it closes. The store grants the goods before it calls back; the pack then only shows them.
class PackOffer : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

protected:
    virtual const PackTerms& Terms() const = 0;
    /// Fills the pack's own labels and starts its own motion.
    virtual void Dress() {}
    /// Runs as the pack begins to close.
    virtual void OnClosing() {}

    Ref<Text> time;
    Ref<Object> m_transform;

private:
    Routine CountDown();
    void ClickBuyBtn();
    void ClickCloseBtn();
    void Close();
    static void OnBought(Ref<PackOffer> pack, const PackTerms& terms);

    bool closed_ = false;
};

}  // namespace quintaro
