/*
 * Sets up the home scene on arrival and takes the player from it into a level. Awake publishes the
 * instance and ties the zoom of the map's root to the curtain's signals. Start then settles the
 * save, builds the panels, ends the loading and lets Open choose how the arrival begins. The
 * constructor adds three topics that share the work: the panels hold the level buttons, the
 * arrival can lock the enter button, and the reveal blocks taps on levels while the next one is
 * being reached. Both ways into a level meet in OpenNextLevelPopup.
 */
#include "map/maps_manager.h"

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/hud/level_menu.h"
#include "map/arrival_chain.h"
#include "map/level_button.h"
#include "map/level_reveal.h"
#include "map/map_panels.h"
#include "map/map_requests.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"
#include "screens/gum_notice.h"
#include "screens/start/start_popup.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(MapsManager);

namespace {

using namespace M_GameData;

constexpr SavedFlag kCompensateTips{"CompensateTips"};
constexpr SavedInt kShowFirstDialogKey{"ShowFirstDialogKey"};
constexpr int kGuideAgainLevel = 2;
constexpr float kGuideDelay = 0.5f;
constexpr float kHandSeconds = 3;
constexpr float kHardLookSeconds = 0.01f;
/// A player who has not come further than this needs no notice about the gum.
constexpr int kGumNoticeLevel = 600;

// VIP is taken back only if the award is the temporary one and its end stamp has been reached.
// Emptying the award makes later calls return at the first test, so they leave the VIP state
// alone.
void EndTemporaryVip() {
    if (SantaClausAward() != SantaClausAwardType::IsTempVip || Time::LocalSeconds() < TempVipEndStamp()) return;
    SetVIPState(0);
    SetSantaClausAward(SantaClausAwardType::Empty);
}

// At level 601 with the key at 0 the notice opens, and the key is not touched here. At level 600
// or below the key becomes 1, so passing 600 later does not bring the notice up.
void ShowGumNoticeIfDue() {
    if (getLastLevel() > kGumNoticeLevel && keys::Tatagum.Get() == 0) return PopupManager_TatagumTips::Open();
    if (keys::Tatagum.Get() == 0) keys::Tatagum.Set(1);
}

}  // namespace

MapsManager::MapsManager()
    : panels(AddTopic<MapPanels>(*this)),
      arrival(AddTopic<ArrivalChain>(*this)),
      reveal(AddTopic<LevelReveal>(*this)) {}

void MapsManager::Bind(Binder& bind) {
    bind.Field("_glbScaleTrans", _glbScaleTrans);
    bind.Field("mHandSpine", mHandSpine);
    bind.Field("headFrameBig", headFrameBig);
    bind.Field("headFrameSmall", headFrameSmall);
    bind.Field("headFrameSprite", headFrameSprite);
}

void MapsManager::Awake() {
    _inst = this;
    Vals::Inst()._menuClickTimes = 0;
    // Cleared a moment later rather than here, so the flag keeps its old value while Awake runs
    // on.
    delayCall(this, kHardLookSeconds, [] { M_Functions::State().isHardLevel = false; });

    const float zoom = Vals::Inst()._changeSceneAniScale;
    PerRun<CurtainSignals>().closing.Connect(this, [this, zoom](float seconds) {
        glbScaleAni(1, zoom, seconds);
        Aux_CorvaneAndroid::Instance().showAdBanner(false, true);
    });
    PerRun<CurtainSignals>().opening.Connect(this, [this, zoom](float seconds) { glbScaleAni(zoom, 1, seconds); });
}

void MapsManager::Start() {
    // Wiping comes first, so that everything below reads the emptied save.
    if (Vals::Inst()._clearSave) Prefs().DeleteAll();
    Aux_CorvaneAndroid::Instance().hideAdNative();
    Aux_CorvaneAndroid::Instance().showAdBanner(false, true);
    EndTemporaryVip();
    CheckPreitem();

    // The newly opened level may lie in the next chapter.
    if (getIsOpenNewLevel()) SetGameMapID(GetMapIdFromMapLevel(getLastLevel()));
    panels.Build();
    // Follows EndTemporaryVip, so the frames match the VIP state left once a lapsed award is gone.
    UpdateHeadFrameImage();
    UseGuideHands();
    LoadingManager::endLoading();

    // On the arrival that unlocks the calendar, the reveal runs the draw once the calendar has been seen.
    if (!IsNewShowMonthlyActivityCalendarBtn()) PerRun<MapRequests>().eventDrawDue();
    Open();
    ShowGumNoticeIfDue();
    LF_SDKAgent::Instance().FirebaseEvent("ui_screen_home");
}

void MapsManager::LateUpdate() {
    panels.Place();
}

void MapsManager::OnDisable() {
    PoolMaster::PoolClear();
}

// With 12 as the last level, buttons 1 to 12 open and 13 does so only in test mode. During the
// reveal's move to the next level even test mode opens none. A refused tap returns before the
// click sounds.
void MapsManager::OnBtnLevelClick(const Map_BtnLevel& button) {
    if (reveal.isGoingNextLevel() || (button.level() > getLastLevel() && !M_Functions::IsTestMod())) return;
    PlayClick();
    // A level of the map never plays in an event's mode.
    State().ClearLevelModes();
    OpenNextLevelPopup(button.level());
}

void MapsManager::OpenNextLevelPopup(int level) {
    // A popup takes a frame to cover the map, in which a second tap could open another.
    const auto open = startPopup_.As<PopupManager>();
    if (open && !open->HasEnded()) return;
    startPopup_ = PopupManager::Open(level, BottomActivityType::Start);
}

void MapsManager::OnEnterLvClick() {
    if (!arrival.IsClickLockedByPopupShow()) OpenNextLevelPopup(getLastLevel());
}

// Open runs once, from Start, so an intro has to be hung before then to decide how the arrival
// begins.
void MapsManager::SetIslandIntro(IslandIntro intro) {
    PerRun<IslandIntro>() = std::move(intro);
}

// More than a query: at level 2 the first call stores 1 and returns true, and later calls there
// fall through to the state of the house. An extra call ahead of Open would use up that one
// showing.
bool MapsManager::NeedShowFirstDialog() {
    if (getLastLevel() == kGuideAgainLevel && kShowFirstDialogKey.Get() == 0) {
        kShowFirstDialogKey.Set(1);
        return true;
    }
    return RepeatPutHouse() == kHouseToPut;
}

void MapsManager::Open() {
    const IslandIntro& intro = PerRun<IslandIntro>();
    // Without an island hung on the map there is nothing to introduce.
    if (!intro.owner) {
        kCompensateTips.Set(true);
        return arrival.Begin();
    }
    if (NeedShowFirstDialog()) {
        // The intro is looked up anew after the half second, since its owner may have gone by
        // then.
        delayCall(this, kGuideDelay, [] {
            if (const IslandIntro& hung = PerRun<IslandIntro>(); hung.owner) hung.guide();
        });
        return;
    }
    // The money is asked for only while the flag is unset. With 0 left, the flag is set and the
    // chain begins; with 300, the notice is shown instead.
    if (kCompensateTips.Get() || intro.money() <= 0) {
        kCompensateTips.Set(true);
        return arrival.Begin();
    }
    intro.compensation();
}

void MapsManager::ShowFirstDialogEnd() {
    arrival.Begin();
}

// The state moves on only when the hand's three seconds are over; from then on the test below
// returns with the hand hidden.
void MapsManager::UseGuideHands() {
    HideHands();
    if (RepeatPutHouse() != kHousePut) return;
    ShowHands();
    delayCall(this, kHandSeconds, [this] {
        HideHands();
        SetRepeatPutHouse(kHouseGuideDone);
    });
}

void MapsManager::ShowHands() {
    mHandSpine->object()->SetActive(true);
    mHandSpine->Play("SZ_XinShouYinDao_RC");
    mHandSpine->Queue("SZ_XinShouYinDao_DJ", true);
}

void MapsManager::HideHands() {
    mHandSpine->object()->SetActive(false);
}

void MapsManager::UpdateHeadFrameImage() {
    int sprite = IsVIPPlayer() ? 2 : 0;
    // Big must come before small, as in headFrameSprite: for a VIP the index starts at 2, so the
    // big frame takes picture 2 and the small one 3. The size is set after the picture it depends
    // on.
    for (const Ref<Image> frame : {headFrameBig, headFrameSmall}) {
        frame->picture = headFrameSprite[sprite++];
        frame->SetNativeSize();
    }
}

std::vector<Rect> MapsManager::CurrentLevelReach() const {
    const Ref<Map_BtnLevel> button = panels.ButtonOf(getLastLevel());
    if (!button || !button->object()->active()) return {};
    const Vec2 middle = _glbScaleTrans->position();
    const float zoom = _glbScaleTrans->scale().x;
    std::vector<Rect> reach = button->Reach();
    // Takes the zoom out again around the root's middle: with the middle at 0 and a zoom of 1.25,
    // an edge at 250 comes out at 200. One axis is enough, as glbScaleAni scales x and y alike.
    for (Rect& part : reach) part = {middle + (part.min - middle) / zoom, middle + (part.max - middle) / zoom};
    return reach;
}

void MapsManager::glbScaleAni(float from, float to, float seconds) {
    // Set outright, so the zoom starts at `from` whatever scale an earlier tween left behind.
    _glbScaleTrans->SetScale(Vec3(from, from, 1));
    tween::Scale(_glbScaleTrans, Vec3(to, to, 1), seconds);
}

void MapsManager::LoadNewScene() {
    // No tween may go on working on objects of the scene that is being left.
    tween::KillAll();
    Scenes::Load(Config::Scenes_MapChange);
}

}  // namespace quintaro
