/*
 * Shows the day's draw, grants it when claimed and may grant it a second time after a video.
 * `OpenBonus` chooses between the VIP and the ordinary layout and settles whether a video can be
 * offered; `ClaimPrize` then leads both buttons to `Claim` or `WatchVideo`, which share `Grant`.
 * The VIP-only panel uses the same buttons and exit but grants nothing. Every way out runs through
 * `MoveOut`, which lets the arrival chain go on exactly once, guarded by `closed_`.
 */
#include "shop/daily/daily_bonus_claim.h"

#include "core/save/game_data.h"
#include "core/util/analytics_names.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "map/arrival_chain.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "platform/native/maker_sdk.h"
#include "platform/rewarded_video.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(PopupBonus);

namespace {

using namespace M_GameData;

constexpr float kClaimLockSeconds = 0.9f;
constexpr float kShowSeconds = 0.5f;
constexpr float kSwapTextSeconds = 0.2f;
constexpr float kButtonsSeconds = 0.2f;
constexpr float kAfterVideoSeconds = 0.2f;
constexpr float kSlotDelaySeconds = 0.6f;
constexpr float kSlotSpreadSeconds = 0.15f;
constexpr float kLightSeconds = 0.3f;
constexpr float kCountFadeSeconds = 1;
constexpr float kVipBoxSeconds = 1;
constexpr float kVipGiftSeconds = 1.3f;
constexpr float kVipGiftGapSeconds = 0.15f;
constexpr float kVipLastGiftExtraSeconds = 0.3f;
constexpr float kVipPureLeast = 0.3f, kVipPureMost = 0.7f;
/// How long the chain waits after the popup: long enough for coins to land after a plain claim.
constexpr float kAfterClaimSeconds = 2.5f;
constexpr float kAfterCloseSeconds = 1;

/// The coins fly into the top bar without being credited again; elsewhere they are only reported.
void ShowCoins(const std::vector<BonusData>& rewards) {
    for (const BonusData& reward : rewards) {
        if (reward.Type != BonusType::Gold) continue;
        if (HeadInMap::Instance) {
            HeadInMap::Instance->AddGoldFly(reward.Count, ResourceItemType::Daily,
                                            Aux_CorvaneAndroid::BonusID_Gold_Daily, nullptr, false);
        } else {
            Facade().umengBonus_Gold(Aux_CorvaneAndroid::BonusID_Gold_Daily, reward.Count);
        }
    }
}

void ContinueChain(float delay) {
    ArrivalChain::ContinuationAt(ArrivalStep::DailyBonusClose)({.delay = delay});
}

}  // namespace

Ref<PopupBonus> PopupBonus::Open(const Template& popup, std::vector<BonusData> rewards) {
    const Ref<PopupBonus> bonus = Instantiate(popup)->Get<PopupBonus>();
    bonus->OpenBonus(std::move(rewards));
    return bonus;
}

void PopupBonus::OpenVipOnly(const Template& popup, ArrivalNext wayOn) {
    const Ref<PopupBonus> panel = Instantiate(popup)->Get<PopupBonus>();
    panel->wayOn_ = std::move(wayOn);
    panel->ShowVIPPure();
}

void PopupBonus::Bind(Binder& bind) {
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("m_light", m_light);
    bind.Field("Go_Bonus", Go_Bonus);
    bind.Field("Bonus_Numbers", Bonus_Numbers);
    bind.Field("Bonus_Icons", Bonus_Icons);
    bind.Field("Sprite_Icons", Sprite_Icons);
    bind.Field("Poses", Poses);
    bind.Field("Describe", Describe);
    bind.Field("Ordinary", Ordinary);
    bind.Field("VIP", VIP);
    bind.Field("VIPPure", VIPPure);
    bind.Field("VIPGiftBox", VIPGiftBox);
    bind.Field("VIPGifts", VIPGifts);
    bind.Field("VIPPureGifts", VIPPureGifts);
    bind.Field("Button_Claim", Button_Claim);
    bind.Field("Button_Ads", Button_Ads);
    bind.Field("Button_Close", Button_Close);
    bind.Action("claim", &PopupBonus::OnClaim);
    bind.Action("video", &PopupBonus::OnVideo);
    bind.Action("close", &PopupBonus::CloseClick);
}

// Slots and light start hidden; the delayed calls in `ShowSlots` bring them up one by one.
void PopupBonus::Awake() {
    for (const Ref<Object> slot : Go_Bonus) slot->SetActive(false);
    m_light->SetActive(false);
}

void PopupBonus::OpenBonus(std::vector<BonusData> rewards) {
    Describe->SetText(Words(LanguageText::TextBonus2));
    // Kept for the popup's whole life, because the first grant moves the saved day on. A second
    // grant with the saved day would fill the next box and advance the cycle twice.
    currentDay = GetDailyBonusID();
    UIMovement::UI_MoveIn(m_Scaler);
    m_bonus = std::move(rewards);
    Button_Ads->SetActive(false);
    Button_Close->SetActive(false);
    VIPPure->SetActive(false);
    // Stays true only for a player without VIP who has a video ready; `Claim` reads it to decide
    // between offering the video and closing.
    isShowAds = true;

    if (IsVIPPlayer()) {
        isShowAds = false;
        Ordinary->SetActive(false);
        VIP->SetActive(true);
        std::vector<Ref<Object>> gifts{VIPGiftBox};
        gifts.insert(gifts.end(), VIPGifts.begin(), VIPGifts.end());
        StartRoutine(RevealVip(gifts, false));
    } else {
        Ordinary->SetActive(true);
        VIP->SetActive(false);
        if (Facade().hasAdVideo()) {
            Facade().umengEvent_Count(M_Functions::Event_Count_AdsAppear_Video_Daily);
            LF_NimboSDK::evt_showRewardVideoButton(M_Functions::Event_Count_AdsShow_Video_Daily);
        } else {
            isShowAds = false;
            Button_Claim->SetAnchoredPosition({0, Button_Claim->anchoredPosition().y});
        }
        // A missing network takes precedence over the state of the video, so exactly one of the
        // three events is counted.
        Facade().umengEvent_Count(!Facade().IsNetworkReachable() ? M_Functions::Event_Count_DailyBonus_AdsNoNet
                                  : isShowAds                    ? M_Functions::Event_Count_DailyBonus_AdsReady
                                                                 : M_Functions::Event_Count_DailyBonus_AdsNoReady);
    }
    ShowSlots();
}

void PopupBonus::ShowSlots() {
    const int count = std::min<int>(std::ssize(m_bonus), kSlots);
    for (int i = 0; i < count; ++i) {
        LevelSounds::PlayAudio(M_AudioName::GetItemReward);
        const Ref<Object> slot = Go_Bonus[i];
        // A lone reward takes the middle place; several fill the places from the left.
        slot->SetAnchoredPosition(count > 1 ? Poses[i] : Poses[1]);
        const BonusData reward = m_bonus[i];
        // With three rewards each slot appears between 0.6 and 1.05 s, in no fixed order.
        const float delay = kSlotDelaySeconds + Random::Looks().Range(0.0f, count * kSlotSpreadSeconds);
        delayCall(this, delay, [this, i, slot, reward] {
            slot->SetActive(true);
            Bonus_Numbers[i]->SetText(fmt::format("x{}", reward.Count));
            tween::Fade(Bonus_Numbers[i], 0, kCountFadeSeconds).From().SetEase(Ease::InCirc);
            // The pictures have no entry for `Null`, so `Tool_Hammer` = 2 uses picture 1. The
            // clamp sends `Null` to picture 0 and a kind beyond the list to the last picture.
            const int icon =
                std::clamp(static_cast<int>(reward.Type) - 1, 0, static_cast<int>(Sprite_Icons.size()) - 1);
            Bonus_Icons[i]->picture = Sprite_Icons[icon];
            // Slots that appear before the light is on may each schedule it, which does no harm,
            // as switching it on twice changes nothing. It lights up 0.3 s after the first slot.
            if (!m_light->activeSelf()) delayCall(this, kLightSeconds, [this] { m_light->SetActive(true); });
        });
    }
}

// The list is taken by value so that the coroutine owns it: the caller's local vector may be gone
// while the routine still exists.
Routine PopupBonus::RevealVip(std::vector<Ref<Object>> gifts, bool atRandom) {
    for (const Ref<Object> gift : gifts) gift->SetActive(false);
    for (int i = 0; i < std::ssize(gifts); ++i) {
        // In fixed order the box comes at 1 s and the gifts from 1.3 s on, 0.15 s apart, with the
        // last held back another 0.3 s. A box and three gifts appear at 1, 1.3, 1.45 and 1.9 s.
        float at = atRandom ? Random::Looks().Range(kVipPureLeast, kVipPureMost)
                            : (i == 0 ? kVipBoxSeconds : kVipGiftSeconds + kVipGiftGapSeconds * (i - 1));
        if (!atRandom && i + 1 == std::ssize(gifts) && i > 0) at += kVipLastGiftExtraSeconds;
        const Ref<Object> gift = gifts[i];
        delayCall(this, at, [gift] {
            gift->SetActive(true);
            tween::Scale(gift, 0, kShowSeconds).From().SetEase(Ease::OutBack);
        });
    }
    co_return;
}

void PopupBonus::ShowVIPPure() {
    isVIPPure = true;
    UIMovement::UI_MoveIn(m_Scaler);
    Ordinary->SetActive(false);
    VIP->SetActive(false);
    VIPPure->SetActive(true);
    Button_Ads->SetActive(false);
    Button_Close->SetActive(false);
    StartRoutine(RevealVip(VIPPureGifts, true));
}

void PopupBonus::ClaimPrize(bool isAds) {
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_Daily);
    // `closed_` is tested first, so a closing popup doesn't take the time lock. `isAdsEnd` blocks
    // both buttons from the moment a video is requested.
    if (closed_ || Common_Expand::isTimeLock("PopupBonus", kClaimLockSeconds) || !isCanCloseClick || isAdsEnd) return;
    PlayClick();
    // The VIP extras were granted elsewhere, so this tap only refreshes the shown coins and
    // closes.
    if (isVIPPure) {
        if (HeadInMap::Instance) HeadInMap::Instance->refreshGold();
        return MoveOut(kAfterCloseSeconds);
    }
    if (isAds) return WatchVideo();
    Claim();
}

void PopupBonus::Claim() {
    // Reading and clearing the flag together means the video can be offered once at most.
    const bool offerDouble = std::exchange(isShowAds, false);
    // The reward is granted before the video is offered, so a player who then declines with the
    // close button has lost nothing.
    Grant();
    if (!offerDouble) return MoveOut(kAfterClaimSeconds);

    Button_Claim->SetActive(false);
    // The text is swapped while it is invisible: 0.2 s out, then 0.2 s in with the new words.
    tween::Fade(Describe, 0, kSwapTextSeconds).OnComplete(this, [this] {
        Describe->SetText(Words(LanguageText::TextBonus_Ads));
        tween::Fade(Describe, 1, kSwapTextSeconds);
    });
    delayCall(this, kButtonsSeconds, [this] {
        Button_Close->SetActive(true);
        Button_Ads->SetActive(true);
    });
}

void PopupBonus::WatchVideo() {
    isAdsEnd = true;
    Facade().umengEvent_Count(M_Functions::Event_Count_AdsShow_Video_Daily_Click);
    // The player may not leave while the video plays; if it never ends, the close button stays the way out.
    Facade().showAdVideo(M_Functions::Event_Count_AdsShow_Video_Daily, {}, [popup = Ref<PopupBonus>(this)] {
        // The popup may be gone or already moving out when the video ends; the second grant is
        // then skipped.
        if (!popup || popup->closed_) return;
        // Grants the same draw again: 60 coins claimed before become 120 in all, while the saved
        // day stays where the first grant put it.
        popup->Grant();
        delayCall(popup, kAfterVideoSeconds, [popup] { popup->MoveOut(kAfterCloseSeconds); });
    });
}

void PopupBonus::Grant() {
    GrantDailyBonus(m_bonus, currentDay);
    // The callback gets its own copy, because a plain claim moves this popup out at once and it
    // may be destroyed before the reward popup is dismissed.
    const std::vector<BonusData> rewards = m_bonus;
    RewardClaimPopup::Create()->Init(BonusDisplay(m_bonus), [rewards](const RewardClaimPopup::Rewards&) {
        ShowCoins(rewards);
        if (IsVIPPlayer() && HeadInMap::Instance) HeadInMap::Instance->checkTime();
    });
}

void PopupBonus::CloseClick() {
    if (closed_ || !isCanCloseClick) return;
    PlayClick();
    // Also read by `ClaimPrize`, so no claim or video can start once the player has chosen to
    // leave.
    isCanCloseClick = false;
    MoveOut(kAfterCloseSeconds);
}

void PopupBonus::MoveOut(float continueDelay) {
    // The close button and the delayed call after a video can both get here; only the first goes
    // on.
    if (std::exchange(closed_, true)) return;
    UIMovement::UI_MoveOut(m_Scaler, true, UIMovement::kPopupCloseSeconds);
    // Set just for a panel opened with a continuation of its own, which then replaces the usual
    // step after the daily bonus.
    if (const ArrivalNext wayOn = std::exchange(wayOn_, {})) return wayOn({.delay = continueDelay});
    ContinueChain(continueDelay);
}

}  // namespace quintaro
