/*
 * Shows the end of a lost level and carries out what the player picks next. Start books the loss
 * first, because the video offer, the retry text and the bowl are all read from the result.
 * ShowHero then plays the scene in sequence: light and hero, then hearts, and the buttons are
 * switched on last. The ways out share isEnd, which MoveOut sets, so the popup leaves only once. A
 * watched video leads into the same retry as the button.
 */
#include "screens/failed_popup.h"

#include "board/engine/game_play.h"
#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/extra_moves.h"
#include "level/rules/level_manager.h"
#include "level/skill/heroes.h"
#include "level/skill/level_skill.h"
#include "platform/rewarded_video.h"
#include "screens/screen_parts.h"
#include "screens/stage_bowl.h"
#include "screens/streak_strip.h"
#include "toolkit/fades.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

constexpr float kHeroDelay = 0.5f;
constexpr float kBowlDelay = 0.3f;
constexpr float kHeartsFadeSeconds = 0.2f;
constexpr float kFullHeartSeconds = 0.3f;
constexpr float kMostHeartDelay = 0.3f;
constexpr float kHeartGap = 170;
constexpr float kLostHeartWait = 0.8f;
constexpr float kLostHeartSeconds = 1;
constexpr float kLostHeartScale = 1.4f;
constexpr float kLeaveFadeSeconds = 0.6f;
// 0.2 s of waiting and 0.4 s of fading let the curtain finish at 0.6 s, together with the other
// fades.
constexpr float kDimmerWait = 0.2f;
constexpr float kLeaveSeconds = 0.4f;
constexpr float kRetrySeconds = 0.5f;
constexpr int kMovesForVideo = 3;

}  // namespace

void PopupManager_Fail::Open() {
    // The Ref tests false once the popup is gone, so a later loss can open a new one without a
    // reset here.
    if (!Instance) Instance = Instantiate(Template("LevelRes/Screens/PopupCanvas_Fail"))->Get<PopupManager_Fail>();
}

void PopupManager_Fail::Bind(Binder& bind) {
    bind.Field("Text_Level", Text_Level);
    bind.Field("Text_TryAgain", Text_TryAgain);
    bind.Field("FailLight", FailLight);
    bind.Field("LoseMan", LoseMan);
    bind.Field("LevelInfo", LevelInfo);
    bind.Field("Curtain", Curtain);
    bind.Field("Button_Close", Button_Close);
    bind.Field("buttons", buttons_);
    bind.Field("adsButton", adsButton);
    bind.Field("hearts", hearts_);
    bind.Field("Go_Heart", Go_Heart);
    bind.Field("Go_HeartBreakAnim", Go_HeartBreakAnim);
    bind.Field("Go_Hearts", Go_Hearts);
    bind.Field("strip", strip_);
    bind.Field("bowl", bowl_);
    bind.Action("close", &PopupManager_Fail::OnClose);
    bind.Action("tryAgain", &PopupManager_Fail::OnTryAgain);
    bind.Action("video", &PopupManager_Fail::OnVideo);
}

void PopupManager_Fail::Start() {
    const int skill = LevelManager::Instance->skill.Index();
    m_level = M_GameData::getMapLevel();
    UIHeadManager::Instance->extraMoves.CloseAddOneMoves();
    RecordLoss();

    adsButton->SetActive(loss_.offersVideo);
    DressHero(*LoseMan, skill);
    Text_Level->SetText(LevelTitle(m_level));
    Text_TryAgain->SetText(Words(loss_.retryText));
    ShowEvents();
    object()->Child("Scaler")->SetActive(true);
    UIMovement::UI_MoveIn_Popup(object()->Child("Scaler"), isBannerShow);
    LevelSounds::PlayAudio(M_AudioName::LevelFail);
    LevelSounds::PlayAudio(M_AudioName::Voice_Lose, "showindex", static_cast<float>(HeroOfSkill(skill).voice));
    StartRoutine(ShowHero());
}

// Listeners of `lost` fill in loss_, so it goes out with the level and the event flag set, before
// its other fields are read. Start has to call this ahead of ShowEvents and of the texts that
// depend on it.
void PopupManager_Fail::RecordLoss() {
    using namespace M_GameData;
    loss_ = {.level = m_level, .isEventLevel = GetIsInActivity()};
    LevelEvents().lost(loss_);
    if (loss_.countsAsFailure) SetFailTimes(FailTimes() + 1);
    SetWinLevel(0);
    ReportLevelEnd(m_level, Aux_CorvaneAndroid::eUmengLevelState::Fail);
    // Only a loss on the last level sets the stars to 0; a loss on another level leaves its stars
    // as they were.
    if (m_level == getLastLevel()) setLevelStar(m_level, 0);
    UpdateHeart();
    SetLevelEnd(m_level, true);
    LF_TaskManager::GetInstance().PushData(false);
}

// Settles isBannerShow, which the entrance in Start and later OnDestroy go by, so it must run
// before the popup moves in. Strip and banner exclude each other: when the strip is due, no banner
// is asked for and the strip comes in after its own delay.
void PopupManager_Fail::ShowEvents() {
    if (loss_.bowlStageLost) {
        delayCall(this, kBowlDelay, [this, stage = *loss_.bowlStageLost] { bowl_->ShowLoss(stage); });
    }
    isBannerShow = !PopupCanvas_Start_Bottom::IsDue();
    if (isBannerShow) return;
    delayCall(this, PopupCanvas_Start_Bottom::kEntryDelay, [this] { strip_->InitData(BottomActivityType::Fail); });
}

Routine PopupManager_Fail::ShowHero() {
    co_await Seconds(kHeroDelay);
    FailLight->object()->SetActive(true);
    FailLight->Play("rc");
    FailLight->Queue("xh", true);
    LoseMan->object()->SetActive(true);
    // The clip's own length sets the wait, so a longer entry moves the hearts and buttons back
    // with it.
    co_await Seconds(LoseMan->Play("lose_RC2")->length());
    LoseMan->Play("lose_XH", true);
    co_await ShowHearts();
    ShowButtons();
}

Routine PopupManager_Fail::ShowHearts() {
    MyGlidexAdd::FadeTo(hearts_, 1, kHeartsFadeSeconds);
    const bool unlimited = M_GameData::IsLifeUnlimited();
    // With unlimited or full lives there is no loss to act out, so a single heart takes the place
    // of the row.
    if (unlimited || M_GameData::getHeart() >= M_GameData::GetHeartUpperLimitCount()) {
        if (unlimited) Go_Heart->Get<Image>()->picture = Picture("ui/icons/heart_endless");
        Go_Heart->SetActive(true);
        co_await Seconds(kFullHeartSeconds);
        co_return;
    }

    // The lives that are left, and the one just lost.
    const int count = std::min(M_GameData::getHeart() + 1, SizeOf(Go_Hearts));
    float delay = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> heart = Go_Hearts[i];
        // Centres the row on 0: three hearts stand at -170, 0 and 170, two at -85 and 85.
        heart->SetAnchoredPosition({kHeartGap * (i - (count - 1) / 2.0f), 0});
        delay = Random::Looks().Range(0.0f, kMostHeartDelay);
        delayCall(heart, delay, [heart] { heart->SetActive(true); });
    }
    // After the loop `delay` is that of the last heart, the one about to break, so it has been on
    // show for 0.8 s when it moves. The others appear within 0.3 s and are out by then too.
    co_await Seconds(delay + kLostHeartWait);
    const Ref<Object> lost = Go_Hearts[count - 1];
    tween::Scale(lost, kLostHeartScale, kLostHeartSeconds).SetEase(Ease::OutBack);
    tween::Move(lost, Vec2(Go_HeartBreakAnim->position()), kLostHeartSeconds).SetEase(Ease::InOutBack);
    co_await Seconds(kLostHeartSeconds);
    lost->SetActive(false);
    Go_HeartBreakAnim->SetActive(true);
}

void PopupManager_Fail::ShowButtons() {
    buttons_->SetActive(true);
    Button_Close->SetActive(true);
}

void PopupManager_Fail::OnClose() {
    if (isEnd) return;
    PlayClick();
    M_GameData::OnLevelFailedAction();
    MoveOut("lose_TC");
    delayCall(this, kLeaveSeconds, [] {
        LoadingManager::startLoading(M_LoadingSence::LoadingFromFail, [] { Scenes::Load(Config::Scenes_LevelOut); });
    });
}

void PopupManager_Fail::OnTryAgain() {
    // An event level gets no retry from here; the button then acts as close. OnClose tests isEnd
    // and plays the click itself, hence the return before both.
    if (M_GameData::GetIsInActivity()) return OnClose();
    if (isEnd) return;
    PlayClick();
    TryAgain();
}

void PopupManager_Fail::TryAgain() {
    // Without a life the popup stays up with isEnd still false, so its buttons keep working after
    // the lives offer.
    if (!HasLifeToPlay()) return OpenLivesOffer();
    MoveOut("lose_FH");
    delayCall(this, kRetrySeconds, [this] {
        Destroy(object());
        // The start popup shows the banner itself, and this popup's end must not hide it again.
        isBannerShow = false;
        M_GamePlay::Instance->OpenPopupStart();
    });
}

void PopupManager_Fail::OnVideo() {
    if (isEnd) return;
    PlayClick();
    // This counts the tap even if the time lock then drops it; the event below counts only taps
    // that go on to the video.
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_TryAgain);
    if (Common_Expand::isTimeLock("ads", Vals::Inst()._adsVideoAwardDelay)) return;
    Facade().GAEvent(M_Functions::Event_Count_AdsShow_Video_TryAgain_Click);
    WatchVideoFor(this, M_Functions::Event_Count_AdsShow_Video_TryAgain, [this] { GrantMoves(); });
}

void PopupManager_Fail::GrantMoves() {
    // The reward may arrive when the popup is already leaving, or be reported twice; neither may
    // grant moves. They are stored before TryAgain, so they are kept even if that ends in the
    // lives offer.
    if (isEnd || std::exchange(hasAddStepAdsAwarded, true)) return;
    adsButton->SetActive(false);
    M_GameData::SetAddRewardMoveChance(kMovesForVideo);
    TryAgain();
}

// Starts the exit animations and returns at once. The caller picks the hero's clip and decides,
// with its own delay, what follows.
void PopupManager_Fail::MoveOut(std::string_view heroClip) {
    isEnd = true;
    StopParticles(object());
    FailLight->Play("tc");
    LoseMan->Play(heroClip);
    for (const Ref<Object> group : {buttons_, Button_Close, hearts_, strip_->object(), bowl_->object()}) {
        MyGlidexAdd::FadeTo(group, 0, kLeaveFadeSeconds, Ease::OutQuad);
    }
    tween::Scale(LevelInfo, 0.0f, kLeaveFadeSeconds);
    tween::FadeGroup(Curtain, 0, kLeaveSeconds).SetDelay(kDimmerWait);
}

void PopupManager_Fail::OnDestroy() {
    if (isBannerShow) Facade().showAdBanner(false, true);
}

REGISTER_COMPONENT(PopupManager_Fail);

}  // namespace quintaro
