// What the shop shows on arriving at the map: the daily bonus first, then the VIP offer and the novice or weekly pack.
#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "map/arrival_chain.h"
#include "map/maps_manager.h"
#include "shop/daily/daily_bonus.h"
#include "shop/offers/special_offer.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float VIPdelay = 0.5f;

/// The level at which the VIP offer last opened by itself in this run; a purchase runs the chain twice, and the offer
/// must not open again on the second pass.
struct VipOfferedAt {
    int level = 0;
};

ArrivalOutcome OfferDailyBonus(const ArrivalCall&, ArrivalNext) {
    if (!CheckFreeTurnReward()) return ArrivalOutcome::PassOn();
    // The claim popup takes the chain up again, from a place of its own: the VIP offer opens it too.
    DailyBonus::Open();
    return ArrivalOutcome::Opened();
}

ArrivalOutcome OfferVip(const ArrivalCall&, ArrivalNext next) {
    VipOfferedAt& offered = PerRun<VipOfferedAt>();
    const int level = getLastLevel();
    if (!getIsOpenNewLevel() || level != Vals::Inst()._VIPStartLevel || offered.level == level)
        return ArrivalOutcome::PassOn();
    offered.level = level;
    delayCall(MapsManager::_inst, VIPdelay, [next] { SpecialOfferManager::AutoStart(next); });
    return ArrivalOutcome::Opened();
}

/// The pack takes the chain up itself as it closes, also when opened from its button.
ArrivalOutcome OfferNoviceOrWeekly(const ArrivalCall&, ArrivalNext) {
    RunState& run = State();
    if (!run.isAlreadyShowNovice && CanShowNoviceActivity()) {
        run.isAlreadyShowNovice = true;
        Instantiate(Template("LevelRes/Offers/Novice"));
    } else if (!run.isAlreadyShowWeekly && CanShowWeeklyActivity()) {
        run.isAlreadyShowWeekly = true;
        Instantiate(Template("LevelRes/Offers/Weekly"));
    } else {
        return ArrivalOutcome::PassOn();
    }
    return ArrivalOutcome::Opened();
}

void ShowShopOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::ShowFirstDialogEnd, OfferDailyBonus);
    ArrivalChain::SetShow(ArrivalStep::TaskPopupShowEnd, OfferVip);
    ArrivalChain::SetShow(ArrivalStep::VIPPopupShowEnd, OfferNoviceOrWeekly);
}
REGISTER_STARTUP(ShowShopOnArrival);

}  // namespace
}  // namespace quintaro
