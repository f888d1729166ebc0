/*
 * Plays the tap-by-tap island tutorial and, apart from it, the one-time exchange of old island
 * money for coins. At startup one opener for each is hung on HomeViews::FirstArrival. Init resets
 * the counter and plays step 0; after that a tap goes through ClickCloseBtn to Step, whose switch
 * on m_ClickCount is the whole script. While build mode opens or closes, mIsLock holds taps back
 * until a delayed call releases it. The step after the last case starts Finish, which fades the
 * canvas, gives the screen back to the map and destroys the object.
 */
#include "island/panels/guide.h"

#include "core/island/island_store.h"
#include "core/save/coins.h"
#include "core/save/settings.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "engine/render/scene_walk.h"
#include "island/camera/move_controller.h"
#include "island/island_view.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/panels/main_ui_root.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {

REGISTER_COMPONENT(GuideCanvas_VIdide);
REGISTER_COMPONENT(FirstEnterTipsCanvas);

namespace {

// Both lambdas look their panel up only when called, so neither panel has to exist when this runs
// at startup.
void HangTheIslandIntro() {
    HomeViews::FirstArrival() = {[] { GuideCanvas_VIdide::Instance()->Init(); }, [] { FirstEnterTipsCanvas::Open(); }};
}

// The largest amount whose tenth, rounded down, is still 1000. From 10010 on the division would
// give 1001, so the fixed cap takes over.
constexpr int kMostMoney = 10009;
constexpr int kMostCoins = 1000;
constexpr int kMoneyPerCoin = 10;

// Reports a guide point with the whole seconds the guide has taken. A time of 0 sends nothing.
void GuideReport(const char* id) {
    const auto seconds = M_Functions::GetNoobGuideTime();
    if (seconds == 0) return;
    LF_SDKAgent::Instance().FirebaseEvent("novice_guidance", {"guide_id", "usetime"},
                                          {std::string(id), static_cast<int>(seconds)});
}

}  // namespace

REGISTER_STARTUP(HangTheIslandIntro);

void GuideCanvas_VIdide::Bind(Binder& bind) {
    bind.Field("m_DailogText", m_DailogText);
    bind.Field("mHandPoint", mHandPoint);
    bind.Field("mTalkUI", mTalkUI);
    bind.Field("canvasGrp", canvasGrp);
    bind.Field("mHandSpine", mHandSpine);
    bind.Action("next", &GuideCanvas_VIdide::ClickCloseBtn);
}

void GuideCanvas_VIdide::Awake() {
    instance = this;
    // Taken before SetTalkUIPos first moves the talk box; read later, it could be the mirrored
    // height, and up and down would change places.
    mOrgY = mTalkUI->localPosition().y;
}

Ref<GuideCanvas_VIdide> GuideCanvas_VIdide::Instance() {
    return PanelInstance(instance, "VIdide/Canvas/GuideCanvas_VIdide");
}

// Starts the script from the top, whatever an earlier run left behind: the counter and the lock
// are both reset before step 0 plays.
void GuideCanvas_VIdide::Init() {
    object()->SetActive(true);
    // The island wakes when it is first shown.
    if (HomeViews::Instance) HomeViews::Instance->ShowIsland(false);
    // Must be up before step 2 opens build mode, whose first page depends on it. Finish takes it
    // down again.
    if (MainUIRoot::Instance) MainUIRoot::Instance->guidePending = true;
    M_Functions::SetNoobGuideStartTime();
    m_ClickCount = 0;
    mIsLock = false;
    Step();
}

// A tap during a lock is dropped, not queued, so the counter stays on the step that is still to
// come.
void GuideCanvas_VIdide::ClickCloseBtn() {
    if (!mIsLock) Step();
}

void GuideCanvas_VIdide::SetDailogText(int index) {
    m_DailogText->SetKey("guide_map_" + std::to_string(index));
}

// The upper place is the lower one mirrored about the parent's origin: an authored y of -300
// becomes 300. The x goes to 0 either way.
void GuideCanvas_VIdide::SetTalkUIPos(bool isDown) {
    mTalkUI->SetLocalPosition({0, isDown ? mOrgY : -mOrgY, 0});
}

void GuideCanvas_VIdide::PlayHandAniamtion() {
    mHandSpine->object()->SetActive(true);
    mHandSpine->Play("SZ_XinShouYinDao_RC");
    mHandSpine->Queue("SZ_XinShouYinDao_DJ", true);
}

// Plays the hand's closing animation and switches the hand off only when that has ended. A hand
// that is already off is left alone, so the call in Finish does nothing if the one in step 5 has
// run out.
void GuideCanvas_VIdide::HandTCAnimation() {
    const Ref<Object> hand = mHandSpine->object();
    if (!hand->activeSelf()) return;
    const Ref<TrackEntry> tap = mHandSpine->Play("SZ_XinShouYinDao_TC");
    tap->onEnd.Connect(hand, [hand](const TrackEntry&) { hand->SetActive(false); });
}

// Without a target the hand stays where it last was.
void GuideCanvas_VIdide::PointAt(Ref<Object> target) {
    if (!target) return;
    mHandPoint->SetPosition(Vec3(ViewPositionOf(*target, target->rect().centre()), 0));
}

void GuideCanvas_VIdide::Step() {
    // The counter moves on before the case runs, so a delayed call that fires later finds it
    // already at the next step.
    const int step = m_ClickCount++;
    const Ref<MapToolCanvas> tools = MapToolCanvas::instance;
    switch (step) {
        case 0:
            GuideReport("2");
            mTalkUI->SetActive(true);
            mHandSpine->object()->SetActive(false);
            SetDailogText(1);
            SetTalkUIPos(true);
            break;
        case 1:
            SetDailogText(3);
            SetTalkUIPos(false);
            PlayHandAniamtion();
            if (BuildEnterBtt::instance) PointAt(BuildEnterBtt::instance->object());
            break;
        case 2:
            HandTCAnimation();
            M_Functions::SetBuildStartTime();
            if (BuildEnterBtt::instance) BuildEnterBtt::instance->ExternalByClick();
            // The next tap would select a tile button, so taps wait half a second until build mode
            // is open and the hand has been placed.
            mIsLock = true;
            delayCall(this, kBuildModeLockSeconds, [this] {
                mIsLock = false;
                SetDailogText(4);
                mTalkUI->SetActive(true);
                SetTalkUIPos(false);
                PlayHandAniamtion();
                // A theme list with fewer than two buttons has no first button to point at; the guide goes on.
                if (MTTilesPanel::instance)
                    PointAt(MTTilesPanel::instance->GetFirstBtts() ? MTTilesPanel::instance->GetFirstBtts()->object()
                                                                   : nullptr);
            });
            break;
        case 3:
            mHandPoint->SetPosition(Vec3(0));
            if (MTTilesPanel::instance) {
                // Selects the button itself, so the guide moves on wherever on the screen the
                // player tapped.
                if (const Ref<MapTileBtt> first = MTTilesPanel::instance->GetFirstBtts()) first->Select(true);
            }
            break;
        case 4:
            if (tools && tools->FirstThemeBtt()) PointAt(tools->FirstThemeBtt()->object());
            // With no itemPre there is nothing to place, and the guide simply goes on.
            if (MapBuildRoot::Instance && MapBuildRoot::Instance->building->itemPre)
                MapBuildRoot::Instance->building->SetDefaultBuiding();
            GuideReport("3");
            break;
        case 5:
            SetDailogText(6);
            mTalkUI->SetActive(true);
            SetTalkUIPos(false);
            if (tools) tools->SelectBtnThemeOne();
            HandTCAnimation();
            break;
        case 6:
            SetDailogText(7);
            // Taps wait until build mode has been left, or the guide would go before it closes.
            mIsLock = true;
            delayCall(this, kLeaveSeconds, [this] {
                // The panels are looked up again here because a second has passed since the tap.
                // The tool canvas goes before the build button's Show brings the common screen
                // parts back.
                if (MapMoveController::instance) MapMoveController::instance->ExitEdit();
                if (MapToolCanvas::instance && MapToolCanvas::instance->object()->activeSelf())
                    MapToolCanvas::instance->Hide();
                if (BuildEnterBtt::instance) BuildEnterBtt::instance->Show();
                mIsLock = false;
            });
            break;
        // Step 7 and beyond. The lock stays on through the fade, so another tap cannot start a
        // second Finish.
        default: mIsLock = true; StartRoutine(Finish());
    }
}

// Waits for the fade before touching the map, so the change of view is not seen under a half-faded
// guide. guidePending is cleared before the map is shown, and Destroy comes last because the
// routine runs on this very object.
Routine GuideCanvas_VIdide::Finish() {
    HandTCAnimation();
    tween::FadeGroup(canvasGrp, 0, kFadeSeconds).SetEase(Ease::Linear);
    co_await Seconds(kFadeSeconds);
    if (MainUIRoot::Instance) MainUIRoot::Instance->guidePending = false;
    if (HomeViews::Instance) HomeViews::Instance->ShowMap(false);
    if (MapsManager::_inst) MapsManager::_inst->ShowFirstDialogEnd();
    Destroy(object());
}

void FirstEnterTipsCanvas::Bind(Binder& bind) {
    AFloatCanvas::Bind(bind);
    bind.Field("CompensateAmountText", CompensateAmountText);
    bind.Action("take", &FirstEnterTipsCanvas::EndHide);
    // Closing the panel pays out just as taking does.
    bind.Action("close", &FirstEnterTipsCanvas::EndHide);
}

void FirstEnterTipsCanvas::Awake() {
    instance = this;
}

void FirstEnterTipsCanvas::Open() {
    PanelInstance(instance, "VIdide/Canvas/FirstEnterTipsCanvas")->ShowTips();
}

// Integer division drops the remainder: 57 gives 5, 10009 gives 1000, and so does 25000. A
// negative amount, such as -40, is raised to 0.
int FirstEnterTipsCanvas::CompensationFor(int money) {
    return std::max(0, money <= kMostMoney ? money / kMoneyPerCoin : kMostCoins);
}

void FirstEnterTipsCanvas::ShowTips() {
    Show();
    mIsOver = false;
    // Fixed once here, so EndHide pays exactly the number that was shown.
    CompensateAmount = CompensationFor(VIdideData::Data().money);
    CompensateAmountText->SetText("x" + std::to_string(CompensateAmount));
}

void FirstEnterTipsCanvas::EndHide() {
    // A second tap on either button while the panel is going away must not pay again.
    if (mIsOver) return;
    M_GameData::SetBuildModeNewTips(1);
    M_GameData::AddPlayerGold(CompensateAmount, ResourceItemType::Free);
    if (HeadInMap::Instance) HeadInMap::Instance->refreshGold();
    // The money is zeroed only after its coins have been added; with it at 0, a later exchange
    // would be worth nothing.
    VIdideData::Data().money = 0;
    GuideReport("4");
    mIsOver = true;
    Hide();
}

}  // namespace quintaro
