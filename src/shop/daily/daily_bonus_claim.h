#pragma once

#include <array>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "map/arrival_chain.h"
#include "shop/daily/bonus_draw.h"

namespace quintaro {

/// The claim popup of the daily bonus: today's rewards, a claim button and, for a player who is no VIP and has a video
/// at hand, the offer to have them twice for a video. A VIP player sees the VIP extras instead. It also serves, as its
/// VIP-only panel, to show what a new VIP membership brought.
///
/// The rewards are granted at the tap (or at the video's end) in one frame; what follows only shows them. When it
/// closes the arrival chain goes on after the daily bonus.
class PopupBonus : public Component {
public:
    static constexpr int kSlots = 3;

    static Ref<PopupBonus> Open(const Template& popup, std::vector<BonusData> rewards);
    /// Shows the VIP-only panel of a copy of `popup`, the claim popup; nothing is granted by it. A panel opened by the
    /// arrival chain's VIP offer takes the chain up with `wayOn` as it closes, in the offer's place.
    static void OpenVipOnly(const Template& popup, ArrivalNext wayOn = {});

    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void OpenBonus(std::vector<BonusData> rewards);
    void ShowVIPPure();
    void ShowSlots();
    Routine RevealVip(std::vector<Ref<Object>> gifts, bool atRandom);

    void OnClaim() { ClaimPrize(false); }
    void OnVideo() { ClaimPrize(true); }
    void ClaimPrize(bool isAds);
    void Claim();
    void WatchVideo();
    void CloseClick();
    /// Grants the draw and shows it; a second time for a video.
    void Grant();
    void MoveOut(float continueDelay);

    Ref<Object> m_Scaler;
    Ref<Object> m_light;
    std::array<Ref<Object>, kSlots> Go_Bonus;
    std::array<Ref<Text>, kSlots> Bonus_Numbers;
    std::array<Ref<Image>, kSlots> Bonus_Icons;
    /// By `BonusType` - 1.
    std::vector<Picture> Sprite_Icons;
    std::array<Vec2, kSlots> Poses{Vec2(-256, 150), Vec2(87, 150), Vec2(456, 150)};
    Ref<Text> Describe;
    Ref<Object> Ordinary, VIP, VIPPure, VIPGiftBox;
    std::vector<Ref<Object>> VIPGifts, VIPPureGifts;
    Ref<Object> Button_Claim, Button_Ads, Button_Close;

    std::vector<BonusData> m_bonus;
    int currentDay = 0;
    bool isShowAds = true;
    bool isAdsEnd = false;
    bool isCanCloseClick = true;
    bool isVIPPure = false;
    bool closed_ = false;
    ArrivalNext wayOn_;
};

}  // namespace quintaro
