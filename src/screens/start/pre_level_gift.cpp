/*
 * Runs the gift that grants boosters for the coming level, paid for with a free charge or a video.
 * InitLevelInfo sets up the offer and showGift brings the box in; a tap goes through ui_btnGift,
 * which either opens the box at once or asks for a video whose callbacks come back later. Both
 * ways meet in openGift and Grant, which marks the boosters and has the owner enter the level. The
 * opened flag keeps late callbacks and repeated taps from granting twice.
 */
#include "screens/start/pre_level_gift.h"

#include <numeric>

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/tutorial/guide_bubble.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_config.h"
#include "platform/rewarded_video.h"
#include "platform/while_alive.h"
#include "screens/screen_parts.h"
#include "screens/streak_strip.h"
#include "toolkit/fades.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_Functions;
using LF_CodeOptions::UseInterAdsForReward;

constexpr float kShowDelay = 0.4f;
constexpr float kFirstGiftPause = 0.2f;
constexpr float kCountFadeSeconds = 0.3f;
constexpr float kGrantDelay = 0.1f;
constexpr float kTapLockSeconds = 0.5f;
constexpr float kVideoLockSeconds = 0.6f;
constexpr float kVideoDueSeconds = 2;
constexpr char kVideoDueLock[] = "isWaitingAdsPlayLock";
constexpr float kTierWidth = 425;
constexpr float kBarSeconds = 0.6f;
constexpr float kPulseSeconds = 0.45f;
constexpr float kPulseScale = 1.2f;
constexpr float kLitBrightness = 0.15f;
// A cooldown shorter than this starts no timer.
constexpr int kLeastCooldown = 3;
constexpr float kCooldownBarLeast = 35;
constexpr float kCooldownBarSpan = 909;
constexpr float kTimerFadeSeconds = 0.2f;
constexpr float kNoVideoSeconds = 1.3f;
constexpr float kNoNetworkSeconds = 1.6f;
constexpr float kNoticeDimming = 0.45f;
constexpr float kNoticeFadeSeconds = 0.4f;
constexpr float kBoosterGap = 360;
constexpr int kMostFreeBoosters = 2;
const Vec2 kBoxMiddle{0, 180};

int FreeCharges() {
    return M_GameData::GetFreeBoosterStarts();
}

// This, the tip below and the ad shown later go by the same switch, so they concern the same kind
// of ad.
bool HasAds() {
    return UseInterAdsForReward ? Facade().hasAdIntertitial() : Facade().hasAdVideo(true);
}

bool ShowNoAdsTip(bool force) {
    return UseInterAdsForReward ? Facade().ShowNoInterAdsTip(force) : Facade().ShowNoAdsTip(force);
}

/// A gift before another try is counted apart from one on the map.
std::string EventName(const char* name) {
    return name + std::string(Scenes::Current() == Config::Scenes_LevelReplay ? "_Replay" : "");
}

void ResetDaily() {
    // Only a later day starts the gift small again, not a clock turned back.
    if (GetTodaysDate() <= M_GameData::GetPreGiftRefreshDate()) return;
    M_GameData::SetPreGiftRefreshDate(GetTodaysDate());
    M_GameData::ResetPreGiftAdsCount();
}

// Spends one charge, so the caller must have checked that there is one. The slots are shuffled and
// cut to `count`: an order of 3, 1, 2 with a count of 2 gives slots 3 and 1.
std::vector<int> TakeSlotsForCharge() {
    M_GameData::SetFreeBoosterStarts(FreeCharges() - 1);
    std::vector<int> slots{1, 2, 3};
    const int count = Random::Range(1, kMostFreeBoosters + 1);
    Random::Rules().Shuffle(slots);
    slots.resize(count);
    return slots;
}

}  // namespace

void PreLevelGift::Bind(Binder& bind) {
    bind.Field("_aniGift", _aniGift);
    bind.Field("plate", plate_);
    bind.Field("adsLabel", adsLabel_);
    bind.Field("_imgNoGift", _imgNoGift);
    bind.Field("m_AdsRewardGo", m_AdsRewardGo);
    bind.Field("m_AdsProgress", m_AdsProgress);
    bind.Field("m_AdsRewardItem", m_AdsRewardItem);
    bind.Field("Text_GiftCount", Text_GiftCount);
    bind.Field("m_AdsTips", m_AdsTips);
    bind.Field("Timer", Timer);
    bind.Field("CDBar", CDBar);
    bind.Field("Text_CDTime", Text_CDTime);
    bind.Field("NoNetwork", NoNetwork);
    bind.Field("noNetCutain", noNetCutain);
    bind.Field("m_NoNetAnimation", m_NoNetAnimation);
    bind.Field("_preitems", _preitems);
    bind.Field("_preItemSprs", _preItemSprs);
}

void PreLevelGift::InitLevelInfo(int level, bool hard) {
    ResetDaily();
    if (hard) plate_->picture = Picture("screens/gifts/plate_gold");
    // Below this level only the tip is set; the no-gift picture stays and the box is not brought
    // in.
    if (level < Vals::Inst()._giftAdsLevel) return m_AdsTips->SetText(Words(LanguageText::PreGift_Tips1));
    _imgNoGift->SetActive(false);
    if (FreeCharges() > 0) {
        Text_GiftCount->SetText("x" + std::to_string(FreeCharges()));
        m_AdsTips->SetText(Words(LanguageText::PreGift_Tips2));
    } else {
        OfferForVideo();
    }
    delayCall(this, kShowDelay, [this] { showGift(); });
}

void PreLevelGift::OfferForVideo() {
    m_AdsTips->SetText(Words(LanguageText::PreGift_Tips3));
    const int watched = M_GameData::GetPreGiftAdsCount();
    const int cooldown = M_GameData::GetRewardAdsCDTime(M_GameData::AdsCDType::Ads_PreGift);
    // The count of watched videos is also the tier on offer; the clamp keeps it a valid index into
    // the tiers.
    ShowTier(std::clamp(watched, 0, kTiers - 1));
    if (watched <= 0 && cooldown >= kLeastCooldown) StartRoutine(CountDown(cooldown));
    if (watched <= 0 || !HasAds()) return;
    Facade().GAEvent(EventName(Event_Count_AdsAppear_Video_PreGift));
    LF_NimboSDK::evt_showRewardVideoButton(EventName(Event_Count_AdsShow_Video_PreGift));
}

void PreLevelGift::ShowTier(int tier) {
    m_AdsRewardGo->SetActive(true);
    // The bar ends at the current tier: 0 for tier 0, 425 for tier 1, 850 for tier 2.
    m_AdsProgress->sizeDelta.x = kTierWidth * tier;
    m_AdsRewardItem[tier]->Get<Image>()->colour = kWhite;
    for (const Ref<Image> icon : m_AdsRewardItem[tier]->GetAllInChildren<Image>()) icon->brightness = kLitBrightness;
}

Routine PreLevelGift::CountDown(int seconds) {
    Timer->SetActive(true);
    for (; seconds > 0; --seconds) {
        Text_CDTime->SetText(IntToTimeType_Hour(seconds));
        // The bar fills as time runs out: 35 wide with the full cooldown left, 489.5 at half,
        // close to 944 at the end. The cast keeps the division from dropping the fraction.
        CDBar->sizeDelta.x =
            kCooldownBarLeast + kCooldownBarSpan * (1 - static_cast<float>(seconds) / AdsCDTimeInSeconds);
        co_await Seconds(1);
    }
    M_GameData::ResetPreGiftAdsCount();
    MyGlidexAdd::FadeTo(Timer, 0, kTimerFadeSeconds);
}

void PreLevelGift::showGift() {
    // This runs after a delay, in which the owner may have ended already.
    if (owner().HasEnded()) return;
    const bool isFree = FreeCharges() > 0;
    const int tier = std::clamp(M_GameData::GetPreGiftAdsCount(), 0, kTiers - 1);
    _aniGift->object()->SetActive(true);
    _aniGift->SetSkin(isFree ? "free" : "tier" + std::to_string(tier));
    // Only the top tier gets the looping effect. It is kept in m_MaxBoxEffect because it does not
    // end by itself; exitGift hands it back.
    if (!isFree && tier == kTiers - 1)
        m_MaxBoxEffect = SpawnOver(PoolType::fx_box_loop, _aniGift->object(), kBoxMiddle);
    tween::Fade(Text_GiftCount, 1, kCountFadeSeconds).SetEase(Ease::InCirc);

    // The label shows on the TM_RC event alone, and any other event hides it. isFree is fixed when
    // the box appears, while the opened and ended states are read anew at each event.
    _aniGift->onEvent.Connect(this, [this, isFree](const TrackEntry&, const std::string& event) {
        adsLabel_->SetActive(event == "TM_RC" && !isFree && !isGiftOpened && !owner().HasEnded());
    });
    _aniGift->Play("RC")->onComplete.Connect(this, [this](const TrackEntry&) {
        _aniGift->Play("XH", true, 1);
        // Set only when the entry clip is through, and a video can't be asked for before that. A
        // free charge does not wait for it.
        _isGiftReady = true;
    });
    if (M_GameData::rwIsFirstGift()) {
        // Holds the first gift ever on the start of its entry clip for 0.2 s.
        _aniGift->timeScale = 0;
        delayCall(this, kFirstGiftPause, [this] { _aniGift->timeScale = 1; });
    }
    // Below the popup, where it covers nothing the player reads on it: the stars, the gift, its tiers and tip, Play.
    // The win streak's strip stands there when it is due, and then the guide waits for a start popup without it. The
    // tap on Play that closes the bubble also plays.
    if (M_GameData::HasGiftAdsGuided() || PopupCanvas_Start_Bottom::IsDue()) return;
    const Vec2 belowThePopup{-508, -960};
    tip_ = GuideManager_Map::ShowAt(
        belowThePopup, Words(LanguageText::Guide_Booster_Ads), [] { M_GameData::SetHasGiftAdsGuided(true); },
        GuideManager_Map::Bubble::Right);
    tip_->LetTapsThrough();
}

// The tests run from left to right: with no video asked for, neither the lock nor the tip is
// touched. The tip comes last because asking also shows it.
bool PreLevelGift::RefuseWhileVideoIsDue() const {
    return isWaitingAdsPlay && Common_Expand::isTimeLock(kVideoDueLock, kVideoDueSeconds) && ShowNoAdsTip(true);
}

void PreLevelGift::ui_btnGift() {
    if (Common_Expand::isTimeLock("popupStartButtom", kTapLockSeconds) || owner().HasEnded() || isGiftOpened) return;
    if (RefuseWhileVideoIsDue()) return;
    // The tap gives up waiting for the earlier video. Should that one still complete,
    // OnVideoComplete grants the gift, as it does not look at this flag.
    isWaitingAdsPlay = false;
    // Lives are checked before the free charge, so no charge is spent on a level that can't be
    // entered.
    if (!M_GameData::VerifyHeartSatisfy()) return OpenLivesOffer();
    if (FreeCharges() > 0) return openGift();
    if (_isGiftReady && !Common_Expand::isTimeLock("ads", kVideoLockSeconds)) AskForVideo();
}

// Checks the network first, then whether a tip already answers the tap, then whether an ad is
// ready. The notice stays longer for a missing network than for a missing ad.
void PreLevelGift::AskForVideo() {
    if (!Facade().IsNetworkReachable()) {
        Facade().GAEvent(Event_Count_PreGift_AdsNoNet);
        ShowNoNetwork(kNoNetworkSeconds);
        ShowNoAdsTip(true);
        return;
    }
    Facade().umengEvent_Count(Event_Count_ClickLevelPack);
    if (ShowNoAdsTip(false)) return;
    if (HasAds()) return showGiftBagAdVideo();
    Facade().GAEvent(EventName(Event_Count_PreGift_AdsNoReady));
    ShowNoNetwork(kNoVideoSeconds);
}

void PreLevelGift::ShowNoNetwork(float seconds) {
    NoNetwork->SetActive(true);
    // A second tap would otherwise leave the old fades running against the new ones. With 1.6 s
    // the curtain starts to clear at 1.6 s and is gone at 2 s.
    tween::Kill(noNetCutain);
    tween::Fade(noNetCutain, kNoticeDimming, kNoticeFadeSeconds);
    tween::Fade(noNetCutain, 0, kNoticeFadeSeconds).SetDelay(seconds);
    m_NoNetAnimation->Play("animation")->onComplete.Connect(this, [this](const TrackEntry&) {
        NoNetwork->SetActive(false);
    });
}

void PreLevelGift::showGiftBagAdVideo() {
    isWaitingAdsPlay = true;
    if (Common_Expand::isTimeLock(kVideoDueLock, kVideoDueSeconds)) Common_Expand::ResetTimeLock(kVideoDueLock);
    const std::string point = EventName(Event_Count_AdsShow_Video_PreGift);
    ReportVideoButtonClick(point);
    Facade().GAEvent(EventName(Event_Count_PreGift_AdsReady));
    // The ad may end after the popup has closed, so the callbacks are wrapped to do nothing then.
    const Callback complete = WhileAlive(this, [this] { OnVideoComplete(); });
    if (UseInterAdsForReward) {
        Facade().isAdInterPlaying = false;
        // This kind of ad is given no cancel callback, so isWaitingAdsPlay stays set until it
        // completes or a later tap clears it.
        Facade().showAdInter(point, "Map", complete);
    } else {
        Facade().showAdVideo(point, {}, complete, WhileAlive(this, [this] { OnVideoCancel(); }));
    }
}

void PreLevelGift::OnVideoComplete() {
    isWaitingAdsPlay = false;
    // The gift may have been opened, or the level entered, while the video was pending; the result
    // is dropped then.
    if (!isGiftOpened && !owner().HasEnded()) openGift();
}

void PreLevelGift::OnVideoCancel() {
    isWaitingAdsPlay = false;
    // A watched video is dismissed too, and then the grant starts the level.
    if (!isGiftOpened) owner().EnterGame();
}

void PreLevelGift::openGift() {
    // Set now and not in Grant, which comes 0.1 s later; a tap or callback in between would
    // otherwise open the gift again.
    isGiftOpened = isOpening_ = true;
    LevelSounds::PlayAudio(M_AudioName::GetItemReward);
    M_GameData::SetRwIsFirstGift(false);
    _aniGift->Play("TC2", false, 2);
    tween::Fade(Text_GiftCount, 0, kCountFadeSeconds);
    adsLabel_->SetActive(false);
    BurstOver(PoolType::fx_box_smoke, _aniGift->object(), kBoxMiddle);
    delayCall(this, kGrantDelay, [this] { Grant(); });
}

void PreLevelGift::Grant() {
    isOpening_ = false;
    _aniGift->object()->SetActive(false);
    const std::vector<int> slots = FreeCharges() > 0 ? TakeSlotsForCharge() : TakeSlotsForVideo();
    // The boosters are marked before EnterGame, so they are in place when the level is entered.
    for (const int slot : slots) M_GameData::State().m_PreItemUse[slot] = true;
    owner().EnterGame();
    ShowBoosters(slots);
}

std::vector<int> PreLevelGift::TakeSlotsForVideo() {
    // Read before UsePreGiftAds changes the count. With none watched so far the gift is slot 1;
    // with one watched, slots 1 and 2.
    const int count = std::clamp(M_GameData::GetPreGiftAdsCount() + 1, 1, kTiers);
    M_GameData::UsePreGiftAds();
    // Short of the top tier, the bar grows to the next one, from 0 to 425 after the first video,
    // and that tier's icon then pulses. The top tier has no next icon to index.
    if (count < kTiers) {
        tween::Size(m_AdsProgress, {kTierWidth * count, m_AdsProgress->sizeDelta.y}, kBarSeconds)
            .SetEase(Ease::InCubic);
        tween::Scale(m_AdsRewardItem[count], kPulseScale, kPulseSeconds)
            .SetDelay(kBarSeconds)
            .SetEase(Curve("0:0 0.67:1 1:0"));
    }
    std::vector<int> slots(count);
    std::iota(slots.begin(), slots.end(), 1);
    return slots;
}

void PreLevelGift::ShowBoosters(const std::vector<int>& slots) {
    for (int i = 0; i < SizeOf(slots); ++i) {
        const Ref<Object> icon = _preitems[i]->object();
        _preitems[i]->picture = _preItemSprs[slots[i]];
        // Centres the icons and keeps their height: one stands at 0, two at -180 and 180.
        icon->SetAnchoredPosition({kBoosterGap * (i - (SizeOf(slots) - 1) / 2.0f), icon->anchoredPosition().y});
        icon->SetActive(true);
    }
}

void PreLevelGift::exitGift() {
    // The exchange clears the member, so a second call can't hand the same effect back again.
    PoolMaster::DespawnItem(std::exchange(m_MaxBoxEffect, nullptr));
    // Grant hides the box, so the exit clip plays only for a gift that was left unopened.
    if (_aniGift->object()->active()) _aniGift->Play("TC", false, 2);
    adsLabel_->SetActive(false);
    // A tap that closes the popup closes the bubble too; the back key leaves it standing unless it goes here.
    if (tip_) tip_->Close();
}

}  // namespace quintaro
