/*
 * Drives the corner menu on the map and in a level: a fan of buttons, the sound switches, an event
 * badge and the back key. Start finds out which scene it is in, and isInLevel then steers the
 * music, the adverts, the booster bar and what quitting means. Taps, the back key and an opening
 * popup move the fan through CheckButtonsHide, with isHide as their shared state. The back key and
 * the quit button meet in Quit, which loads the title or opens the question held in m_exitPop.
 */
#include "shell/settings_menu.h"

#include "board/engine/game_play.h"
#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "platform/native/facade.h"
#include "shell/quit_level_popup.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/music.h"
#include "toolkit/popup_curtain.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kFanOpenDegrees = -179;
constexpr float kFanSeconds = 0.8f;
constexpr float kMenuLockSeconds = 0.25f;
constexpr int kOpeningsPerAdvert = 2;
constexpr float kBadgeSeconds = 0.5f;
constexpr int kBadgeMarks = 3;
constexpr float kFlierDelay = 2;
constexpr float kFlierRise = 200;
constexpr float kFlierRiseSeconds = 0.5f;
constexpr float kFlierFadeSeconds = 1;

// Menu openings and back presses in a level share this counter. The first raises it to 1 and
// returns; the second reaches 2, asks for the advert under its own event point and starts again
// from 0.
void CountTowardsAdvert(std::string_view eventPoint) {
    int& openings = Vals::Inst()._menuClickTimes;
    if (++openings < kOpeningsPerAdvert) return;
    Facade().ForceAdInter(eventPoint);
    openings = 0;
}

/// Until then the booster buttons are out of sight, and belong to the entrance or the tutorial.
bool BoostersAreIn() {
    const LevelManager& level = *LevelManager::Instance;
    if (level.isLevelEnd || level.guide.isGuiding) return false;
    // A tutorial that has not been opened yet keeps the boosters out even after the entrance has
    // ended; isGuidingOver lets them in regardless of both.
    const bool tutorialPending = level.isMod_Guide && !M_GameData::isGuideOpened(level.MapCount);
    return level.guide.isGuidingOver || (level.isMoveInAniEnd && !tutorialPending);
}

}  // namespace

void MeunManager::Bind(Binder& bind) {
    bind.Field("corner", corner_);
    bind.Field("fan", fan_);
    bind.Field("musicOff", musicOff_);
    bind.Field("soundOff", soundOff_);
    bind.Field("testTools", testTools_);
    bind.Field("badge", badge_);
    bind.Field("badgeFlier", badgeFlier_);
    bind.Field("badgeStage", badgeStage_);
    bind.Field("LanguageUIObj", LanguageUIObj);
    bind.Action("menu", &MeunManager::OnMenuClick);
    bind.Action("music", &MeunManager::OnMusicClick);
    bind.Action("sound", &MeunManager::OnSoundClick);
    bind.Action("quit", &MeunManager::OnQuitClick);
    bind.Action("language", &MeunManager::OnLanguageClick);
    bind.Action("badgeFly", &MeunManager::BadgeFly);
    bind.Action("ui_btnTestWin", &MeunManager::ui_btnTestWin);
    bind.Action("ui_btnTestFail", &MeunManager::ui_btnTestFail);
}

void MeunManager::Awake() {
    Instance = this;
}

void MeunManager::Start() {
    // Must be settled before CheckButtonState below, which picks the tune by it.
    isInLevel = Scenes::Current() == Config::Scenes_LevelReplay;
    if (isInLevel) {
        // The menu holds one badge: the first that the running events give it.
        LevelBadges badges{BadgePlace::LevelMenu, M_GameData::getMapLevel()};
        LevelEvents().badges(badges);
        if (!badges.shown.empty()) {
            // The badge is captured by value, because the list it comes from is gone when the
            // delay ends. The handle is kept so that CloseBadge can call the showing off.
            badgeDue_ = delayCall(this, badges.shown[0].delay, [this, badge = badges.shown[0]] { ShowBadge(badge); });
        }
    }
    CheckButtonState();
    if (testTools_) testTools_->SetActive(M_Functions::IsTestMod());
    // The fan would stay open behind a popup, and after it; in a level the booster bar that it hid comes back.
    PerRun<PopupSignals>().opened.Connect(this, [this] { CheckButtonsHide(true, true); });
}

void MeunManager::Update() {
    if (!Input::BackPressed() || LoadingManager::Instance) return;
    // While the question is up, the back key means staying. A press during its closing animation
    // is swallowed, since ui_btnClose returns once isEnd is set.
    if (m_exitPop) return m_exitPop->ui_btnClose();
    if (isInLevel && !LevelManager::Instance->isLevelEnd) {
        CountTowardsAdvert(M_Functions::Event_Count_AdsShow_Inter_LevelESC);
    }
    Quit();
}

// With `reset` the fan is folded, and nothing happens if it already is; without it the caller has
// set isHide beforehand and this only carries the state out. `click` says whether the booster bar
// should follow.
void MeunManager::CheckButtonsHide(bool click, bool reset) {
    if (reset && isHide) return;
    if (reset) isHide = true;
    // The open fan stands on top of the screen: the back key folds it before it goes back from the screen.
    if (isHide) {
        Input::RemoveBackTaker(this);
    } else {
        Input::PushBackTaker(this, [this] { CheckButtonsHide(true, true); });
    }
    fan_->catchesPointer = !isHide;
    // The menu lock lasts 0.25 seconds and a turn 0.8, so a new tap can arrive in mid-turn. The
    // old tween has to go first, or two would pull the fan in opposite directions.
    tween::Kill(fan_);
    tween::Turn(fan_, Vec3(0, 0, isHide ? 0 : kFanOpenDegrees), kFanSeconds).SetEase(Ease::OutQuart);
    if (!click || !isInLevel || !BoostersAreIn()) return;
    // The fan would cover an armed booster's button.
    if (!isHide) BoosterBar::Instance->PutBack();
    // Reached only in a level whose boosters are in, so the fan never brings out a bar that the
    // entrance or the tutorial still holds back.
    BoosterBar::Instance->HideOrShow(!isHide);
}

void MeunManager::CheckButtonState() {
    M_GameData::resumeAudiostates();
    musicOff_->SetActive(!M_GameData::getIsMusicOpen());
    soundOff_->SetActive(!M_GameData::getIsAudioOpen());
    if (!M_GameData::getIsMusicOpen()) return SndMgr::stopBgm();
    if (!isInLevel) return SndMgr::changeBgmAuvel(SndMgr::Tune::Home);
    // During a harvest the tune is left as it is.
    if (!M_GamePlay::Instance->isHarvest) SndMgr::changeBgmAuvel(SndMgr::Tune::Level);
}

void MeunManager::OnMenuClick() {
    PlayClick();
    if (Common_Expand::isTimeLock("isMainMenu", kMenuLockSeconds)) return;
    // The flip comes before the call, which with `reset` false takes isHide as the state to show.
    isHide = !isHide;
    CheckButtonsHide(true, false);
    // Folding the fan does not count, only opening it.
    if (isInLevel && !isHide) CountTowardsAdvert(M_Functions::Event_Count_AdsShow_Inter_MeunClick);
}

void MeunManager::OnMusicClick() {
    PlayClick();
    M_GameData::setIsMusicOpen(!M_GameData::getIsMusicOpen(), true);
    SndMgr::CheckMusicState(M_GameData::getIsMusicOpen());
    CheckButtonState();
}

void MeunManager::OnSoundClick() {
    PlayClick();
    M_GameData::setIsAudioOpen(!M_GameData::getIsAudioOpen(), true);
    CheckButtonState();
}

void MeunManager::OnQuitClick() {
    PlayClick();
    Quit();
}

void MeunManager::OnLanguageClick() {
    PlayClick();
    Instantiate(LanguageUIObj);
}

void MeunManager::Quit() {
    if (!isInLevel) {
        Facade().showAdBanner(false, true);
        return Scenes::Load("Title");
    }
    // Quitting a won level would throw the win away before it is recorded.
    if (!m_exitPop && !LevelManager::Instance->isLevelEnd) m_exitPop = ExitLevelManager::Open();
}

void MeunManager::ConfirmGivingUp(Callback onConfirm) {
    // A question already open may carry no callback or a different one, so it is replaced rather
    // than reused.
    if (m_exitPop) Destroy(m_exitPop->object());
    m_exitPop = ExitLevelManager::Open(std::move(onConfirm));
}

void MeunManager::ui_btnTestWin() {
    LevelManager::Instance->ending.EndLevel(true);
}

void MeunManager::ui_btnTestFail() {
    LevelManager::Instance->ending.EndLevel(false);
}

void MeunManager::OfferActiveGifts() {
    PerRun<MenuSignals>().activeGiftsDue();
}

void MeunManager::ShowBadge(const LevelBadge& badge) {
    badgeStage_->SetText(badge.caption);
    // The marks fill up to the stage: stage 2 lights Mark1 and Mark2 and leaves Mark3 dark. The
    // children are found by name, so the template must hold bg/Mark1 to bg/Mark3.
    for (int mark = 1; mark <= kBadgeMarks; ++mark) {
        badge_->Child("bg/Mark" + std::to_string(mark))->SetActive(badge.stage >= mark);
    }
    badge_->SetActive(true);
    tween::Scale(badge_, 0.0f, kBadgeSeconds).From().SetEase(Ease::OutCubic);
}

void MeunManager::CloseBadge() {
    // A badge still waiting for its delay would otherwise appear after it was closed.
    if (badgeDue_) badgeDue_->Kill();
    badge_->SetActive(false);
}

void MeunManager::BadgeFly() {
    StartRoutine(FlyBadge());
}

Routine MeunManager::FlyBadge() {
    co_await Seconds(kFlierDelay);
    // The last flight left the token risen and faded out, so place and alpha are set back before
    // it is shown again.
    badgeFlier_->SetLocalPosition(Vec2(0, 0));
    badgeFlier_->alpha = 1;
    badgeFlier_->SetActive(true);
    tween::LocalMoveY(badgeFlier_, kFlierRise, kFlierRiseSeconds);
    tween::FadeGroup(badgeFlier_, 0, kFlierFadeSeconds);
    // Rise and fade start together; waiting for the fade, the longer at 1 second against 0.5,
    // covers both. The token is hidden 3 seconds after the call.
    co_await Seconds(kFlierFadeSeconds);
    badgeFlier_->SetActive(false);
}

REGISTER_COMPONENT(MeunManager);

}  // namespace quintaro
