/*
 * Builds the start popup for one level and carries it to one of two ends. Open makes it from its
 * template and InitLevel fills it; after that the player's buttons drive it. Play goes through
 * EnterGame, which saves the level number and hands LoadLevelScene to the loading curtain. Close
 * first sends away a visible strip and then leaves, for the map if the popup stood in a level.
 * Both ends set isEnd, which blocks the other one and the strip's delayed entry.
 */
#include "screens/start/start_popup.h"

#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"
#include "screens/screen_parts.h"
#include "screens/start/pre_level_gift.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

constexpr float kFirstGiftHoldSeconds = 1.2f;
constexpr char kHardOutline[] = "#7a0c22";

bool IsInLevel() {
    return Scenes::Current() == Config::Scenes_LevelReplay;
}

// Ends all tweens first, so that none goes on driving objects of the scene being left. The seed is
// the second of the current minute, a number from 0 to 59.
void BeginLoad() {
    tween::KillAll();
    Random::Seed(DateTime::Now().second);
}

void LoadMapAfterFailure() {
    BeginLoad();
    M_GameData::OnLevelFailedAction();
    Scenes::Load(Config::Scenes_LevelOut);
}

// Takes the level from the save and not from the popup, so EnterGame must call setMapLevel before
// it hands this over. The current scene tells a retry from a first entry, so it has to be asked
// before the load starts.
void LoadLevelScene() {
    BeginLoad();
    const int level = M_GameData::getMapLevel();
    if (IsInLevel()) {
        LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Count_Level_Retry, "level_name", level);
        return Scenes::Load(Config::Scenes_LevelReplay);
    }
    LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Count_Level_Enter, "level_name", level);
    LF_NimboSDK::evt_enterLevel(std::to_string(level));
    Scenes::LoadHeld(Config::Scenes_LevelReplay);
}

}  // namespace

Ref<PopupManager> PopupManager::Open(int level, BottomActivityType type) {
    const auto popup = Instantiate(Template("LevelRes/Screens/PopupCanvas_Start"))->Get<PopupManager>();
    popup->InitLevel(level, type);
    return popup;
}

PopupManager::PopupManager() : gift(AddTopic<PreLevelGift>(*this)) {}

void PopupManager::Bind(Binder& bind) {
    bind.Field("panel", panel_);
    bind.Field("ribbon", ribbon_);
    bind.Field("_textLevel", _textLevel);
    bind.Field("HardImages", HardImages);
    bind.Field("stars", stars_);
    bind.Field("playButton", playButton_);
    bind.Field("closeButton", closeButton_);
    bind.Field("badges", badges_);
    bind.Field("strip", strip_);
    bind.Action("play", &PopupManager::Play);
    bind.Action("close", &PopupManager::Close);
    bind.Action("ui_btnGift", &PopupManager::OpenGift);
}

// The order matters: ShowLook, the button hold and the events read m_level, and both the move in
// and ShowEvents read isBannerShow.
void PopupManager::InitLevel(int level, BottomActivityType type) {
    m_level = level;
    const bool hard = !M_GameData::GetIsInActivity() && Common_Expand::isHardLevel(level);
    M_Functions::State().isHardLevel = hard;
    M_GameData::State().m_PreItemUse = {};
    ShowLook(hard);
    HoldButtonsForFirstGift();
    gift.InitLevelInfo(level, hard);

    // Null settles it without asking the events. For Start, a strip that is due gives false and
    // one that is not due gives true. MoveOut later passes the same value as the move in.
    isBannerShow = type == BottomActivityType::Null || !PopupCanvas_Start_Bottom::IsDue();
    UIMovement::UI_MoveIn_Popup(object()->Child("Scaler"), isBannerShow);
    ShowEvents(type);
    Facade().umengEvent_Count(M_Functions::Event_Count_PreStartLevel);
    LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Screen_LevelStart);
}

void PopupManager::ShowLook(bool hard) {
    _textLevel->SetText(LevelTitle(m_level));
    ShowStars(stars_, M_GameData::getLevelStar(m_level));
    HardImages->SetActive(hard);
    if (!hard) return;
    panel_->picture = Picture("ui/kit/panel_V");
    ribbon_->picture = Picture("ui/kit/ribbon_R");
    _textLevel->outline = ParseColour(kHardOutline);
}

void PopupManager::ShowEvents(BottomActivityType type) {
    LevelBadges badges{BadgePlace::StartPopup, m_level};
    LevelEvents().badges(badges);
    for (LevelBadge& badge : badges.shown) {
        // The badge is captured by value, because the list it comes from is local and gone by the
        // time the delay ends.
        delayCall(this, badge.delay, [this, badge] { ShowBadge(badge); });
    }
    if (isBannerShow) return;
    delayCall(this, PopupCanvas_Start_Bottom::kEntryDelay, [this, type] {
        // After Play the strip would note the staked streak as seen, and so lose it.
        if (!isEnd) strip_->InitData(type);
    });
}

void PopupManager::ShowBadge(const LevelBadge& badge) {
    const Ref<Object> shown = badges_->Find(badge.name);
    if (!shown) return Log::Error("The start popup has no badge {}", badge.name);
    shown->SetActive(true);
    // Stages are counted from 1 and add up: stage 2 lights Mark1 and Mark2, stage 0 lights none. A
    // badge with fewer marks than its stage just skips the missing ones.
    for (int stage = 1; stage <= badge.stage; ++stage) {
        if (const Ref<Object> mark = shown->Find(fmt::format("bg/Mark{}/green", stage))) mark->SetActive(true);
    }
}

void PopupManager::HoldButtonsForFirstGift() {
    if (!M_GameData::rwIsFirstGift() || m_level != Vals::Inst()._giftAdsLevel) return;
    const auto show = [this](bool shown) {
        playButton_->SetActive(shown);
        closeButton_->SetActive(shown);
    };
    show(false);
    delayCall(this, kFirstGiftHoldSeconds, [show] { show(true); });
}

void PopupManager::Play() {
    // A gift being opened starts the level itself, so a press on Play must not start it a second
    // time.
    if (isEnd || gift.IsOpening()) return;
    PlayClick();
    if (!gift.RefuseWhileVideoIsDue()) EnterGame();
}

void PopupManager::OpenGift() {
    gift.ui_btnGift();
}

void PopupManager::EnterGame() {
    if (isEnd) return;
    // This comes before isEnd is set, so a player without lives keeps a working popup and can
    // press Play again after getting some.
    if (!HasLifeToPlay()) {
        OpenLivesOffer();
        if (isBannerShow) Facade().showAdBanner(false, true);
        return;
    }
    isEnd = true;
    M_GameData::setMapLevel(m_level);
    Facade().umengLevel(m_level, Aux_CorvaneAndroid::eUmengLevelState::Start);
    LF_TaskManager::GetInstance().ClearAddFlyProcessData();
    // The goals go to the curtain only when coming from the map; a retry passes an empty set.
    const TaskTargetData goals = IsInLevel() ? TaskTargetData{} : ShareManager::GetTaskTarget();
    LoadingManager::startLoading(M_LoadingSence::LoadingFromMap, LoadLevelScene, goals);
    LevelEvents().entering(m_level);
    MoveOut();
}

void PopupManager::Close() {
    if (isEnd || gift.IsOpening()) return;
    isEnd = true;
    PlayClick();
    M_GameData::SetAddRewardMoveChance(0);
    M_Functions::State().isHardLevel = false;
    onClosed();
    // A strip that is not showing has nothing to slide out, so the popup leaves at once. Otherwise
    // Leave waits for the strip's callback, and isEnd already keeps further presses out.
    if (!strip_->object()->activeSelf()) return Leave();
    strip_->CallDes([this] { Leave(); });
}

void PopupManager::Leave() {
    MoveOut();
    if (IsInLevel()) LoadingManager::startLoading(M_LoadingSence::LoadingFromMap, LoadMapAfterFailure);
}

void PopupManager::MoveOut() {
    UIMovement::UI_MoveOut_Popup(object()->Child("Scaler"), isBannerShow);
    gift.exitGift();
}

REGISTER_COMPONENT(PopupManager);

}  // namespace quintaro
