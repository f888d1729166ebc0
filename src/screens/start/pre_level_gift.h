#pragma once

#include <array>
#include <vector>

#include "screens/start/start_popup.h"

namespace quintaro {

class GuideManager_Map;

/// The start popup's gift box. For a video, or for a free charge, it gives special pieces that the level starts with,
/// and starts the level. The more videos the player has watched for it today, the more it holds.
class PreLevelGift : public Topic<PopupManager> {
public:
    using Topic::Topic;

    void Bind(Binder& bind) override;

    void InitLevelInfo(int level, bool hard);
    void ui_btnGift();
    void exitGift();

    /// The box has been opened and is about to start the level.
    bool IsOpening() const { return isOpening_; }
    /// For two seconds after a video was asked for, shows the no-advert notice and answers true.
    bool RefuseWhileVideoIsDue() const;

private:
    static constexpr int kTiers = 3;

    void OfferForVideo();
    Routine CountDown(int seconds);
    void showGift();
    void ShowTier(int tier);

    void AskForVideo();
    void showGiftBagAdVideo();
    void OnVideoComplete();
    void OnVideoCancel();
    void ShowNoNetwork(float seconds);

    void openGift();
    void Grant();
    std::vector<int> TakeSlotsForVideo();
    void ShowBoosters(const std::vector<int>& slots);

    Ref<Skeleton> _aniGift;
    Ref<Image> plate_;
    Ref<Object> adsLabel_, _imgNoGift, m_AdsRewardGo, m_AdsProgress;
    std::array<Ref<Object>, kTiers> m_AdsRewardItem;
    Ref<Text> Text_GiftCount, m_AdsTips;
    Ref<Object> Timer, CDBar;
    Ref<Text> Text_CDTime;
    Ref<Object> NoNetwork;
    Ref<Image> noNetCutain;
    Ref<Skeleton> m_NoNetAnimation;
    std::array<Ref<Image>, kTiers> _preitems;
    /// By slot; slot 0 is never given.
    std::array<Picture, kTiers + 1> _preItemSprs;

    Ref<Object> m_MaxBoxEffect;
    /// The guide's bubble that points at the gift: it goes with the popup.
    Ref<GuideManager_Map> tip_;
    bool _isGiftReady = false;
    bool isWaitingAdsPlay = false;
    bool isGiftOpened = false;
    bool isOpening_ = false;
};

}  // namespace quintaro
