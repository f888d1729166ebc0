/*
 * Pays coins for watched videos and half an hour of unlimited lives once the day's count is full.
 * The screen keeps no progress of its own: UpdateUIInfo redraws everything from the save, and
 * Start, the countdown and a finished video all call it. Start has to measure the bar before the
 * first redraw. Videos are settled in a static method, so their coins do not depend on the screen
 * still being there. Closing raises closed_, which turns away later taps.
 */
#include "shop/free_coins.h"

#include "core/save/game_data.h"
#include "core/util/analytics_names.h"
#include "core/util/formatting.h"
#include "core/util/time_locks.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "platform/rewarded_video.h"
#include "toolkit/popup_animator.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"
#include "toolkit/time_left.h"

namespace quintaro {

REGISTER_COMPONENT(FreeCoinManager);

namespace {

using namespace M_GameData;

constexpr int kPrizeMinutes = 30;
constexpr float kPulseScale = 1.2f;
constexpr float kRockDegrees = 10;
constexpr float kPrizeLoopSeconds = 1;

// OnVideoWatched has saved the coins by now, so returning without a top bar loses only the show.
void ShowCoinsOnTheBar() {
    if (!HeadInMap::Instance) return;
    HeadInMap::Instance->AddGoldFly(FreeCoinManager::kCoinsPerVideo, ResourceItemType::GoldAds,
                                    Aux_CorvaneAndroid::BonusID_Gold_GoldAds, nullptr, false);
    HeadInMap::Instance->UpdateGoldAdsTime();
}

}  // namespace

void FreeCoinManager::Open() {
    Instantiate(Template("LevelRes/Offers/FreeCoin"));
}

void FreeCoinManager::Bind(Binder& bind) {
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("m_ProgressText", m_ProgressText);
    bind.Field("m_ProgressBar", m_ProgressBar);
    bind.Field("m_AdsButton", m_AdsButton);
    bind.Field("m_CdButton", m_CdButton);
    bind.Field("m_CdTimer", m_CdTimer);
    bind.Field("m_ParticalEffect", m_ParticalEffect);
    bind.Field("m_RewardImg", m_RewardImg);
    bind.Field("m_PrizeTime", m_PrizeTime);
    bind.Action("video", &FreeCoinManager::AdsButtonClick);
    bind.Action("prize", &FreeCoinManager::RewardButtonClick);
    bind.Action("close", &FreeCoinManager::CloseButtonClick);
}

void FreeCoinManager::Start() {
    // The fill is inset from the frame's left edge, and stops as far from its right one.
    barWidth_ = m_ProgressBar->parent()->size().x - 2 * m_ProgressBar->anchoredPosition().x;
    LevelSounds::PlayAudio(M_AudioName::PopShow);
    UIMovement::UI_MoveIn(m_Scaler);
    UpdateUIInfo();
    StartRoutine(CountDown());
}

// Safe to repeat, since it only mirrors the save. The one thing it starts, the shaking of the
// prize, is guarded by prizeShaking_.
void FreeCoinManager::UpdateUIInfo() {
    const bool ready = IsGoldAdsReady();
    m_AdsButton->SetActive(ready);
    m_CdButton->SetActive(!ready);
    const int count = GetGoldAdsCount();
    m_ProgressText->SetText(fmt::format("{}/{}", count, m_AdsMaxCount));
    m_PrizeTime->SetText(M_Functions::UnlimitedTime(kPrizeMinutes));
    // With a barWidth_ of 380 and 3 of 5 videos watched, the fill is 380 * 3 / 5 = 228 wide.
    m_ProgressBar->SetSize({barWidth_ * static_cast<float>(count) / m_AdsMaxCount, m_ProgressBar->size().y});

    const bool prizeDue = count >= m_AdsMaxCount && !HasGoldAdsPrizeGot();
    m_ParticalEffect->SetActive(prizeDue);
    // The countdown comes here every second once the wait is over, and without the flag each pass
    // would start two more endless tweens. The exchange runs only when a prize is due, so the flag
    // stays down until then.
    if (prizeDue && !std::exchange(prizeShaking_, true)) {
        tween::Scale(m_RewardImg, kPulseScale, kPrizeLoopSeconds)
            .SetEase(Ease::InOutBounce)
            .SetLoops(-1, LoopType::Yoyo);
        // The yoyo swings between the starting angle and the target, so starting at -10 gives an
        // even rock to +10 and back.
        m_RewardImg->SetAngle(-kRockDegrees);
        tween::Rotate(m_RewardImg, kRockDegrees, kPrizeLoopSeconds)
            .SetEase(Ease::InOutBounce)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

Routine FreeCoinManager::CountDown() {
    while (true) {
        const int left = GoldAdsTimeCountDownInSeconds();
        m_CdTimer->SetText(M_Functions::GetTimerInHMS(left));
        // At zero the redraw swaps the clock for the video button.
        if (left == 0) UpdateUIInfo();
        co_await UntilTheWallSecondTurns();
    }
}

void FreeCoinManager::AdsButtonClick() {
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_GoldAds);
    // The closing screen can still receive taps while it moves out, hence closed_. The tap has
    // been reported above even if it is refused here.
    if (closed_ || !IsGoldAdsReady() || GetGoldAdsCount() >= m_AdsMaxCount) return;
    if (Aux_CorvaneAndroid::Instance().ShowNoAdsTip()) return;
    PlayClick();
    Aux_CorvaneAndroid::Instance().showAdVideo(M_Functions::Event_Count_AdsShow_Video_GoldAds, {},
                                               [screen = Ref<FreeCoinManager>(this)] { OnVideoWatched(screen); });
}

// Everything that the video earned is saved here, in one frame, whether or not the screen is still open.
void FreeCoinManager::OnVideoWatched(Ref<FreeCoinManager> screen) {
    // The count is read again because it may have changed between the tap and the end of the
    // video. At five, nothing is paid.
    if (GetGoldAdsCount() >= m_AdsMaxCount) return;
    AddPlayerGold(kCoinsPerVideo, ResourceItemType::GoldAds);
    SetIsGoldAdsReady(false);
    SetGoldAdsCount(GetGoldAdsCount() + 1);
    // Comes after the three saves, so that it draws the new count and, after the fifth video,
    // starts the prize shaking.
    if (screen) screen->UpdateUIInfo();
    RewardClaimPopup::Create()->Init({{RewardClaimItemType::Gold, kCoinsPerVideo}},
                                     [](const RewardClaimPopup::Rewards&) { ShowCoinsOnTheBar(); });
}

void FreeCoinManager::RewardButtonClick() {
    if (closed_ || GetGoldAdsCount() < m_AdsMaxCount || HasGoldAdsPrizeGot()) return;
    // Marked before anything else, so a second tap stops at the check above.
    SetGoldAdsPrizeGot(true);
    SetUnlimitedLivesTimeStamp(kPrizeMinutes * kSecondsPerMinute, ResourceItemType::GoldAds);
    // The loops have no end of their own. Lowering the flag with them lets UpdateUIInfo start them
    // afresh for a later prize.
    tween::Kill(m_RewardImg);
    prizeShaking_ = false;
    m_RewardImg->SetAngle(-kRockDegrees);
    m_ParticalEffect->SetActive(false);
    RewardClaimPopup::Create()->Init({{RewardClaimItemType::FreeHeart, kPrizeMinutes}},
                                     [](const RewardClaimPopup::Rewards&) {
                                         if (HeadInMap::Instance) HeadInMap::Instance->checkTime();
                                     });
}

void FreeCoinManager::CloseButtonClick() {
    if (std::exchange(closed_, true)) return;
    // Ends CountDown, which would otherwise go on redrawing a screen that is leaving.
    StopAllRoutines();
    UIMovement::UI_MoveOut(m_Scaler, true, UIMovement::kPopupCloseSeconds);
    PlayClick();
}

}  // namespace quintaro
