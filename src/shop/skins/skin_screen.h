#pragma once

#include <map>
#include <vector>

#include "core/skins/skin_config.h"
#include "engine/base/signal.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/view/carousel.h"

namespace quintaro {

class Particles;
class SkinManager;

/// What the skin screen tells the rooms above it. Got with `PerRun`; nobody has to listen.
struct SkinScreenSignals {
    /// The screen has begun to close: whatever shows the characters dresses them anew.
    Signal<> closed;
};

/// A role in the screen's carousel: its figure in the skin it wears, or its lock while the role is still closed.
class RoleSkinIconItem final : public CarouselItem {
public:
    void Bind(Binder& bind) override;
    void OnStart() override;
    void SetSelectState(bool centred) override { m_bCenter = centred; }
    void UpdateCenterUI() override;
    void CenterAnimOff() override;

    void Init(RoleType role, const RoleSkinInfo* skin, Ref<SkinManager> screen);
    void _initCurUIInfo();
    void SetRoleSkinInfo(const RoleSkinInfo* skin) { curSkinInfo = skin; }
    /// The celebration of a skin that has just come: ribbons over the item and a dance.
    void ChangeUiAni();
    /// Makes the item's skin the screen's current one and refreshes the other items, this one keeping its look.
    void OnTryClick();

    Ref<Skeleton> m_NormalAni;
    Ref<Image> lockImg;
    Ref<Object> m_NormalPartObj, m_GreyPartObj, m_LockPartObj;
    bool isLock = false;
    RoleType curRoleType = RoleType::Null;
    const RoleSkinInfo* curSkinInfo = nullptr;
    bool m_bCenter = false;
    bool bRefreshUIInfo = true;

private:
    Ref<SkinManager> m_SkinManager;
    Ref<Button> uButton;
};

/// A tile of the grid of the current role's skins: available to wear, or offered for its price.
class RoleSkin final : public Component {
public:
    void Bind(Binder& bind) override;
    void InitSkin(Ref<SkinManager> screen, RoleType role, const RoleSkinInfo* skin);
    void OnWearSkinButtonClick();

    const RoleSkinInfo* skin() const { return m_CurRoleInfo; }
    bool hasSkin = false;

private:
    Ref<Image> skinBg, skinImg;
    Ref<Object> lockObj, rareMark;
    RoleType m_curRoleType = RoleType::Null;
    const RoleSkinInfo* m_CurRoleInfo = nullptr;
    Ref<SkinManager> m_skinMgr;
};

/// A skin of a map theme: worn, available, or for sale.
class MapSkinIconItem final : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(MapType map, const MapSkinInfo* skin, Ref<SkinManager> screen);
    void _initCurUIInfo();
    void OnBuyButtonClick();
    void OnWearButtonClick();

private:
    Ref<Image> m_NormalImg, m_GreyImg, m_LockImg;
    Ref<Object> m_NormalPartObj, m_GreyPartObj, m_LockPartObj;
    Ref<Text> m_SalePrice;
    MapType curMapType = MapType::Null;
    const MapSkinInfo* curSkinInfo = nullptr;
    Ref<SkinManager> m_SkinManager;
};

/// The wardrobe: the six roles in a carousel, the skins of the centred one in a grid, tried on by a tap, worn when
/// available and otherwise offered for coins. Worn and owned skins are saved at once.
class SkinManager final : public Component {
public:
    enum class TabType { Role };
    /// The figures of the roles beside the centred one stand this small.
    static constexpr float kSideFigureScale = 0.52f;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void Init();
    void UpdateInfo();
    void UpdateBottomRole();
    /// Fills the carousel with the current role's skins in place of the roles.
    void UpdateBottomInfo();
    void UpdateSkillInfo();
    void SetRoleSkin();
    void DeleteRoleSkin();
    void InitRoleSkin();
    void UpdateOtherItem();
    void UpdateSkillTips();

    void SetCurSkinInfo(const RoleSkinInfo* skin);
    void SetRoleSkinIconItemInfo();
    void ChangeBuyButtonState(bool show, const RoleSkinInfo* skin);
    void OnBuyButtonClick();
    void OnWearCurRoleSkin();

    void ChangeSkinAni(const std::string& skinName);
    void ChangeOtherSkinsAni();
    /// Shows a skin on the centred figure in its second idle.
    void TryAni(const std::string& skinName);
    void BuyAni();
    static void PlayVoice(RoleType role);
    void PlayEffect();

    void OnArrowLeftClick();
    void OnArrowRightClick();
    void CloseButtonClick();

    RoleType currentRole() const { return m_curRoleType; }
    const RoleSkinInfo* currentSkin() const { return m_CurRoleInfo; }
    Ref<RoleSkinIconItem> ItemOf(RoleType role) const;
    Ref<Carousel> carousel() const { return m_ScrollView; }

    // What the items and tiles share.
    Ref<Object> m_Frame;
    Ref<Object> m_BuyButton;
    Ref<Object> m_stage;
    Ref<Particles> pifuEffect;
    std::vector<Picture> unlockSprites;
    std::vector<Picture> itemBg;
    TabType curTabType = TabType::Role;
    SkinRarity curSelectSkinRarity = SkinRarity::All;
    std::vector<Ref<RoleSkinIconItem>> alreadyGernerateRoleSkinItemList;
    std::vector<Ref<MapSkinIconItem>> alreadyGernerateMapSkinItemList;
    RoleType m_curRoleType = RoleType::Null;
    const RoleSkinInfo* m_CurRoleInfo = nullptr;
    /// The figure of the centred role: the one that celebrates and tries skins on.
    Ref<Skeleton> m_RoleSkeletonAni;

private:
    Ref<RoleSkinIconItem> MakeItem(RoleType role, const RoleSkinInfo* skin);
    /// The role's skin of that name as the screen lists it, the last that bears it; null when none does.
    const RoleSkinInfo* WornSkinOf(RoleType role) const;
    void Step(int by);

    Ref<Object> topScaler, m_Scaler;
    Ref<Object> m_BtnClose, m_BtnArrowLeft, m_BtnArrowRight;
    Ref<Object> m_RoleUI;
    Ref<Text> m_TipText;
    Template m_RoleIconItem, roleSkinObj;
    Ref<Object> m_RoleContentTran;
    Ref<Object> m_ButtomRole;
    Ref<Image> m_OrignSpr, m_FinalSpr, m_Arrow;
    Ref<Object> skinContent;
    std::vector<Picture> m_IconList;
    Ref<Text> m_BuyText;
    Ref<Carousel> m_ScrollView;
    Ref<Image> m_WenHao;
    bool bFirstInUI = true;
    std::map<RoleType, Ref<RoleSkinIconItem>> roleTypeDic;
    int m_curMapIndx = 0;
    Ref<Text> BuyText;
    Vec3 buyTextOriPos;
    const RoleSkinInfo* tempClickInfo = nullptr;
    int validItemCount = 0;
    bool closing_ = false;
};

}  // namespace quintaro
