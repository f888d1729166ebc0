/*
 * Runs the title scene from starting the services to loading the map or the first level. Awake
 * sets up the services and the saved state, and Start plays the cover, whose end leads through the
 * privacy popup, if still unanswered, to the entry buttons. Signing in goes from Login to
 * FBLoginFinishListener and on to a server check, whose decision ActOnCloudDecision carries out.
 * Both play buttons end in loadLevel, which sets isEnd and so shuts off further taps and the back
 * key. TitleRun keeps what must outlast the scene.
 */
#include "shell/title_screen.h"

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/tasks/task_keys.h"
#include "core/tuning/config.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "platform/content/hot_update_info.h"
#include "platform/native/facade.h"
#include "platform/native/ios_bridge.h"
#include "platform/native/sdk_agent.h"
#include "platform/server/cloud_save.h"
#include "platform/server/version_check.h"
#include "platform/while_alive.h"
#include "shell/title_popups.h"
#include "toolkit/fades.h"
#include "toolkit/game_toast.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/music.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kAutoLoginDelay = 0.2f;
constexpr float kComeBackDelay = 0.5f;
constexpr float kLoginLockSeconds = 0.6f;
constexpr float kLoginTimeOut = 6;
constexpr float kLogoutToastDelay = 0.2f;
constexpr float kWaitToastSeconds = 5;
constexpr float kSuccessToastSeconds = 3;
constexpr float kFailureToastSeconds = 1;
constexpr float kNoteToastSeconds = 1.2f;
constexpr float kButtonFadeSeconds = 0.6f;
constexpr int kBackPressesPerAdvert = 2;
/// A lone Play button stands this much higher on a 3:4 screen than on a 9:16 one.
constexpr float kLonePlayRise = 120;
constexpr float kPhoneAspect = 9.0f / 16;
constexpr float kTabletAspect = 3.0f / 4;

/// What the title does only once in a run, however often the player comes back to it.
struct TitleRun {
    bool isOpenGame = true;
    bool update_levels = false;
};

void ResetMapPosition() {
    // The map is derived from the last level, so the player comes back to the place of current
    // progress rather than to a map viewed earlier.
    M_GameData::SetGameMapID(M_GameData::GetMapIdFromMapLevel(M_GameData::getLastLevel()));
    M_GameData::ResetMapLevel();
    M_GameData::setTurnNextLevel(false);
    M_GameData::SetIsMapLoadToTop(false);
}

/// A new player goes straight into the first level.
void LoadLevelScene() {
    Scenes::Load(M_GameData::getLastLevel() == 1 ? Config::Scenes_LevelReplay : Config::Scenes_MapChange);
}

}  // namespace

void TilteManager::Bind(Binder& bind) {
    bind.Field("m_coverAnim", m_coverAnim);
    bind.Field("m_PlayButton", m_PlayButton);
    bind.Field("m_FbLoginButton", m_FbLoginButton);
    bind.Field("m_FbLogoutButton", m_FbLogoutButton);
    bind.Field("m_GuestButton", m_GuestButton);
    bind.Field("use_fb", use_fb);
    bind.Action("play", &TilteManager::Play);
    bind.Action("guest", &TilteManager::PlayAsGuest);
    bind.Action("login", &TilteManager::Login);
    bind.Action("logout", &TilteManager::Logout);
}

void TilteManager::Awake() {
    LF_SDKAgent::Instance().InitSDK();
    LF_SDKServerHelper::Instance().Init();
    Facade();
    PrepareRun();
}

void TilteManager::PrepareRun() {
    if (M_GameData::IsFirstOpenGame()) {
        // Happens on the first opening only, since the next line clears the flag that leads here.
        LF_SDKAgent::Instance().NeedRecordQuitApp = true;
        M_GameData::SetIsFirstOpenGame(false);
    }
    PoolMaster::PreloadCommonEffects();
    M_GameData::CheckIsScreenTall();
    M_GameData::SetWinLevel(0);
    M_GameData::CheckFirstPlay();
    if (M_GameData::GetActivityIndex() != static_cast<int>(ActivityName::Challenge)) M_GameData::SetIsInActivity(false);
    // Compares days, so the mark is cleared once the stored day lies before today; on the same day
    // it stays, and so it does if the device clock has been set back.
    if (task_keys::DrawDay.Get() < M_Functions::GetTodaysDate()) M_GameData::SetIfHasShowTaskToday(false);
}

void TilteManager::Start() {
    CheckStoreVersion(*this);
    M_GameData::CheckUnlockTools();
    MetaCorvane::GetInstance().LoadAllAds();
    // The buttons depend on this track: they come in only after it completes. Connecting once
    // keeps a later completion from running OnCoverShown again.
    m_coverAnim->Play("RC")->onComplete.ConnectOnce(this, [this](const TrackEntry&) { OnCoverShown(); });
    // The exchange stands first so that the flag is cleared whatever the level. A run that starts
    // at level 5 reports nothing, now or on a later visit to the title.
    if (std::exchange(PerRun<TitleRun>().isOpenGame, false) && M_GameData::getLastLevel() <= 1) {
        Facade().umengPlayerLevel(1);
    }
    M_GameData::resumeAudiostates();
    if (M_GameData::getIsMusicOpen()) SndMgr::changeBgmAuvel(SndMgr::Tune::Home);
    delayCall(this, kAutoLoginDelay, [] {
        Facade().FBAutoLogin();
        Facade().GetPlayerFacebookPic();
    });
    ResetMapPosition();
    delayCall(this, kComeBackDelay, [] { LF_SDKAgent::Instance().Notification_come_back(); });
}

void TilteManager::Update() {
    // One question at a time, and none once a level is loading.
    if (!Input::BackPressed() || exitPopup_ || isEnd) return;
    // Presses are counted only while adverts are on. The second press asks for one and resets the
    // count; the question opens on either press. The count belongs to this component, so a newly
    // loaded title starts at 0.
    if (M_GameData::GetIsPlayAds() && ++EscapeTime >= kBackPressesPerAdvert) {
        Facade().ForceAdInter(M_Functions::Event_Count_AdsShow_Inter_TitleESC);
        EscapeTime = 0;
    }
    exitPopup_ = Instantiate(Template("LevelRes/Shell/ExitApp"));
}

void TilteManager::OnCoverShown() {
    m_coverAnim->Play("XH", true, 2);
    if (M_GameData::IsPrivacyProvided()) return ButtonsIn();
    // The answer may come after the title is gone; WhileAlive ties the callback to this component.
    Popup_Privacy::Open(WhileAlive(this, [this] { ButtonsIn(); }));
}

void TilteManager::ButtonsIn() {
    if (use_fb) return ShowButtons(Facade().isFBLoggedIn());
    m_PlayButton->SetActive(true);
    if (M_Functions::State().TitleTime > 0) return;
    // Interpolates by screen shape without clamping: 9:16 gives 0 and no rise, 3:4 gives 1 and
    // 120, and 2:3 gives about 0.56 and a rise of about 67. A screen narrower than 9:16 gives a
    // negative value and lowers the button.
    const float breadth = (Screen::Aspect() - kPhoneAspect) / (kTabletAspect - kPhoneAspect);
    m_PlayButton->SetAnchoredPosition(m_PlayButton->anchoredPosition() + Vec2(0, kLonePlayRise * breadth));
}

// The buttons come in two pairs: play and log out when signed in, log in and guest when not. Alpha
// starts from 0 each time, so a change of pair fades in.
void TilteManager::ShowButtons(bool signedIn) {
    const auto show = [](Ref<Object> button, bool shown) {
        button->SetActive(shown);
        button->alpha = 0;
        MyGlidexAdd::FadeTo(button, 1, kButtonFadeSeconds);
    };
    show(m_PlayButton, signedIn);
    show(m_FbLogoutButton, signedIn);
    show(m_FbLoginButton, !signedIn);
    show(m_GuestButton, !signedIn);
}

bool TilteManager::AcceptClick() const {
    if (!isEnd) PlayClick();
    return !isEnd;
}

void TilteManager::Play() {
    if (!AcceptClick()) return;
    loadLevel();
    LevelSounds::PlayAudio(M_AudioName::Voice_Haha);
}

void TilteManager::PlayAsGuest() {
    if (AcceptClick()) loadLevel();
}

void TilteManager::Login() {
    // Login and Logout use the same lock key. As one button replaces the other, a quick double tap
    // cannot log out and straight in again.
    if (!AcceptClick() || Common_Expand::isTimeLock("FBButtonClick", kLoginLockSeconds)) return;
    isWaitingLogin = true;
    ShowToast(Words("title_login_wait"), kWaitToastSeconds);
    // An earlier attempt's time-out must not fail this one.
    if (loginTimeOut_) loginTimeOut_->Kill();
    // The time-out and the real answer go to the same listener, and whichever comes first settles
    // the attempt.
    loginTimeOut_ = delayCall(this, kLoginTimeOut, [this] { FBLoginFinishListener(false); });
    Facade().FBLogin(WhileAlive(this, [this](bool success) { FBLoginFinishListener(success); }));
}

void TilteManager::Logout() {
    if (!AcceptClick() || Common_Expand::isTimeLock("FBButtonClick", kLoginLockSeconds)) return;
    Facade().FBLogOut();
    // The buttons change at once, without waiting for an answer to the log-out.
    ShowButtons(false);
    delayCall(this, kLogoutToastDelay, [this] { ShowToast(Words("title_logout_done"), kNoteToastSeconds); });
}

void TilteManager::FBLoginFinishListener(bool success) {
    // Clears the wait and passes only the first call. After an answer at 2 seconds the time-out at
    // 6 finds the flag false and does nothing; a success that comes after the time-out is likewise
    // ignored.
    if (!std::exchange(isWaitingLogin, false)) return;
    if (!success) return ShowToast(Words(LanguageText::login_fail), kFailureToastSeconds);
    ShowButtons(true);
    ShowToast(Words(LanguageText::login_success), kSuccessToastSeconds);
    LF_SDKServerHelper::Instance().CheckPlayerDataFromServerWhileLogin(
        WhileAlive(this, [this](DataExecuteType decision) { ActOnCloudDecision(decision); }));
}

void TilteManager::ActOnCloudDecision(DataExecuteType decision) {
    // The player may have signed out again while the server was thinking.
    if (!Facade().isFBLoggedIn()) return;
    switch (decision) {
        case DataExecuteType::StartANewGame:
            ShowToast(Words("title_data_new"), kNoteToastSeconds);
            ForgetProgress();
            // Keeps the first-open branch of PrepareRun from running for a player who has merely
            // started over.
            return M_GameData::SetIsFirstOpenGame(false);
        case DataExecuteType::KeyCurrentData:
            // The progress on the device stays and is now tied to the account that signed in.
            M_GameData::SetPlayerFBID(M_GameData::GetFBID());
            return ShowToast(Words("title_data_kept"), kNoteToastSeconds);
        case DataExecuteType::SyncServerData: Instantiate(Template("LevelRes/Shell/PopupSync")); return;
        case DataExecuteType::LoginFailed: return ShowToast(Words(LanguageText::login_fail), kFailureToastSeconds);
    }
}

void TilteManager::ShowToast(const std::string& text, float seconds) {
    // One toast is reused, so a result replaces the waiting text instead of appearing beside it.
    if (!toast) toast = GameToast::Create();
    toast->SetText(text, seconds);
}

void TilteManager::loadLevel() {
    // Set before loading begins, so that AcceptClick refuses a second tap while the curtain
    // closes.
    isEnd = true;
    // The exchange returns the old value, so the level count is refreshed on the first departure
    // of a run and skipped on later ones.
    if (!std::exchange(PerRun<TitleRun>().update_levels, true)) HotUpdateInfo::Instance().HotUpdateLevelsCount();
    LoadingManager::startLoading(M_LoadingSence::LoadingTitle, LoadLevelScene);
    ++M_Functions::State().TitleTime;
}

REGISTER_COMPONENT(TilteManager);

}  // namespace quintaro
