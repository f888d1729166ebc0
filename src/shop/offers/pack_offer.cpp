/*
 * Runs the course that the timed packs share, from opening to closing, while Terms() and the
 * virtual hooks supply what differs. A purchase goes through ClickBuyBtn to the store and comes
 * back in OnBought, which shows the goods and closes the pack afterwards. The countdown's end, the
 * close button and the claim popup all meet in Close, where closed_ lets only the first through.
 */
#include "shop/offers/pack_offer.h"

#include "core/tuning/config.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "map/arrival_chain.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"
#include "toolkit/time_left.h"

namespace quintaro {
namespace {

constexpr float kBuyLockSeconds = 0.5f;
constexpr float kCloseLockSeconds = 1;
constexpr float kButtonGoesSeconds = 0.5f;
constexpr float kClaimSeconds = 0.5f;

}  // namespace

void PackOffer::Bind(Binder& bind) {
    bind.Field("time", time);
    bind.Field("m_transform", m_transform);
    bind.Action("buy", &PackOffer::ClickBuyBtn);
    bind.Action("close", &PackOffer::ClickCloseBtn);
}

void PackOffer::Start() {
    UIMovement::UI_MoveIn(m_transform);
    StartRoutine(CountDown());
    Dress();
}

Routine PackOffer::CountDown() {
    co_await ShowTimeLeft(time, Terms().secondsLeft);
    // Called directly, so the close button's time lock cannot hold up a pack whose time has run
    // out.
    Close();
}

void PackOffer::ClickBuyBtn() {
    const PackTerms& terms = Terms();
    if (closed_ || Common_Expand::isTimeLock(terms.buyLock, kBuyLockSeconds) || terms.bought()) return;
    PlayClick();
    Facade().iapBuy(terms.product, "MainScene", [pack = Ref<PackOffer>(this), &terms] { OnBought(pack, terms); });
    Facade().umengEvent_Count(terms.tryBuyEvent);
}

// The terms are the pack kind's own constants, so they outlive the popup.
void PackOffer::OnBought(Ref<PackOffer> pack, const PackTerms& terms) {
    // The popup may be gone by now, so only the terms are used until the claim popup ends.
    if (Scenes::Current() == Config::Scenes_MapChange && HeadInMap::Instance) {
        HeadInMap::Instance->AddGoldFly(terms.coins, ResourceItemType::IAP, Aux_CorvaneAndroid::BonusID_Gold_IAP,
                                        nullptr, false);
        ((*HeadInMap::Instance).*terms.removeButton)(kButtonGoesSeconds);
    } else {
        Facade().umengBonus_Gold(Aux_CorvaneAndroid::BonusID_Gold_IAP, terms.coins);
    }
    terms.extra();
    RewardClaimPopup::Create()->Init(
        terms.claims,
        [pack](const RewardClaimPopup::Rewards&) {
            if (pack) pack->Close();
        },
        kClaimSeconds);
}

void PackOffer::ClickCloseBtn() {
    if (closed_ || Common_Expand::isTimeLock(Terms().closeLock, kCloseLockSeconds)) return;
    PlayClick();
    Close();
}

void PackOffer::Close() {
    if (std::exchange(closed_, true)) return;
    OnClosing();
    // Ends the countdown, which would otherwise run on while the pack moves out.
    StopAllRoutines();
    UIMovement::UI_MoveOut(object()->Child("Scaler/Scaler"), true, UIMovement::kPopupCloseSeconds);
    ArrivalChain::ContinuationAt(ArrivalStep::NoviceOrWeeklyShowEnd)({});
}

}  // namespace quintaro
