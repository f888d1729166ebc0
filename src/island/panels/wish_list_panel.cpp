/*
 * Runs the wish list of the island: a bar button that counts and announces fulfilled wishes, and a
 * panel that shows the current wish, offers its item for sale and plays the reward. Selecting the
 * button shows the panel, whose Init rebuilds the view from WishListLogic and settles on one look:
 * waiting for a level, all done, a wish in progress or a reward being paid. A paid reward runs as
 * a routine that brings in the next wish at its end and starts over if that one is fulfilled too.
 * Hide can stop this routine at any point, so Init first puts back what the animation moves,
 * scales or fades.
 */
#include "island/panels/wish_list_panel.h"

#include <algorithm>

#include "core/effects/pool_master.h"
#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/save/progress.h"
#include "core/save/skins.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "island/island_view.h"
#include "island/panels/buy_canvas.h"
#include "island/panels/message_tips.h"
#include "island/panels/tiles_panel.h"
#include "map/top_bar.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {

REGISTER_COMPONENT(WishListBtt);
REGISTER_COMPONENT(WishListManager);

namespace {

// The gauge's picture is filled from 0.195 for an empty wish to 0.195 + 0.611 = 0.806 for a full
// one.
constexpr float kBarFrom = 0.195f;
constexpr float kBarSpan = 0.611f;
constexpr float kFlightSeconds = 1.1f;
// This short wait is taken off a later one in CompleteAnimationPlay, so changing it does not shift
// the start of the flight.
constexpr float kRiseDelaySeconds = 0.01f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kMarkerSeconds = 0.02f;
/// How far the reward leans while it waits to fly.
constexpr float kRewardTilt = 10.5f;

/// Flattens a part in a tenth of a second and lets it grow back to its size.
void Regrow(Ref<Object> part, float seconds, const Curve& ease) {
    constexpr float kFlattenSeconds = 0.1f;
    // A regrowth still running would pull the scale against the new one.
    tween::Kill(part);
    tween::Scale(part, Vec3(1, 0, 1), kFlattenSeconds).OnComplete(part, [part, seconds, ease] {
        tween::Scale(part, 1, seconds).SetEase(ease);
    });
}

std::string Said(const std::string& key) {
    return LanguageUtil::instance().DirectGetByKey(key);
}

/// The icon of a wish's target or reward; "building" has a picture of its own. Null for a name that nothing knows.
std::optional<Picture> IconOf(const std::string& name, const Picture& themeIcon) {
    if (name == WishListObjects::kAnyThemeItem) return themeIcon;
    if (const MapItemInfo* item = WishListLogic::TargetItem(name)) return item->iconSet.sprite;
    Log::Error("The wish list names the unknown item \"{}\"", name);
    return std::nullopt;
}

/// The item that a wish asks the player to buy; null for a wish to place one.
const MapItemInfo* ItemToBuy(const WishListObjects* row) {
    return row && !row->IsPlace() ? WishListLogic::TargetItem(row->TargetName) : nullptr;
}

/// Who stands in each theme's picture, and where.
struct ThemeCharacter {
    // Names a field of SkillManDatas instead of holding its value, so the table can be constexpr
    // while the data is read when ShowSkillMan needs it.
    std::string SkillManDatas::*skeleton;
    RoleType role;
    Vec3 place;
};

// The index is the theme's ID minus 1, the same as for DaoExample. The first and the last entry
// share a character and differ in place.
constexpr std::array<ThemeCharacter, 7> kThemeCharacters{{
    {&SkillManDatas::Data_R, RoleType::RoleRed, {96, 77, 100}},
    {&SkillManDatas::Data_Y, RoleType::RoleYellow, {92, 116, 100}},
    {&SkillManDatas::Data_G, RoleType::RoleGreen, {-1, 88, 100}},
    {&SkillManDatas::Data_B, RoleType::RoleBlue, {-85, 216, 100}},
    {&SkillManDatas::Data_V, RoleType::RoleViolet, {172, 281, 100}},
    {&SkillManDatas::Data_O, RoleType::RoleOrange, {137, -12, 100}},
    {&SkillManDatas::Data_R, RoleType::RoleRed, {23, 37, 100}},
}};

/// The top bar's head asks for the wishes from the map as well. The button that opens them wakes with the island, so
/// the way there is heard for the whole run: through the map's island button, then the wish button is selected.
void HearTheWishesWanted() {
    IslandEvents().wishListWanted.Connect(LastingOwner(), [] {
        const Ref<HomeViews> views = HomeViews::Instance;
        if (views && !views->islandShown()) views->Switch();
        // Switch may leave the island hidden, and then the wish is dropped rather than selecting a
        // button out of sight.
        if (views && !views->islandShown()) return;
        if (MainUIRoot::Instance && WishListBtt::instance)
            MainUIRoot::Instance->SelectOneBtn(WishListBtt::instance.get());
    });
}

}  // namespace

REGISTER_STARTUP(HearTheWishesWanted);

// For 3 of 5 the fill is 0.6 * 0.611 + 0.195 = 0.5616. Counts above the total stop at the full
// mark, and a total of 0 gives the empty mark instead of a division by zero.
float WishBarFill(WishProgress progress) {
    if (progress.total <= 0) return kBarFrom;
    return std::clamp(static_cast<float>(progress.cur) / progress.total, 0.f, 1.f) * kBarSpan + kBarFrom;
}

void WishListBtt::Bind(Binder& bind) {
    bind.Field("mdefultIcon", mdefultIcon);
    bind.Field("mselectIcon", mselectIcon);
    bind.Field("mFlagObj", mFlagObj);
    bind.Field("mFlagText", mFlagText);
    bind.Field("mNewFlagObj", mNewFlagObj);
    bind.Field("mNextLevelObj", mNextLevelObj);
    bind.Field("mNextLevelText", mNextLevelText);
    bind.Action("click", &WishListBtt::Click);
}

void WishListBtt::Awake() {
    instance = this;
    // Hidden in build mode with the rest of the bar, it still shows at once what the island's changes achieved.
    WishListLogic::instance().onProgressChanged.Connect(this, [this] { RefreshDatas(false, true); });
}

void WishListBtt::Start() {
    mselectIcon->SetActive(false);
    mdefultIcon->SetActive(true);
    // Wishes that are already fulfilled at the start are noted without a tip, so only later ones
    // are announced.
    RefreshDatas(true, true);
}

// Brings the counts up to date and redraws the button's flags. With isInit fulfilled wishes are
// recorded silently; without isShowNew the flag for new wishes is not raised, which the reward
// animation uses while the panel is open.
void WishListBtt::RefreshDatas(bool isInit, bool isShowNew) {
    WishListLogic& logic = WishListLogic::instance();
    logic.UpdateAllItems();
    int complete = 0;
    // Once the last wish is done the saved ID is a marker for that, and no tray is counted any
    // more.
    if (VIdideData::Data().wishList.mNewestID != WishListLogic::CompleteAllMisson) {
        for (const WishListTrayData* tray : logic.datas()) {
            // A tray without a config has no wish in it. A wish for 3 items counts from a process
            // of 3 on.
            if (!tray->mConfig || tray->mSave->mProcess < tray->mConfig->TargetRequire) continue;
            ++complete;
            AddCompelteID(*tray->mConfig, !isInit);
        }
    }
    mFlagText->SetNumber(complete);
    mFlagObj->SetActive(complete > 0);
    if (isShowNew) mNewFlagObj->SetActive(logic.HasNewMission());
    // The number and the new flag are not shown together; the number wins.
    if (mFlagObj->activeSelf() && mNewFlagObj->activeSelf()) mNewFlagObj->SetActive(false);
    const WishListObjects* next = WishListLogic::NextWish();
    mNextLevelObj->SetActive(next != nullptr);
    if (next) mNextLevelText->SetText("Lv." + std::to_string(next->UnlockLevel));
}

// Announces a fulfilled wish once. RefreshDatas comes by again with the same wishes on each
// change, and the set of IDs filters out the repeats.
void WishListBtt::AddCompelteID(const WishListObjects& row, bool tip) {
    // The insertion has to stand first in the condition: it must happen even when no tip is
    // wanted, or the next refresh would announce a wish that was done long ago.
    if (!mCompelteID.insert(row.ID).second || !tip) return;
    CommonMsgTipExtend::ShowTip(Said(row.IsPlace() ? "WishList_Place" : "WishList_Purchase") +
                                Said(row.IDTitleContext) + " x" + std::to_string(row.TargetRequire) + " " +
                                Said("taskCanvas_complete"));
    LF_SDKAgent::Instance().FirebaseEvent("task_complete", "task_id", row.ID);
}

void WishListBtt::DisableNumberFlag() {
    mFlagObj->SetActive(false);
}

void WishListBtt::Click() {
    mNewFlagObj->SetActive(false);
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    // The panel is not opened here: the choice goes to the bar's root, and Select does the
    // opening.
    if (MainUIRoot::Instance) MainUIRoot::Instance->SelectOneBtn(this);
}

void WishListBtt::Select() {
    WishListManager::Get()->Show(this);
    mselectIcon->SetActive(true);
    mdefultIcon->SetActive(false);
}

void WishListBtt::CancelSelect() {
    // Asks for the instance and not for Get(), as a panel that has never woken has nothing to
    // hide.
    if (WishListManager::instance) WishListManager::instance->Hide();
    mselectIcon->SetActive(false);
    mdefultIcon->SetActive(true);
}

Ref<WishListManager> WishListManager::Get() {
    return PanelInstance(instance, "VIdide/Canvas/MapWishList");
}

void WishListManager::Bind(Binder& bind) {
    AFloatCanvas::Bind(bind);
    bind.Field("TargetIcon", TargetIcon);
    bind.Field("TargetProgress", TargetProgress);
    bind.Field("TargetProgressBack", TargetProgressBack);
    bind.Field("CompleteEndPlace", CompleteEndPlace);
    bind.Field("CompleteEndImage", CompleteEndImage);
    bind.Field("RewardIcon", RewardIcon);
    bind.Field("ExampleBackGround", ExampleBackGround);
    bind.Field("TargetDescriptionText", TargetDescriptionText);
    bind.Field("TargetCountText", TargetCountText);
    bind.Field("RewardCountText", RewardCountText);
    bind.Field("CompleteText", CompleteText);
    bind.Field("mEmptyText", mEmptyText);
    bind.Field("mNextWishText", mNextWishText);
    bind.Field("RewardBubble", RewardBubble);
    bind.Field("RewardBubbleImage", RewardBubbleImage);
    bind.Field("RewardIconAndCount", RewardIconAndCount);
    bind.Field("ProgressEffect", ProgressEffect);
    bind.Field("ProgressEndImage", ProgressEndImage);
    bind.Field("BezierPoint0", BezierPoint0);
    bind.Field("BezierPoint1", BezierPoint1);
    bind.Field("BezierPoint2", BezierPoint2);
    bind.Field("RewardBubbleAppearCurve", RewardBubbleAppearCurve);
    bind.Field("NormalTargetIconCurve", NormalTargetIconCurve);
    bind.Field("RewardBubbleDisableCurve", RewardBubbleDisableCurve);
    bind.Field("EndImageApearCurve", EndImageApearCurve);
    bind.Field("RewardIconAndCountScaleCurve", RewardIconAndCountScaleCurve);
    bind.Field("RewardIconAndCountRoationCurve", RewardIconAndCountRoationCurve);
    bind.Field("RewardIconAndCountMoveCurve", RewardIconAndCountMoveCurve);
    bind.Field("RewardIconPathCurve", RewardIconPathCurve);
    bind.Field("BoomTransform", BoomTransform);
    bind.Field("Fish", Fish);
    bind.Field("BuildingIcon", BuildingIcon);
    bind.Field("CompleteExample", CompleteExample);
    bind.Field("DaoExample", DaoExample);
    bind.Field("SkillMan", SkillMan);
    bind.Field("RewardIconLoopEffect", RewardIconLoopEffect);
    bind.Field("RewardIconFrameEffect", RewardIconFrameEffect);
    bind.Field("RewardIconFrameEffect_big", RewardIconFrameEffect_big);
    bind.Field("RewardIconFrameEffect_small", RewardIconFrameEffect_small);
    bind.Field("WinFly", WinFly);
    bind.Field("WinFly_big", WinFly_big);
    bind.Field("WinFly_small", WinFly_small);
    bind.Field("BuyOffer", BuyOffer);
    bind.Field("BuyOfferPrice", BuyOfferPrice);
    bind.Action("close", &WishListManager::Close);
    bind.Action("buy", &WishListManager::BuyWishedItem);
}

void WishListManager::Awake() {
    instance = this;
    // The resting places and the end picture are taken before an animation touches them. Init and
    // the completion return to these values.
    rewardRest_ = RewardIconAndCount->localPosition();
    endImageRest_ = ProgressEndImage->localPosition();
    endImage_ = ProgressEndImage->Get<Image>()->picture;
    frameEffect_ = RewardIconFrameEffect;
    winFly_ = WinFly;
}

void WishListManager::Show(Ref<WishListBtt> button) {
    // Init does not hide these two texts; they come back only through CompleteLook and
    // WaitingLook.
    CompleteText->object()->SetActive(false);
    mNextWishText->object()->SetActive(false);
    mWLBtt = button;
    AFloatCanvas::Show();
    for (const Ref<Particles>& effect :
         {RewardIconLoopEffect, RewardIconFrameEffect, RewardIconFrameEffect_big, RewardIconFrameEffect_small}) {
        // A panel closed in the middle of a reward may have left particles behind.
        effect->Clear();
    }
    WinFly_big->SetActive(false);
    WinFly_small->SetActive(false);
    Init();
}

void WishListManager::Close() {
    // The panel hides itself only if there is no bar root or Deselect returns false. Otherwise the
    // hiding is left to the button, whose CancelSelect calls Hide.
    if (!MainUIRoot::Instance || !MainUIRoot::Instance->Deselect(mWLBtt.get())) Hide();
}

void WishListManager::OnEscKey() {
    Close();
}

// Stopping the completion halfway costs the player nothing, because the reward is granted before
// the animation starts.
void WishListManager::Hide() {
    sway_.Stop();
    completion_.Stop();
    AFloatCanvas::Hide();
}

// Rebuilds the whole panel for the current state of the wishes. It runs at each opening and again
// after a purchase made from the panel, so it must not rely on a fresh panel.
void WishListManager::Init() {
    WinFly->SetActive(false);
    WishListLogic& logic = WishListLogic::instance();
    logic.UpdateAllItems();
    ShowWishParts(true);
    // CompleteLook may still be moving and growing the end picture, which would undo the reset
    // below.
    tween::Kill(ProgressEndImage);
    ProgressEndImage->SetLocalPosition(endImageRest_);
    ProgressEndImage->SetScale(1);
    ProgressEndImage->Get<Image>()->picture = endImage_;
    Fish->SetActive(false);
    RewardIconAndCount->SetLocalPosition(rewardRest_);
    RewardIconAndCount->SetScale(1);
    // Without this the reward would stay invisible after a completion that was cut short, since
    // that one starts by setting its alpha to 0.
    ShowRewardAgain(0);
    const WishListObjects* row = logic.CurrentRow();
    // Clears the offer for the case without a wish; SetTargetInfo puts it back where it belongs.
    ShowBuyOffer(nullptr);
    if (row) SetWishListInfo(*row);
    mEmptyText->object()->SetActive(!row);
    // Waiting is checked first: with no current wish, the background would otherwise be chosen by
    // level and the panel would go on as if a wish were open.
    if (WishListLogic::Waiting()) return WaitingLook();
    if (!SetExampleBackGround(row)) return CompleteLook();

    // After a purchase Init runs with the panel still open, so an earlier sway may be going on.
    sway_.Stop();
    sway_ = StartRoutine(Sway());
    // A wish that has come true is paid here, on opening. The rest of Init is for a wish still in
    // progress.
    if (logic.GrantCurrentReward()) return StartCompletion();
    PlaceMarker(logic.ShownProgress());
    RewardIconLoopEffect->Play();
    // Flattens the bubble at once, then lets it pop up after two thirds of a second.
    tween::Scale(RewardBubble, Vec3(0.65f, 0, 0.65f), 0.01f);
    tween::Scale(RewardBubble, 1, 0.43f).SetDelay(0.667f).SetEase(RewardBubbleAppearCurve);
    RegrowTarget();
}

void WishListManager::SetWishListInfo(const WishListObjects& row) {
    SetTargetInfo(row);
    SetRewardInfo(row);
}

// The counts come from the logic and not from the row, so the row must be the current wish.
void WishListManager::SetTargetInfo(const WishListObjects& row) {
    const WishProgress progress = WishListLogic::instance().ShownProgress();
    TargetProgress->fillAmount = WishBarFill(progress);
    TargetCountText->SetText(std::to_string(progress.cur) + "/" + std::to_string(progress.total));
    // A name that nothing knows leaves the icon as it was.
    if (const std::optional<Picture> icon = IconOf(row.TargetName, BuildingIcon)) {
        TargetIcon->picture = *icon;
        SetNativeSize(*TargetIcon, 120, 100);
    }
    TargetDescriptionText->SetText(Said(row.TargetDescroptiontext));
    ShowBuyOffer(&row);
}

// Shows the price button only for an unfinished wish to buy something. At 1 of 3 it shows the
// item's cost; at 3 of 3, for a wish to place an item or for a null row it is hidden.
void WishListManager::ShowBuyOffer(const WishListObjects* row) {
    const WishProgress progress = WishListLogic::instance().ShownProgress();
    const MapItemInfo* item = progress.cur < progress.total ? ItemToBuy(row) : nullptr;
    BuyOffer->SetActive(item != nullptr);
    if (item) BuyOfferPrice->SetNumber(item->cost);
}

void WishListManager::BuyWishedItem() {
    const MapItemInfo* item = ItemToBuy(WishListLogic::instance().CurrentRow());
    // Nothing can be bought while the panel is closing or a reward is playing, as the wish on view
    // is then about to change.
    if (!item || hiding() || completion_) return;
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    // As when the panel opens on a wish that came true, it pays the reward and brings the next wish.
    MapItemBuyCanvas::Open(item->name, item->type, [panel = Ref<WishListManager>(this)] {
        // The answer can come after the panel was closed, and Init would then start animations on
        // a hidden panel.
        if (panel && panel->object()->active() && !panel->hiding()) panel->Init();
    });
}

void WishListManager::SetRewardInfo(const WishListObjects& row) {
    RewardCountText->SetText("x" + std::to_string(row.RewardNumber));
    if (const std::optional<Picture> icon = IconOf(row.RewardName, BuildingIcon)) {
        RewardIcon->picture = *icon;
        SetNativeSize(*RewardIcon, 160, 140);
    }
    ChooseRewardEffects(row.RewardName);
}

void WishListManager::RegrowTarget() {
    Regrow(TargetCountText->object(), 0.2f, Curve{Ease::OutQuad});
    Regrow(TargetIcon->object(), 0.4f, NormalTargetIconCurve);
}

// Chooses the effects that CompleteAnimationPlay starts for this reward, so it has to run before
// that routine. Ground gets the big ones and road the small ones.
void WishListManager::ChooseRewardEffects(const std::string& reward) {
    switch (MapConfig::instance().GetTypeByName(reward)) {
        case MapTileType::Ground:
            frameEffect_ = RewardIconFrameEffect_big;
            winFly_ = WinFly_big;
            break;
        case MapTileType::Road:
            frameEffect_ = RewardIconFrameEffect_small;
            winFly_ = WinFly_small;
            break;
        default: break;
    }
}

// Sets the picture behind the wish and returns false if it is the one for a finished list, which
// tells most callers to show CompleteLook.
bool WishListManager::SetExampleBackGround(const WishListObjects* row) {
    int index = -1;
    if (row) {
        index = row->ThemeID - 1;
    } else {
        const std::vector<ThemeSetDomain>& themes = MapConfig::instance().themeSet.list;
        const int reached = M_GameData::getLastLevel();
        // Without a wish the theme follows from the level reached. With themes from levels 1, 20
        // and 50, level 30 gives index 1, while level 60 lies in no range and keeps -1. Writing i
        // + 1 < size() also keeps an empty list from wrapping below zero.
        for (size_t i = 0; i + 1 < themes.size(); ++i) {
            if (reached >= themes[i].lv && reached < themes[i + 1].lv) index = static_cast<int>(i);
        }
    }
    const bool allDone = VIdideData::Data().wishList.mNewestID == WishListLogic::CompleteAllMisson;
    if (allDone || index < 0 || index >= static_cast<int>(DaoExample.size())) {
        ExampleBackGround->picture = CompleteExample;
        return false;
    }
    ExampleBackGround->picture = DaoExample[index];
    ShowSkillMan(index);
    return true;
}

void WishListManager::ShowSkillMan(int index) {
    constexpr float kStepInSeconds = 0.04f, kIdleAfterSeconds = 0.5f;
    Vec3 place{0};
    // DaoExample is filled from outside and may be longer than the table. An index past the
    // table's end keeps the figure and its role and puts it at the origin.
    if (index >= 0 && index < SizeOf(kThemeCharacters)) {
        const ThemeCharacter& character = kThemeCharacters[static_cast<size_t>(index)];
        SkillMan->SetData({Vals::Inst()._skillManData.*character.skeleton});
        roleType = character.role;
        place = character.place;
    }
    tween::LocalMove(SkillMan->object(), place, kStepInSeconds);
    SkillMan->ClearTracks();
    // The skin is put on after SetData has chosen the skeleton and before the first animation
    // plays.
    M_GameData::SetRoleWearSkin(roleType, *SkillMan);
    SkillMan->Play("UI_RC");
    SkillMan->Queue("UI_XH", true, 0, kIdleAfterSeconds);
}

// The look for when no wish is left. Init undoes the swapped picture, the move and the scale if
// wishes come up again.
void WishListManager::CompleteLook() {
    Fish->SetActive(true);
    // The -1 repeats the punch without end.
    tween::PunchRotation(Fish, Vec3(0, 0, 8), 1.2f).SetLoops(-1);
    ProgressEffect->SetActive(false);
    CompleteText->object()->SetActive(true);
    CompleteText->SetText(Said("WishList_AllDone"));
    mEmptyText->object()->SetActive(false);
    ShowWishParts(false);
    constexpr float kEndImageMoveSeconds = 0.2f, kEndImageDoneScale = 2.2f;
    ProgressEndImage->Get<Image>()->picture = CompleteEndImage;
    tween::Move(ProgressEndImage, CompleteEndPlace->position(), kEndImageMoveSeconds);
    tween::Scale(ProgressEndImage, kEndImageDoneScale, kEndImageMoveSeconds);
}

// The look while the next wish still needs a higher level. It is reached from Init and from the
// end of a completion, so it has to hide what either one has shown.
void WishListManager::WaitingLook() {
    const WishListObjects* next = WishListLogic::NextWish();
    if (!next) return;
    ShowWishParts(false);
    ProgressEffect->SetActive(false);
    // A completion has just started GrowEndImage when it comes here, and that tween would bring
    // the picture back.
    tween::Kill(ProgressEndImage);
    ProgressEndImage->SetScale(0);
    mEmptyText->object()->SetActive(false);
    // The one who will wish stands in the picture of the wish's theme and says when it comes.
    SetExampleBackGround(next);
    // ShowWishParts(false) has switched the figure off along with the rest.
    SkillMan->object()->SetActive(true);
    mNextWishText->object()->SetActive(true);
    mNextWishText->SetText(
        LanguageUtil::ReplaceParam(Said("WishList_NextAtLevel"), "level", std::to_string(next->UnlockLevel)));
}

void WishListManager::ShowWishParts(bool shown) {
    for (const Ref<Object>& part :
         {RewardBubble, TargetDescriptionText->object(), TargetProgress->object(), TargetProgressBack,
          TargetCountText->object(), TargetIcon->object(), SkillMan->object()}) {
        part->SetActive(shown);
    }
    // Hiding takes the offer along, but showing does not bring it back, as that depends on the
    // wish.
    if (!shown) ShowBuyOffer(nullptr);
}

void WishListManager::GrowEndImage() {
    constexpr float kEndImageScale = 1.1f, kEndImageSeconds = 0.25f;
    ProgressEndImage->SetScale(0);
    tween::Scale(ProgressEndImage, kEndImageScale, kEndImageSeconds).SetEase(EndImageApearCurve);
}

// Samples the curve that the marker follows, one point for each count. The total must be above 0,
// since it divides: a total of 4 gives five points, at 0, 0.25, 0.5, 0.75 and 1.
void WishListManager::MakeMarkerPath(int total) {
    Positionyy.clear();
    const Vec3 p0 = BezierPoint0->localPosition(), p1 = BezierPoint1->localPosition(),
               p2 = BezierPoint2->localPosition();
    // A point for the full count too, so that a wish that is done still has a place on the curve.
    for (int i = 0; i <= total; ++i) {
        const Vec3 point = QuadraticBezier(p0, p1, p2, static_cast<float>(i) / total);
        Positionyy.push_back({point.x, point.y, 0});
    }
}

void WishListManager::PlaceMarker(WishProgress progress) {
    // At 2 of 4 this is 0.5: the fill becomes 0.5005, the marker goes to point 2 and its angle is
    // 32 - 32 = 0. The clamp keeps the point's index within the path when the count exceeds the
    // total.
    const float a = progress.total > 0 ? std::clamp(static_cast<float>(progress.cur) / progress.total, 0.f, 1.f) : 0;
    tween::Fill(TargetProgress, WishBarFill(progress), kMarkerSeconds);
    // Close to the end the marker is hidden: 7 of 8 (0.875) still shows it, 9 of 10 does not.
    ProgressEffect->SetActive(a < 0.88f);
    if (progress.total <= 0) return;
    MakeMarkerPath(progress.total);
    const Vec3 place = Positionyy[static_cast<size_t>(std::floor(progress.total * a))];
    tween::LocalMove(ProgressEffect, place, kMarkerSeconds);
    // The marker turns with the arc, from 32 degrees at the start to -32 at the end.
    tween::Rotate(ProgressEffect, 32 - 64 * a, kMarkerSeconds);
}

// Plays the reward of a wish that is already paid and then moves on to the next one. The flight
// starts 1.6 seconds in (0.01 + 0.2 + 0.6 + 0.79) and lands after 1.1 more.
Routine WishListManager::CompleteAnimationPlay() {
    sway_.Stop();
    // The grant has changed what counts as fulfilled, so the button's number is drawn again.
    if (mWLBtt) mWLBtt->RefreshDatas(false, false);
    LevelSounds::PlayAudio(M_AudioName::wishquest_finish);
    tween::Fill(TargetProgress, 0.8f, 0.1f);
    // The wish is whole: the marker has given way to the end picture.
    ProgressEffect->SetActive(false);
    GrowEndImage();
    RewardIconLoopEffect->StopEmitting();
    frameEffect_->Play();
    // StartCompletion has made the reward transparent, and here it fades in at its new place.
    tween::FadeGroup(RewardIconAndCount, 1, 0.2f);
    // The reward leaves its bubble, whose picture shrinks away behind it.
    tween::Scale(RewardBubbleImage->object(), 0, 0.1f).SetDelay(0.2f);
    // It springs from the gauge's end, grows and swings up into the panel, where it is held up to be seen.
    RewardIconAndCount->SetPosition(ProgressEndImage->position());
    co_await Seconds(kRiseDelaySeconds);
    tween::Scale(RewardIconAndCount, 4, kRiseSeconds);
    tween::LocalMoveAlong(RewardIconAndCount, {RewardIconAndCount->localPosition(), {-48, 297, 0}, {-277, 297, 0}},
                          kRiseSeconds)
        .SetEase(RewardIconAndCountMoveCurve);
    co_await Seconds(kRiseSeconds);
    // Growing and tilting take 1.2 seconds and are over about 0.2 seconds before the flight, so
    // they do not meet its own scaling.
    tween::Scale(RewardIconAndCount, 3.3f, 1.2f).SetEase(RewardIconAndCountScaleCurve);
    tween::Rotate(RewardIconAndCount, kRewardTilt, 1.2f).SetEase(RewardIconAndCountRoationCurve);
    co_await Seconds(0.6f);
    winFly_->SetActive(true);
    co_await Seconds(0.8f - kRiseDelaySeconds);
    frameEffect_->StopEmitting();
    LevelSounds::PlayAudio(M_AudioName::wishquest_finish_fly);
    // Read only now, so the flight starts where the rise has left the reward.
    const Vec3 from = RewardIconAndCount->localPosition();
    tween::LocalMoveAlong(RewardIconAndCount, {from, {-314, 233, 0}, {-482, 12, 0}, {-88, -404, 0}}, kFlightSeconds)
        .SetEase(RewardIconPathCurve);
    tween::Scale(RewardIconAndCount, 0.5f, 1);
    co_await Seconds(0.7f);
    WishListLogic& logic = WishListLogic::instance();
    // The finished wish has been granted, so the current row is the next one, or null if none is
    // open.
    const WishListObjects* next = logic.CurrentRow();
    // The next wish's target comes in while the reward is still flying; its reward waits for the landing.
    if (next) {
        SetTargetInfo(*next);
        RegrowTarget();
    }
    tween::Fill(TargetProgress, WishBarFill(logic.ShownProgress()), 0.5f);
    // The rest of the flight after the 0.7 seconds already waited.
    co_await Seconds(kFlightSeconds - 0.7f);
    // This comes before SetRewardInfo, which may point winFly_ at another object and leave this
    // one switched on.
    winFly_->SetActive(false);
    if (next) SetRewardInfo(*next);
    PoolMaster::SpawnItem(PoolType::fx_wish_bomb, BoomTransform->position());
    // The flight's last step would otherwise land after the reward is back in its bubble.
    tween::Kill(RewardIconAndCount);
    RewardIconAndCount->SetLocalPosition(rewardRest_);
    RewardIconAndCount->SetScale(1);
    // Takes back the tilt from the time when the reward was held up.
    RewardIconAndCount->SetRotation(Vec3(0));
    GrowEndImage();
    tween::Scale(RewardBubble, Vec3(1, 0, 1), 0.01f);
    tween::Scale(RewardBubble, 1, 0.5f).SetEase(RewardBubbleDisableCurve);
    // The bubble's picture was shrunk to nothing when the reward left it, so it needs its size
    // back as well as its colour.
    ShowRewardAgain(0.25f);
    if (!next) {
        if (HeadInMap::Instance) HeadInMap::Instance->RefershWishListStatus();
        if (mWLBtt) mWLBtt->DisableNumberFlag();
        if (WishListLogic::Waiting()) co_return WaitingLook();
        // With a null row the picture follows from the level reached, or is the finished one when
        // the list is done.
        SetExampleBackGround(nullptr);
        CompleteLook();
        co_return;
    }
    if (!SetExampleBackGround(next)) co_return CompleteLook();
    // The next wish may have been fulfilled in the meantime. It is then paid at once, and a new
    // completion follows while this one ends.
    if (logic.GrantCurrentReward()) co_return StartCompletion();
    RewardIconLoopEffect->Play();
    PlaceMarker(logic.ShownProgress());
    // The swaying was stopped at the start of the routine and goes on only once a wish in progress
    // is on view.
    sway_ = StartRoutine(Sway());
}

// To be called only after GrantCurrentReward has returned true, as the animation itself pays
// nothing.
void WishListManager::StartCompletion() {
    ShowBuyOffer(nullptr);
    HideRewardForCompletion();
    // The top bar shows the next wish at once, also when the panel is closed before the reward has flown.
    if (HeadInMap::Instance) HeadInMap::Instance->RefershWishListStatus();
    completion_ = StartRoutine(CompleteAnimationPlay());
}

void WishListManager::HideRewardForCompletion() {
    // When one completion follows another, ShowRewardAgain has just started its fades, which would
    // raise the alpha again after it is set to 0.
    tween::Kill(RewardBubbleImage);
    tween::Kill(RewardIconAndCount);
    RewardIconAndCount->alpha = 0;
    RewardBubbleImage->colour.a = 0;
}

// Brings the reward and its bubble back after a completion. Init passes 0 to have them at once;
// the landing passes 0.25 seconds for a fade.
void WishListManager::ShowRewardAgain(float seconds) {
    // The shrinking runs on the object and not on the image, so the tweens are ended by object
    // before the scale is set.
    tween::KillOnObject(RewardBubbleImage->object());
    RewardBubbleImage->object()->SetScale(1);
    if (seconds > 0) {
        tween::Fade(RewardBubbleImage, 1, seconds);
        tween::FadeGroup(RewardIconAndCount, 1, seconds);
        return;
    }
    RewardBubbleImage->colour.a = 1;
    RewardIconAndCount->alpha = 1;
}

// Rocks the bubble to one side and then the other by random amounts, for instance 2 degrees and
// then -1.4. The loop has no end of its own and runs until sway_ is stopped.
Routine WishListManager::Sway() {
    co_await Seconds(1);
    while (true) {
        const float degrees = Random::Looks().Range(0.5f, 3.f) * forward2;
        const float seconds = Random::Looks().Range(0.8f, 1.f);
        tween::Rotate(RewardBubble, degrees, seconds);
        forward2 = -forward2;
        // Waits as long as the turn takes, so two turns do not overlap.
        co_await Seconds(seconds);
    }
}

// Counts by the wish's theme and not through ShownProgress. A negative count and a missing wish
// both give 0.
int WishListManager::GetTargetProgressCurrentCount() {
    const WishListObjects* row = WishListLogic::instance().CurrentRow();
    return row ? std::max(WishListLogic::ThemeCount(row->ThemeID), 0) : 0;
}

int WishListManager::GetTargetProgressTotalCount() {
    const WishListObjects* row = WishListLogic::instance().CurrentRow();
    return row ? std::max(row->TargetRequire, 0) : 0;
}

}  // namespace quintaro
