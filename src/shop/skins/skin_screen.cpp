// The wardrobe. The carousel of roles runs along the bottom; the centred role is the current one, and the grid above
// lists its skins. A tap on a tile tries the skin on; an available skin is worn at once, another is offered for coins.
#include "shop/skins/skin_screen.h"

#include <array>

#include "core/effects/pool_master.h"
#include "core/save/coins.h"
#include "core/save/settings.h"
#include "core/save/skins.h"
#include "core/tuning/vals.h"
#include "engine/base/enum_names.h"
#include "engine/engine.h"
#include "engine/render/particles.h"
#include "platform/native/facade.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {

REGISTER_COMPONENT(SkinManager);

namespace {

using namespace M_GameData;

// Sizes both per-role tables, kLooks and kVoices, and bounds the wrap in Next and the test in
// IsRole, so a new role needs a row in each table as well as a higher count here.
constexpr int kRoles = 6;
constexpr float kShowGridSeconds = 0.3f;
constexpr float kArrowLeast = 0.4f, kArrowMost = 0.6f;
constexpr float kSkillIconLeast = 0.1f, kSkillIconMost = 0.15f;
constexpr float kBuyButtonSeconds = 0.1f;
constexpr float kGridSeconds = 0.2f;
constexpr float kCentredScale = 0.9f;
constexpr float kBuyEffectDelay = 0.05f;
constexpr float kCloseMarkSeconds = 0.3f, kCloseBottomSeconds = 0.7f, kCloseSeconds = 0.5f;
constexpr float kCloseBottomY = -1000;
constexpr float kChineseCaptionRaise = 7;
const Vec3 kParked{0, -5000, 0};
const Vec3 kMadeAt{-1000, 0, 0};
const Vec3 kBuyEffectPlace{1, 1, 1};
/// The glide of a carousel of skins once it has first been filled.
constexpr float kSkinGlideDelay = 0.4f, kSkinGlideSeconds = 0.2f;

/// The colour of a role's arrow and question mark, and its two skill icons in `m_IconList`.
struct RoleLook {
    const char* colour;
    // The second icon is the picture right after this one: RoleYellow with 2 shows entries 2 and 3
    // of `m_IconList`, so the list must hold the icons in pairs.
    int firstIcon;
};

// A row is picked by the role's numeric value, so the rows must stand in the order of the enum.
constexpr std::array<RoleLook, kRoles> kLooks{{
    {"#f84f5b", 4},   // RoleRed
    {"#6cea53", 0},   // RoleGreen
    {"#f0ed1b", 2},   // RoleYellow
    {"#4ec7f9", 6},   // RoleBlue
    {"#ff9054", 8},   // RoleOrange
    {"#dc54ec", 10},  // RoleViolet
}};

bool IsRole(RoleType role) {
    const int value = static_cast<int>(role);
    return value >= 0 && value < kRoles;
}

// A value outside 0 to 5 gives null and a log line, so callers must test the result:
// UpdateSkillInfo then leaves its images hidden, while SetRoleSkin falls back to the first row's
// colour.
const RoleLook* LookOf(RoleType role) {
    if (IsRole(role)) return &kLooks[static_cast<size_t>(role)];
    Log::Error("不存在的RoleType {}", EnumName(role));
    return nullptr;
}

// Wraps both ways round the roles. The second `+ kRoles` is for steps to the left, as `%` keeps
// the sign in C++: from 0 by -1 it is (-1 + 6) % 6 = 5, and from 5 by 1 it is 0.
RoleType Next(RoleType role, int by) {
    return static_cast<RoleType>(((static_cast<int>(role) + by) % kRoles + kRoles) % kRoles);
}

/// The figure is put back to its rest and dressed in the skin.
void Dress(Skeleton& figure, std::string_view skin) {
    // With the tracks cleared no animation is left running, so a caller has to start one
    // afterwards, as ChangeSkinAni and TryAni do.
    figure.ClearTracks();
    WearSkin(figure, skin);
}

}  // namespace

// The screen.

void SkinManager::Bind(Binder& bind) {
    bind.Field("topScaler", topScaler);
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("m_BtnClose", m_BtnClose);
    bind.Field("m_BtnArrowLeft", m_BtnArrowLeft);
    bind.Field("m_BtnArrowRight", m_BtnArrowRight);
    bind.Field("m_RoleUI", m_RoleUI);
    bind.Field("m_TipText", m_TipText);
    bind.Field("m_RoleIconItem", m_RoleIconItem);
    bind.Field("roleSkinObj", roleSkinObj);
    bind.Field("m_RoleContentTran", m_RoleContentTran);
    bind.Field("m_ButtomRole", m_ButtomRole);
    bind.Field("m_OrignSpr", m_OrignSpr);
    bind.Field("m_FinalSpr", m_FinalSpr);
    bind.Field("m_Arrow", m_Arrow);
    bind.Field("skinContent", skinContent);
    bind.Field("unlockSprites", unlockSprites);
    bind.Field("itemBg", itemBg);
    bind.Field("m_IconList", m_IconList);
    bind.Field("m_BuyButton", m_BuyButton);
    bind.Field("m_BuyText", m_BuyText);
    bind.Field("m_Frame", m_Frame);
    bind.Field("m_ScrollView", m_ScrollView);
    bind.Field("m_stage", m_stage);
    bind.Field("m_WenHao", m_WenHao);
    bind.Field("pifuEffect", pifuEffect);
    bind.Field("BuyText", BuyText);
    bind.Action("close", &SkinManager::CloseButtonClick);
    bind.Action("left", &SkinManager::OnArrowLeftClick);
    bind.Action("right", &SkinManager::OnArrowRightClick);
    bind.Action("buy", &SkinManager::OnBuyButtonClick);
}

void SkinManager::Awake() {
    LevelSounds::PlayAudio(M_AudioName::PopShow);
    // Must be read before Init, which reaches DeleteRoleSkin and moves the caption. Read later,
    // the position could already include the raise for Chinese, and each refill of the grid would
    // add to it.
    buyTextOriPos = BuyText->object()->localPosition();
    Init();
}

void SkinManager::Start() {
    topScaler->SetScale(1);
}

void SkinManager::Init() {
    skinContent->SetActive(false);
    m_BuyButton->SetActive(true);
    m_BuyButton->SetScale(0);
    curTabType = TabType::Role;
    curSelectSkinRarity = SkinRarity::All;
    m_curMapIndx = 0;
    // UpdateBottomRole counts upwards from this value, so it has to be the first role before
    // UpdateInfo runs.
    m_curRoleType = RoleType::RoleRed;
    UpdateInfo();
    // UpdateInfo ends in SetRoleSkin, which may just have shown the mark for a locked role, so it
    // can be hidden only after that call.
    m_WenHao->object()->parent()->SetActive(false);
    m_BtnArrowLeft->SetActive(false);
    m_BtnArrowRight->SetActive(false);
    delayCall(this, kShowGridSeconds, [this] { skinContent->SetActive(true); });
    const float left = Random::Looks().Range(kArrowLeast, kArrowMost);
    // Counted from the left arrow's delay, so the right one always comes second: the left after
    // 0.4 to 0.6 seconds, the right after 0.8 to 1.2.
    const float right = left + Random::Looks().Range(kArrowLeast, kArrowMost);
    delayCall(this, left, [this] { m_BtnArrowLeft->SetActive(true); });
    delayCall(this, right, [this] { m_BtnArrowRight->SetActive(true); });
}

void SkinManager::UpdateInfo() {
    UpdateBottomRole();
    UpdateSkillInfo();
    SetRoleSkin();
}

Ref<RoleSkinIconItem> SkinManager::MakeItem(RoleType role, const RoleSkinInfo* skin) {
    const Ref<Object> copy = Instantiate(m_RoleIconItem, m_RoleContentTran);
    copy->SetLocalPosition(kMadeAt);
    const Ref<RoleSkinIconItem> item = copy->Get<RoleSkinIconItem>();
    item->Init(role, skin, this);
    ++validItemCount;
    return item;
}

// Makes one item for each skin group and uses `m_curRoleType` itself as the counter.
// GetPlayerWearSkinName and MakeItem read it on each pass, and on return both it and
// `m_CurRoleInfo` belong to the last role, which the rest of UpdateInfo then works with.
void SkinManager::UpdateBottomRole() {
    m_RoleUI->SetActive(curTabType == TabType::Role);
    m_RoleContentTran->SetActive(true);
    m_ScrollView->ClearItems();
    for (size_t i = 0; i < Skin_Config::Inst().m_RoleSkinsGroup.size(); ++i) {
        const std::string worn = GetPlayerWearSkinName(m_curRoleType);
        const auto skins = Skin_Config::Inst().GetRoleSkinInfos(m_curRoleType, curSelectSkinRarity);
        // The list holds pointers, and the projection compares the name behind each. The first
        // match wins; without one the item is made with a null skin.
        const auto found = std::ranges::find(skins, worn, &RoleSkinInfo::m_SkinName);
        m_CurRoleInfo = found == skins.end() ? nullptr : *found;
        const Ref<RoleSkinIconItem> item = MakeItem(m_curRoleType, m_CurRoleInfo);
        // An entry that is already there stays, so ItemOf goes on giving the first item made for a
        // role.
        roleTypeDic.try_emplace(m_curRoleType, item);
        alreadyGernerateRoleSkinItemList.push_back(item);
        m_ScrollView->AddItem(item);
        m_curRoleType = static_cast<RoleType>(static_cast<int>(m_curRoleType) + 1);
    }
    // Until the carousel reports its centre, the last role made is the current one.
    m_curRoleType = static_cast<RoleType>(static_cast<int>(m_curRoleType) - 1);
    m_ScrollView->StopGlide();
    m_ScrollView->StartCenteredOn(m_ScrollView->startIndex, true);
}

void SkinManager::UpdateBottomInfo() {
    m_RoleUI->SetActive(curTabType == TabType::Role);
    if (curTabType != TabType::Role) return;
    size_t kept = 0;
    if (Skin_Config::Inst().IsRoleOpen(m_curRoleType)) {
        m_RoleContentTran->SetActive(true);
        m_ScrollView->ClearItems();
        const std::string worn = GetPlayerWearSkinName(m_curRoleType);
        for (const RoleSkinInfo* skin : Skin_Config::Inst().GetRoleSkinInfos(m_curRoleType, curSelectSkinRarity)) {
            if (!skin) continue;
            // Skins of this buying type appear only once they are owned. They are skipped before
            // `kept` grows, so they take up no place in the carousel.
            if (skin->m_kSkinBuyType == SkinBuyType::IPABuy && !GetPlayerOwnSkin(m_curRoleType, skin->m_SkinName))
                continue;
            Ref<RoleSkinIconItem> item;
            // Items made earlier are filled anew before more are made. With six in the list and
            // four skins to show, the first four are reused and the last two hidden below; with
            // eight skins, two are added.
            if (kept < alreadyGernerateRoleSkinItemList.size()) {
                item = alreadyGernerateRoleSkinItemList[kept];
                item->object()->SetActive(true);
                item->Init(m_curRoleType, skin, this);
            } else {
                item = MakeItem(m_curRoleType, skin);
                alreadyGernerateRoleSkinItemList.push_back(item);
            }
            m_ScrollView->AddItem(item);
            // The index counts the items kept, not the skins in the config, so it matches the
            // carousel even when skins before this one were skipped.
            if (skin->m_SkinName == worn) m_ScrollView->startIndex = static_cast<int>(kept);
            ++kept;
        }
        for (size_t i = kept; i < alreadyGernerateRoleSkinItemList.size(); ++i)
            alreadyGernerateRoleSkinItemList[i]->object()->SetActive(false);
    } else {
        m_RoleContentTran->SetActive(false);
    }
    m_ScrollView->StopGlide();
    // Only the first fill glides to the worn skin, after a delay; later fills start at the first
    // item.
    if (std::exchange(bFirstInUI, false)) {
        delayCall(this, kSkinGlideDelay, [this] {
            m_ScrollView->lerpDuration = kSkinGlideSeconds;
            // `startIndex` is read when the delay ends, and the carousel is centred two places
            // before it: a worn skin at index 5 gives 3.
            m_ScrollView->StartCenteredOn(m_ScrollView->startIndex - 2, true);
        });
    } else {
        m_ScrollView->StartCenteredOn(0, false);
    }
}

void SkinManager::UpdateSkillInfo() {
    // All three are hidden first, so a role without a look shows none of the previous role's
    // icons. The others return one by one, each after its own random delay of 0.1 to 0.15 seconds.
    m_Arrow->object()->SetActive(false);
    m_OrignSpr->object()->SetActive(false);
    m_FinalSpr->object()->SetActive(false);
    const RoleLook* look = LookOf(m_curRoleType);
    if (!look) return;
    m_Arrow->colour = ParseColour(look->colour);
    m_OrignSpr->picture = m_IconList.at(look->firstIcon);
    m_FinalSpr->picture = m_IconList.at(look->firstIcon + 1);
    for (const Ref<Image> image : {m_Arrow, m_OrignSpr, m_FinalSpr}) {
        image->SetNativeSize();
        delayCall(this, Random::Looks().Range(kSkillIconLeast, kSkillIconMost),
                  [image] { image->object()->SetActive(true); });
    }
}

Ref<RoleSkinIconItem> SkinManager::ItemOf(RoleType role) const {
    const auto found = roleTypeDic.find(role);
    return found == roleTypeDic.end() ? nullptr : found->second;
}

// Rebuilds the grid for the current role. The old tiles go before the lock is looked at, so a
// locked role is left with an empty grid, the question mark in its colour and the tip; an open one
// gets its tiles from InitRoleSkin. A role that has no item counts as open.
void SkinManager::SetRoleSkin() {
    const Ref<Object> mark = m_WenHao->object()->parent();
    mark->SetActive(false);
    if (curTabType != TabType::Role) return;
    DeleteRoleSkin();
    const Ref<RoleSkinIconItem> item = ItemOf(m_curRoleType);
    if (item && item->isLock) {
        mark->SetActive(true);
        m_TipText->object()->SetActive(true);
        const RoleLook* look = LookOf(m_curRoleType);
        m_WenHao->colour = ParseColour(look ? look->colour : kLooks[0].colour);
        return;
    }
    mark->SetActive(false);
    m_TipText->object()->SetActive(false);
    InitRoleSkin();
}

void SkinManager::DeleteRoleSkin() {
    // The frame, and the button too, may be hanging on a tile. They are moved out to `topScaler`
    // before the tiles are destroyed, or they would be destroyed along with their parent.
    for (const Ref<Object> part : {m_Frame, m_BuyButton}) {
        part->SetActive(false);
        part->SetParent(topScaler, Keep::Local);
        part->SetLocalPosition(kParked);
    }
    BuyText->SetText(Words(LanguageText::Buy));
    const LanguageType language = LanguageUtil::instance().languageType();
    const bool chinese = language == LanguageType::SimpleChinese || language == LanguageType::ComplexChinese;
    // Set from the stored position rather than the present one, so repeated calls don't add up: in
    // Chinese the caption stays 7 above its place however often the grid is refilled.
    BuyText->object()->SetLocalPosition(buyTextOriPos + Vec3(0, chinese ? kChineseCaptionRaise : 0, 0));
    const auto tiles = skinContent->children();
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) Destroy(*tile);
}

void SkinManager::InitRoleSkin() {
    tween::LocalMoveY(skinContent, 0, kGridSeconds);
    const std::string worn = GetPlayerWearSkinName(m_curRoleType);
    const auto make = [&](const RoleSkinInfo* skin) {
        const Ref<Object> tile = Instantiate(roleSkinObj, skinContent);
        // If no tile carries the worn name, the frame stays hidden where DeleteRoleSkin parked it.
        tile->Get<RoleSkin>()->InitSkin(this, m_curRoleType, skin);
        // The frame that a tap puts on the skin it wears stands on the worn one from the start.
        if (skin->m_SkinName != worn) return;
        m_Frame->SetParent(tile, Keep::Local);
        m_Frame->SetLocalPosition(Vec3(0));
        m_Frame->SetActive(true);
    };
    auto& config = Skin_Config::Inst();
    for (const RoleSkinInfo* skin : config.GetRoleSkinInfos(m_curRoleType, SkinRarity::Normal)) make(skin);
    // Normal skins are all listed, whether owned or not, but a rare one gets a tile only once it
    // is owned.
    for (const RoleSkinInfo* skin : config.GetRoleSkinInfos(m_curRoleType, SkinRarity::Rare)) {
        if (GetPlayerOwnSkin(m_curRoleType, skin->m_SkinName)) make(skin);
    }
}

void SkinManager::UpdateOtherItem() {
    if (curTabType == TabType::Role) {
        for (const Ref<RoleSkinIconItem>& item : alreadyGernerateRoleSkinItemList) {
            if (item) item->_initCurUIInfo();
        }
    }
    UpdateSkillTips();
}

void SkinManager::UpdateSkillTips() {
    const bool store = m_CurRoleInfo && m_CurRoleInfo->m_kSkinBuyType == SkinBuyType::IPABuy;
    m_TipText->SetText(store ? "-1 " + Words(LanguageText::Skin_Tip) : "");
}

void SkinManager::SetCurSkinInfo(const RoleSkinInfo* skin) {
    m_CurRoleInfo = skin;
    // Keeps the role in step with the skin, since OnWearCurRoleSkin saves the two as a pair. A
    // null skin leaves the role as it was.
    if (skin) m_curRoleType = skin->m_RoleType;
}

void SkinManager::SetRoleSkinIconItemInfo() {
    if (const Ref<RoleSkinIconItem> item = ItemOf(m_curRoleType)) item->SetRoleSkinInfo(m_CurRoleInfo);
}

void SkinManager::ChangeBuyButtonState(bool show, const RoleSkinInfo* skin) {
    // Cleared at once on hiding, while the button still takes 0.1 seconds to shrink, so a tap in
    // that time finds nothing to buy.
    tempClickInfo = show ? skin : nullptr;
    tween::Scale(m_BuyButton, show ? 1.0f : 0.0f, kBuyButtonSeconds);
    if (show) m_BuyText->SetText(skin ? std::to_string(skin->m_SalePrice) : Words(LanguageText::DynamicPrice_offline));
}

void SkinManager::OnBuyButtonClick() {
    const RoleSkinInfo* skin = tempClickInfo;
    if (!skin || closing_) return;
    // The arrows make the next role current at once, while the button of this one's tile still shows until the glide
    // ends: the skin is bought for its own role.
    const RoleType role = skin->m_RoleType;
    // A balance equal to the price is enough: 300 coins buy a skin at 300 and leave 0.
    if (GetPlayerGold() < skin->m_SalePrice) {
        PlayClick();
        OpenCoinShop();
        return;
    }
    LevelSounds::PlayAudio(M_AudioName::VictoryCollectionsShow);
    Facade().umengGoldCost("BuyRoleSkin", 1, skin->m_SalePrice, fmt::format("{}.{}", EnumName(role), skin->m_SkinName));
    SetPlayerOwnSkin(role, skin->m_SkinName);
    BuyAni();
    // The coins are taken before the top bar is asked to refresh, so that it can show the lowered
    // balance.
    AddPlayerGold(-skin->m_SalePrice, UseResourceType::BuySkin);
    PerRun<TopBarRequests>().refreshGold();
    // Empties `tempClickInfo`, so a second tap can't charge for the skin again. The rest of the
    // method works from the local `skin` copied at the start.
    ChangeBuyButtonState(false, nullptr);
    if (const Ref<RoleSkinIconItem> item = ItemOf(role)) item->SetRoleSkinInfo(skin);
    // Wears `m_CurRoleInfo`, not the skin just bought. If an arrow was pressed in between, Step
    // has already put the next role's worn skin there, and the purchase is only owned.
    OnWearCurRoleSkin();
}

void SkinManager::OnWearCurRoleSkin() {
    if (!m_CurRoleInfo) return;
    UpdateOtherItem();
    // Must be saved before SetRoleSkin, as InitRoleSkin reads the worn name back from the save to
    // place the frame.
    SetPlayerWearSkinName(m_curRoleType, m_CurRoleInfo->m_SkinName);
    Log::Info("wears {}", m_CurRoleInfo->m_SkinName);
    const std::string name = m_CurRoleInfo->m_SkinName;
    SetRoleSkin();
    ChangeSkinAni(name);
}

void SkinManager::ChangeSkinAni(const std::string& skinName) {
    const Ref<RoleSkinIconItem> item = ItemOf(m_curRoleType);
    if (!item) return;
    // From here on TryAni and BuyAni act on this figure. They use the stored reference without
    // looking at the current role, so after a change of role it has to be set again.
    m_RoleSkeletonAni = item->m_NormalAni;
    m_RoleSkeletonAni->object()->SetScale(kCentredScale);
    Dress(*m_RoleSkeletonAni, skinName);
    m_RoleSkeletonAni->Play("UI_QH");
    m_RoleSkeletonAni->Queue("UI_XH", true);
    ChangeOtherSkinsAni();
}

void SkinManager::ChangeOtherSkinsAni() {
    for (const auto& [role, item] : roleTypeDic) {
        if (role != m_curRoleType && item) item->m_NormalAni->object()->SetScale(kSideFigureScale);
    }
}

void SkinManager::TryAni(const std::string& skinName) {
    if (!m_RoleSkeletonAni) return;
    Dress(*m_RoleSkeletonAni, skinName);
    m_RoleSkeletonAni->Play("UI_XH2", true);
}

void SkinManager::BuyAni() {
    delayCall(this, kBuyEffectDelay, [] { PoolMaster::SpawnItem(PoolType::fx_pifu_caidai, kBuyEffectPlace); });
    if (!m_RoleSkeletonAni) return;
    m_RoleSkeletonAni->Play("UI_GM");
    m_RoleSkeletonAni->Queue("UI_XH", true);
}

void SkinManager::PlayVoice(RoleType role) {
    struct Voice {
        const char* event;
        float showIndex;
    };
    static constexpr std::array<Voice, kRoles> kVoices{{
        {M_AudioName::Voice_Skill_Show, 12},    // RoleRed
        {M_AudioName::Voice_Skill_Launch, 1},   // RoleGreen
        {M_AudioName::Voice_Skill_Show, 3},     // RoleYellow
        {M_AudioName::Voice_Skill_Launch, 13},  // RoleBlue
        {M_AudioName::Voice_Skill_Show, 14},    // RoleOrange
        {M_AudioName::Voice_Skill_Show, 15},    // RoleViolet
    }};
    // A value that is no role gets the RoleYellow voice, row 2.
    const Voice& voice = IsRole(role) ? kVoices[static_cast<size_t>(role)] : kVoices[2];
    LevelSounds::PlayAudio(voice.event, "showindex", voice.showIndex);
}

void SkinManager::PlayEffect() {
    pifuEffect->Play();
}

const RoleSkinInfo* SkinManager::WornSkinOf(RoleType role) const {
    const std::string worn = GetPlayerWearSkinName(role);
    const RoleSkinInfo* found = nullptr;
    for (const RoleSkinInfo* skin : Skin_Config::Inst().GetRoleSkinInfos(role, curSelectSkinRarity)) {
        if (skin->m_SkinName == worn) found = skin;
    }
    return found;
}

// Changes role and skin at once, without waiting for the carousel to arrive. The role must move
// first, since WornSkinOf looks up the new one. Grid, skill icons and figure are not touched here.
void SkinManager::Step(int by) {
    if (by < 0) {
        m_ScrollView->StepLeft();
    } else {
        m_ScrollView->StepRight();
    }
    PlayClick();
    if (curTabType == TabType::Role) m_curRoleType = Next(m_curRoleType, by);
    m_CurRoleInfo = WornSkinOf(m_curRoleType);
}

void SkinManager::OnArrowLeftClick() {
    Step(-1);
}

void SkinManager::OnArrowRightClick() {
    Step(1);
}

void SkinManager::CloseButtonClick() {
    // The flag is never reset: later taps on close do nothing, and OnBuyButtonClick refuses to
    // sell while the screen slides out.
    if (std::exchange(closing_, true)) return;
    tween::Scale(m_WenHao->object()->parent(), 0, kCloseMarkSeconds);
    tween::AnchoredMoveY(m_ButtomRole, kCloseBottomY, kCloseBottomSeconds);
    UIMovement::UI_MoveOut(m_Scaler, true, kCloseSeconds);
    PlayClick();
    if (RepeatPutHouse() != kHouseGuideDone) SetRepeatPutHouse(kHouseGuideDone);
    // Sent as the closing starts, while the tweens above still have up to 0.7 seconds to run, so
    // listeners can't take the screen to be gone.
    PerRun<SkinScreenSignals>().closed();
}

}  // namespace quintaro
