// The parts of the wardrobe: a role in the carousel, a tile of the grid and a map theme's skin.
#include "core/effects/pool_master.h"
#include "core/save/coins.h"
#include "core/save/skins.h"
#include "engine/base/enum_names.h"
#include "engine/engine.h"
#include "map/map_panels.h"
#include "map/maps_manager.h"
#include "shop/skins/skin_screen.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {

REGISTER_COMPONENT(RoleSkinIconItem);
REGISTER_COMPONENT(RoleSkin);
REGISTER_COMPONENT(MapSkinIconItem);

namespace {

using namespace M_GameData;

constexpr float kSideSeconds = 0.2f;
constexpr float kCelebrationDelay = 0.02f;
constexpr float kCelebrationHeight = 250;

}  // namespace

// A role in the carousel.

void RoleSkinIconItem::Bind(Binder& bind) {
    bind.Field("m_NormalAni", m_NormalAni);
    bind.Field("lockImg", lockImg);
    bind.Field("m_NormalPartObj", m_NormalPartObj);
    bind.Field("m_GreyPartObj", m_GreyPartObj);
    bind.Field("m_LockPartObj", m_LockPartObj);
    bind.Field("uButton", uButton);
}

void RoleSkinIconItem::OnStart() {
    // m_bCenter is read at the press, not when connecting, so the answer follows the carousel as
    // it turns.
    uButton->onClick.Connect(this, [this] {
        if (!m_bCenter) OnClickUGUIButton();
    });
}

// The skin may be null; the figure is then drawn without WearSkin.
void RoleSkinIconItem::Init(RoleType role, const RoleSkinInfo* skin, Ref<SkinManager> screen) {
    curRoleType = role;
    curSkinInfo = skin;
    m_SkinManager = screen;
    _initCurUIInfo();
}

void RoleSkinIconItem::_initCurUIInfo() {
    // While OnTryClick holds the flag down, Init still stores its values, but the figure, its lock
    // and its motion stay as they are.
    if (!bRefreshUIInfo) return;
    isLock = !Skin_Config::Inst().IsRoleOpen(curRoleType);
    m_LockPartObj->SetActive(isLock);
    m_NormalPartObj->SetActive(!isLock);
    const auto index = static_cast<size_t>(curRoleType);
    // The pictures are indexed by the role's number: with four of them, roles 0 to 3 pass. A role
    // beyond the list is logged and keeps its former figure and picture.
    if (index < m_SkinManager->unlockSprites.size()) {
        m_NormalAni->SetData({RoleSkeleton(curRoleType)});
        lockImg->picture = m_SkinManager->unlockSprites[index];
    } else {
        Log::Error("不存在的RoleType {}", EnumName(curRoleType));
    }
    // Drops what is playing or queued, such as the loop that ChangeUiAni queues, before the skin
    // and the motion are set anew.
    m_NormalAni->ClearTracks();
    if (curSkinInfo) WearSkin(*m_NormalAni, curSkinInfo->m_SkinName);
    m_NormalAni->Play("UI_XH", true);
}

void RoleSkinIconItem::UpdateCenterUI() {
    // The skin and the role go to the screen first, because the screen's calls below are given
    // neither and have to find them there.
    m_SkinManager->SetCurSkinInfo(curSkinInfo);
    m_SkinManager->m_curRoleType = curRoleType;
    _initCurUIInfo();
    m_SkinManager->OnWearCurRoleSkin();
    m_SkinManager->UpdateSkillInfo();
    // A locked role comes to the centre without voice or effect.
    if (!isLock) {
        SkinManager::PlayVoice(curRoleType);
        m_SkinManager->PlayEffect();
    }
    // The stage belongs to the screen and is shared by the roles, so an item that is not in the
    // centre leaves it alone.
    if (m_bCenter) m_SkinManager->m_stage->SetActive(!isLock);
}

// The shared stage goes off even for a locked role. An open one also returns to its idle loop and
// shrinks to the side scale within 0.2 seconds.
void RoleSkinIconItem::CenterAnimOff() {
    m_SkinManager->m_stage->SetActive(false);
    if (isLock) return;
    m_NormalAni->ClearTracks();
    if (curSkinInfo) WearSkin(*m_NormalAni, curSkinInfo->m_SkinName);
    m_NormalAni->Play("UI_XH", true);
    tween::Scale(m_NormalAni->object(), SkinManager::kSideFigureScale, kSideSeconds);
}

void RoleSkinIconItem::ChangeUiAni() {
    delayCall(this, kCelebrationDelay, [this] {
        PoolMaster::SpawnItem(PoolType::fx_pifu_caidai01, object()->position() + Vec3(0, kCelebrationHeight, 0));
        m_NormalAni->Play("UI2_UI");
        // Queued and not played, so that it follows the first motion instead of cutting it off;
        // this one loops.
        m_NormalAni->Queue("UI", true);
    });
}

void RoleSkinIconItem::OnTryClick() {
    m_SkinManager->SetCurSkinInfo(curSkinInfo);
    // Keeps this item from redrawing itself while the screen brings the others up to date.
    // UpdateOtherItem must be done with this item when it returns, as the flag goes up again right
    // after it.
    bRefreshUIInfo = false;
    m_SkinManager->UpdateOtherItem();
    bRefreshUIInfo = true;
}

// A tile of the grid.

void RoleSkin::Bind(Binder& bind) {
    bind.Field("skinBg", skinBg);
    bind.Field("skinImg", skinImg);
    bind.Field("lockObj", lockObj);
    bind.Field("rareMark", rareMark);
    bind.Action("wear", &RoleSkin::OnWearSkinButtonClick);
}

void RoleSkin::InitSkin(Ref<SkinManager> screen, RoleType role, const RoleSkinInfo* skin) {
    m_skinMgr = screen;
    m_curRoleType = role;
    m_CurRoleInfo = skin;
    // A skin priced at 0 counts as owned even without an entry in the save.
    hasSkin = GetPlayerOwnSkin(role, skin->m_SkinName) || skin->m_SalePrice == 0;
    const auto& backgrounds = screen->itemBg;
    // Background 0 is for a skin still to be had, 1 for an owned one. With fewer than two the tile
    // keeps the picture it has.
    if (backgrounds.size() > 1) skinBg->picture = backgrounds[hasSkin ? 1 : 0];
    lockObj->SetActive(!hasSkin);
    skinImg->picture = skin->m_NormalImg;
    rareMark->SetActive(skin->rarity == SkinRarity::Rare);
}

// An owned skin is put on and saved; one not owned is only tried on and gets the buy button. The
// figure changes in both cases.
void RoleSkin::OnWearSkinButtonClick() {
    PlayClick();
    SkinManager& screen = *m_skinMgr;
    // A skin that is not owned cannot be tried while its role is closed, so the buy button does
    // not come up for it here.
    if (!hasSkin && !Skin_Config::Inst().IsRoleOpen(m_curRoleType)) return;
    screen.m_CurRoleInfo = m_CurRoleInfo;
    // The frame and the buy button exist once on the screen and are moved to the tapped tile.
    const auto onTile = [this](Ref<Object> part) {
        part->SetParent(object(), Keep::Local);
        part->SetLocalPosition(Vec3(0));
    };
    screen.m_Frame->SetActive(true);
    onTile(screen.m_Frame);
    if (hasSkin) {
        if (const Ref<RoleSkinIconItem> item = screen.ItemOf(screen.m_curRoleType))
            item->SetRoleSkinInfo(m_CurRoleInfo);
        screen.m_BuyButton->SetActive(false);
        SetPlayerWearSkinName(m_curRoleType, m_CurRoleInfo->m_SkinName);
        // Gives a free skin, owned until now only through its price of 0, an entry of its own.
        SetPlayerOwnSkin(m_curRoleType, m_CurRoleInfo->m_SkinName);
    } else {
        onTile(screen.m_BuyButton);
        screen.ChangeBuyButtonState(true, m_CurRoleInfo);
        screen.m_BuyButton->SetActive(true);
    }
    screen.ChangeSkinAni(m_CurRoleInfo->m_SkinName);
}

// A map theme's skin.

void MapSkinIconItem::Bind(Binder& bind) {
    bind.Field("m_NormalImg", m_NormalImg);
    bind.Field("m_GreyImg", m_GreyImg);
    bind.Field("m_LockImg", m_LockImg);
    bind.Field("m_NormalPartObj", m_NormalPartObj);
    bind.Field("m_GreyPartObj", m_GreyPartObj);
    bind.Field("m_LockPartObj", m_LockPartObj);
    bind.Field("m_SalePrice", m_SalePrice);
    bind.Action("buy", &MapSkinIconItem::OnBuyButtonClick);
    bind.Action("wear", &MapSkinIconItem::OnWearButtonClick);
}

void MapSkinIconItem::Init(MapType map, const MapSkinInfo* skin, Ref<SkinManager> screen) {
    curMapType = map;
    curSkinInfo = skin;
    m_SkinManager = screen;
    _initCurUIInfo();
}

void MapSkinIconItem::_initCurUIInfo() {
    // From these two values exactly one part is shown: the lock when the skin is not available,
    // the normal part when it is worn, the grey one when it is available but not worn.
    const bool worn = GetMapWearSkinType(curMapType) == curSkinInfo->m_SkinType;
    const bool available = GetMapOwnSkin(curMapType, curSkinInfo->m_SkinType) || curSkinInfo->m_SalePrice == 0;
    m_LockPartObj->SetActive(!available);
    m_NormalPartObj->SetActive(available && worn);
    m_GreyPartObj->SetActive(available && !worn);
    if (!available) m_SalePrice->SetText(std::to_string(curSkinInfo->m_SalePrice));
    const std::pair<Ref<Image>, Picture> looks[] = {{m_NormalImg, curSkinInfo->m_NormalImg},
                                                    {m_GreyImg, curSkinInfo->m_GreylImg},
                                                    {m_LockImg, curSkinInfo->m_LockImg}};
    for (const auto& [image, picture] : looks) {
        image->picture = picture;
        // An empty picture is still assigned, but has no size to take over.
        if (picture) image->SetNativeSize();
    }
}

// The map skins are paid for as the role skins are: with coins, and the shop opens when they are too few.
void MapSkinIconItem::OnBuyButtonClick() {
    if (GetMapOwnSkin(curMapType, curSkinInfo->m_SkinType)) return;
    // Coins equal to the price are enough: 300 coins pay for a skin at 300 and leave 0.
    if (GetPlayerGold() < curSkinInfo->m_SalePrice) {
        PlayClick();
        OpenCoinShop();
        return;
    }
    AddPlayerGold(-curSkinInfo->m_SalePrice, UseResourceType::BuySkin);
    SetMapOwnSkin(curMapType, curSkinInfo->m_SkinType);
    // Comes after the coins are taken, so that the top bar shows the new sum.
    PerRun<TopBarRequests>().refreshGold();
    _initCurUIInfo();
}

void MapSkinIconItem::OnWearButtonClick() {
    LevelSounds::PlayAudio(M_AudioName::VictoryCollectionsShow);
    // Saved before the redraw, because _initCurUIInfo reads the worn skin back from there.
    SetMapWearSkinType(curMapType, curSkinInfo->m_SkinType);
    _initCurUIInfo();
    m_SkinManager->SetRoleSkin();
    m_SkinManager->UpdateOtherItem();
    // Without a map there are no panels to repaint; the choice is saved all the same.
    if (MapsManager::_inst) MapsManager::_inst->panels.UpdateMapSkin();
    PoolMaster::SpawnItem(PoolType::ExtendBlast, Vec3(0));
}

}  // namespace quintaro
