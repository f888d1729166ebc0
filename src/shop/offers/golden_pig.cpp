// The golden pig's offer: the coins that the pig holds, bought out of it once a week.
#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "toolkit/fades.h"
#include "toolkit/popup_animator.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kBuyLockSeconds = 0.5f;
constexpr float kCloseLockSeconds = 1;
constexpr float kCloseSeconds = 0.9f;
constexpr float kButtonGoesSeconds = 0.5f;
constexpr float kClaimSeconds = 0.5f;

}  // namespace

/// Shows how full the pig is and, once it holds enough, sells what it holds. The store empties the pig into the coins
/// and marks it bought for the week before it calls back; the popup then shows the coins that were in it.
class GetGoldenPig : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("m_transform", m_transform);
        bind.Field("pig", pig);
        bind.Field("coinNum", coinNum);
        bind.Field("introduction", introduction);
        bind.Field("buyBtn", buyBtn);
        bind.Field("cannotBuyBtn", cannotBuyBtn);
        bind.Field("buyText", buyText);
        bind.Field("cannotBuyText", cannotBuyText);
        bind.Field("closeBtn", closeBtn);
        bind.Action("buy", &GetGoldenPig::ClickBuyBtn);
        bind.Action("close", &GetGoldenPig::ClickCloseBtn);
    }

    // Reads the pig once, when the popup opens. Two thresholds matter: goldenPigBuyAmount opens
    // the sale and goldenPigTotalAmount makes the pig full.
    void Start() override {
        const Vals& vals = Vals::Inst();
        const int coins = GetGoldenPigCoinNum();
        // Both buttons carry the price, since which of them stays is decided only further down.
        for (const Ref<Text> price : {buyText, cannotBuyText}) {
            price->SetText(Words(LanguageText::DynamicPrice_offline));
            price->SetText(GetConsumePriceByID(LF_IAP_Products::consumes_piggy));
        }
        coinNum->SetText(fmt::format("{}/{}", coins, vals.goldenPigTotalAmount));
        // The bar is looked up by name beside the number and may be missing, in which case only
        // the number shows. A pig with 150 of 500 coins fills it to 0.3. The divisor is held at 1
        // or more against a total of zero, and the clamp covers a pig above its total.
        if (const Ref<Object> bar = coinNum->object()->parent()->Find("Fill"))
            bar->Get<Image>()->fillAmount =
                std::clamp(static_cast<float>(coins) / std::max(vals.goldenPigTotalAmount, 1), 0.0f, 1.0f);
        const bool full = coins >= vals.goldenPigTotalAmount;
        // Each branch hides one of the two buttons. With thresholds of 300 and 500, a pig of 200
        // cannot be bought and names 300 as the goal, one of 350 is on sale, and one of 500 is on
        // sale with the look and words of a full pig.
        if (coins < vals.goldenPigBuyAmount) {
            pig->Play("kongzhu_daiji", true);
            buyBtn->SetActive(false);
            introduction->SetText(fmt::format(
                "{} {}", Words("goldPig_goal"),
                LanguageUtil::ReplaceParam(Words("goldPig_goal2"), "value", std::to_string(vals.goldenPigBuyAmount))));
        } else {
            pig->Play(full ? "manzhu_daiji" : "kongzhu_daiji", true);
            cannotBuyBtn->SetActive(false);
            introduction->SetText(Words(full ? "goldPig_openTip_full" : "goldPig_openTip"));
        }
        UIMovement::UI_MoveIn(m_transform);
    }

private:
    void ClickBuyBtn() {
        // closed_ is tested first, so a tap on a leaving popup does not reach the time lock.
        if (closed_ || Common_Expand::isTimeLock("goldenpiggybuyclicked", kBuyLockSeconds)) return;
        // A pig bought this week is empty: the button must not sell it again while the popup is still up.
        if (IsAlreadyBuyGoldenPigWeekly() || GetGoldenPigCoinNum() < Vals::Inst().goldenPigBuyAmount) return;
        PlayClick();
        // Copied before the purchase, because the pig is already empty when the store calls back
        // and a later reading would lose the amount to show.
        const int coins = GetGoldenPigCoinNum();
        Facade().iapBuy(LF_IAP_Products::consumes_piggy, "MainScene",
                        [popup = Ref<GetGoldenPig>(this), coins] { OnBought(popup, coins); });
        // Counts attempts: it is sent without waiting for the store's answer.
        Facade().umengEvent_Count(M_Functions::Event_Count_Click_Buy_piggy);
    }

    // Static and given a Ref, so the claim is shown even if the popup went away during the
    // purchase.
    static void OnBought(Ref<GetGoldenPig> popup, int coins) {
        if (popup) popup->buyBtn->SetActive(false);
        const RewardClaimItemData shown{RewardClaimItemType::Gold, coins, Aux_CorvaneAndroid::BonusID_Gold_IAP};
        RewardClaimPopup::Create()->Init(
            {shown},
            [popup, coins](const RewardClaimPopup::Rewards&) {
                // This runs only when the claim popup calls back, so the scene, the offer and the
                // top bar are each checked again. The pig's button is removed only on the map.
                if (Scenes::Current() == Config::Scenes_MapChange && HeadInMap::Instance)
                    HeadInMap::Instance->DestroyGoldenPigBtn(kButtonGoesSeconds);
                if (popup) popup->Close();
                if (HeadInMap::Instance) {
                    // Uses the amount copied at the tap, which is what the pig held before the
                    // sale.
                    HeadInMap::Instance->AddGoldFly(coins, ResourceItemType::IAP, Aux_CorvaneAndroid::BonusID_Gold_IAP,
                                                    nullptr, false);
                }
            },
            kClaimSeconds);
    }

    void ClickCloseBtn() {
        // Has a lock key of its own, apart from the buy button's.
        if (closed_ || Common_Expand::isTimeLock("pigClickClose", kCloseLockSeconds)) return;
        PlayClick();
        Close();
    }

    void Close() {
        // Both the close button and the end of the claim lead here. The first starts the way out,
        // and the second finds closed_ set and leaves it undisturbed.
        if (std::exchange(closed_, true)) return;
        // The pig fades over the same 0.9 seconds as the panel's way out, so the two end together.
        tween::Fade(pig, 0, kCloseSeconds);
        UIMovement::UI_MoveOut(object()->Child("Scaler/Scaler"), true, kCloseSeconds);
    }

    Ref<Object> m_transform;
    Ref<Skeleton> pig;
    Ref<Text> coinNum, introduction;
    Ref<Object> buyBtn, cannotBuyBtn;
    Ref<Text> buyText, cannotBuyText;
    Ref<Object> closeBtn;
    bool closed_ = false;
};
REGISTER_COMPONENT(GetGoldenPig);

}  // namespace quintaro
