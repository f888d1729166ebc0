#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Coins for videos: up to five a day, 20 coins each with a wait between them, and after the fifth half an hour of
/// unlimited lives. The video's coins, the wait and the count are saved together in the frame in which the video ends,
/// and the prize is marked and granted in the frame of its tap; the popups that follow only show.
class FreeCoinManager : public Component {
public:
    static constexpr int m_AdsMaxCount = 5;
    static constexpr int kCoinsPerVideo = 20;

    static void Open();

    void Bind(Binder& bind) override;
    void Start() override;

private:
    void UpdateUIInfo();
    Routine CountDown();
    void AdsButtonClick();
    void RewardButtonClick();
    void CloseButtonClick();
    static void OnVideoWatched(Ref<FreeCoinManager> screen);

    Ref<Object> m_Scaler;
    Ref<Text> m_ProgressText;
    Ref<Object> m_ProgressBar;
    Ref<Object> m_AdsButton, m_CdButton;
    Ref<Text> m_CdTimer;
    Ref<Object> m_ParticalEffect, m_RewardImg;
    /// The span of unlimited lives that the prize gives.
    Ref<Text> m_PrizeTime;

    float barWidth_ = 0;
    bool prizeShaking_ = false;
    bool closed_ = false;
};

}  // namespace quintaro
