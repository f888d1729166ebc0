// The summer skin sale: one skin in a variant for every character, sold in the store for a week.
#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/skins/skin_config.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/time_locks.h"
#include "engine/base/enum_names.h"
#include "engine/engine.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "toolkit/popup_animator.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"
#include "toolkit/time_left.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kBuyLockSeconds = 0.5f;
constexpr float kCloseLockSeconds = 1;
constexpr float kFigureFadeSeconds = 1;
constexpr float kSwitchEffectSeconds = 0.35f;
constexpr float kClaimSeconds = 0.5f;
const Vec3 kSwitchEffectPlace{-150, 100, 0};
constexpr int kStoreId = Aux_CorvaneAndroid::BonusID_Gold_IAP;
constexpr int kSkinId = 7;

}  // namespace

/// Shows the characters one at a time in the sale skin, each with a buy button or the mark that it is owned. The store
/// grants the skin and its boosters before it calls back; the popup then shows them.
class Popup_SkinSale : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("m_kSkinName", m_kSkinName);
        bind.Field("time", time);
        bind.Field("priceOld", priceOld);
        bind.Field("priceNew", priceNew);
        bind.Field("btnPrice", btnPrice);
        bind.Field("m_transform", m_transform);
        bind.Field("m_RoleSkeletonAni", m_RoleSkeletonAni);
        bind.Field("m_AlreadyBuyFlagObj", m_AlreadyBuyFlagObj);
        bind.Field("BuyButtonObj", BuyButtonObj);
        bind.Field("m_Dots", m_Dots);
        bind.Field("m_SelectDots", m_SelectDots);
        bind.Action("left", &Popup_SkinSale::ClickLeftArrowBtn);
        bind.Action("right", &Popup_SkinSale::ClickRightArrowBtn);
        bind.Action("buy", &Popup_SkinSale::ClickBuyBtn);
        bind.Action("close", &Popup_SkinSale::ClickCloseBtn);
    }

    void Start() override {
        // m_kSkinName comes from Bind and must be set before this. The list is read once, and the
        // index refers to it from then on.
        m_kCurRoleSkinInfoList = Skin_Config::Inst().GetRoleSkinBySkinName(m_kSkinName);
        m_kCurSkinIndex = 0;
        UpdateCenterAni();
        UIMovement::UI_MoveIn(m_transform);
        // On opening, the effect waits 0.35 seconds; Step plays the same one at once.
        delayCall(this, kSwitchEffectSeconds, [] { PoolMaster::SpawnItem(PoolType::fx_qiehuan, kSwitchEffectPlace); });
        m_RoleSkeletonAni->Play("XH2", true);
        StartRoutine(TimerCount());
        // These words remain only where no price follows: with an empty list priceNew keeps them.
        priceNew->SetText(Words(LanguageText::DynamicPrice_offline));
        priceOld->SetText(Words(LanguageText::DynamicPrice_offline));
        // The old price is looked up as that of another product, not worked out from the new one.
        priceOld->SetText(GetConsumePriceByID(LF_IAP_Products::consumes_itempack3));
        // The first variant's price stands for the whole sale. Step does not set these labels
        // again, so the variants' products are expected to share one price.
        if (!m_kCurRoleSkinInfoList.empty()) {
            const std::string price = GetConsumePriceByID(m_kCurRoleSkinInfoList.front()->m_IPAProductID);
            btnPrice->SetText(price);
            priceNew->SetText(price);
        }
        UpdateOtherInfo();
    }

private:
    // False for an empty list, since index 0 is not below 0. The signed size lets a negative index
    // compare correctly.
    bool InRange(int index) const { return index >= 0 && index < std::ssize(m_kCurRoleSkinInfoList); }

    void UpdateCenterAni() {
        if (!InRange(m_kCurSkinIndex)) return;
        const RoleSkinInfo& variant = *m_kCurRoleSkinInfoList[m_kCurSkinIndex];
        curRoleType = variant.m_RoleType;
        // The figure's data is changed before the skin and the motion are chosen, because both are
        // then picked by name for the new role.
        m_RoleSkeletonAni->SetData({RoleSkeleton(curRoleType)});
        m_RoleSkeletonAni->SetSkin(m_kSkinName);
        m_RoleSkeletonAni->Play("XH2", true);
        _refreshButtonState();
    }

    // Reads the ownership afresh at each call, so it serves both a step to another variant and a
    // purchase that has just come through. One of the mark and the buy button is on, not both.
    void _refreshButtonState() {
        if (!InRange(m_kCurSkinIndex)) return;
        const RoleSkinInfo& variant = *m_kCurRoleSkinInfoList[m_kCurSkinIndex];
        const bool owned = GetPlayerOwnSkin(variant.m_RoleType, variant.m_SkinName);
        m_AlreadyBuyFlagObj->SetActive(owned);
        BuyButtonObj->SetActive(!owned);
    }

    // The dots are a list of their own and may be fewer than the variants. With five dots, the
    // sixth variant (index 5) leaves the marker where it was.
    void UpdateOtherInfo() {
        if (!InRange(m_kCurSkinIndex) || m_kCurSkinIndex >= std::ssize(m_Dots)) return;
        // One marker is handed from dot to dot; zeroing its local position puts it on its new
        // parent.
        m_SelectDots->SetParent(m_Dots[m_kCurSkinIndex], Keep::Local);
        m_SelectDots->SetLocalPosition(Vec3(0));
    }

    void Step(int by) {
        PlayClick();
        PoolMaster::SpawnItem(PoolType::fx_qiehuan, kSwitchEffectPlace);
        const int count = static_cast<int>(std::ssize(m_kCurRoleSkinInfoList));
        // Also keeps the remainder below from dividing by zero. The click and the effect have
        // already played by then.
        if (count == 0) return;
        // In C++ a remainder keeps the sign, so count is added before the second one. With four
        // variants, a step left from 0 gives -1, then 3; a step right from 3 gives 0, then 4, then
        // 0.
        m_kCurSkinIndex = ((m_kCurSkinIndex + by) % count + count) % count;
        UpdateCenterAni();
        UpdateOtherInfo();
    }
    void ClickLeftArrowBtn() { Step(-1); }
    void ClickRightArrowBtn() { Step(1); }

    void ClickBuyBtn() {
        if (closed_ || Common_Expand::isTimeLock("SkinSaleBuyButtonClick", kBuyLockSeconds)) return;
        if (!InRange(m_kCurSkinIndex)) return;
        const RoleSkinInfo& variant = *m_kCurRoleSkinInfoList[m_kCurSkinIndex];
        PlayClick();
        // The picture is taken at the press, because by the time the store answers the popup may
        // show another variant or be gone.
        Facade().iapBuy(
            variant.m_IPAProductID, "MainScene",
            [popup = Ref<Popup_SkinSale>(this), picture = variant.m_NormalImg] { OnBought(popup, picture); });
        Facade().umengEvent_Count(M_Functions::Event_Count_Click_Buy_SkinPack);
        Facade().GAEvent(fmt::format("{}:{}:{}", M_Functions::Event_Count_Click_Buy_SkinPack,
                                     EnumName(variant.m_RoleType), m_kSkinName));
    }

    // Static, so that the goods are shown even if the popup has closed in the meantime. The
    // refresh concerns the variant on show now, which need not be the one just bought.
    static void OnBought(Ref<Popup_SkinSale> popup, Picture picture) {
        if (popup) popup->_refreshButtonState();
        // The empty callback means that the sale stays open after the claim, and another variant
        // can be bought.
        RewardClaimPopup::Create()->Init({{RewardClaimItemType::Lollipop, 1, kStoreId},
                                          {RewardClaimItemType::Rocket, 1, kStoreId},
                                          {RewardClaimItemType::FlyingSaucer, 1, kStoreId},
                                          {RewardClaimItemType::RoleSkin, 1, kSkinId, picture}},
                                         {}, kClaimSeconds);
    }

    Routine TimerCount() {
        co_await ShowTimeLeft(time, GetSkinSaleLeftTimeInSeconds_Summer);
        // The end of the sale takes the same way as the button, so closed_ keeps it from closing
        // the popup a second time.
        ClickCloseBtn();
    }

    void ClickCloseBtn() {
        if (closed_ || Common_Expand::isTimeLock("SkinSaleUIClose", kCloseLockSeconds)) return;
        // Set only after the lock has let the press through; from here on ClickBuyBtn refuses as
        // well, while the panel is still moving out.
        closed_ = true;
        // The figure gets a fade of its own beside the panel's movement.
        tween::Fade(m_RoleSkeletonAni, 0, kFigureFadeSeconds);
        UIMovement::UI_MoveOut(object()->Child("Scaler/Scaler"), true, UIMovement::kPopupCloseSeconds);
    }

    std::string m_kSkinName;
    Ref<Text> time, priceOld, priceNew, btnPrice;
    Ref<Object> m_transform;
    Ref<Skeleton> m_RoleSkeletonAni;
    Ref<Object> m_AlreadyBuyFlagObj, BuyButtonObj;
    std::vector<Ref<Object>> m_Dots;
    Ref<Object> m_SelectDots;
    RoleType curRoleType = RoleType::Null;
    // Plain pointers to entries the popup does not own. Their order decides which dot belongs to
    // which variant.
    std::vector<const RoleSkinInfo*> m_kCurRoleSkinInfoList;
    int m_kCurSkinIndex = 0;
    bool closed_ = false;
};
REGISTER_COMPONENT(Popup_SkinSale);

}  // namespace quintaro
