// The way of an advert request: from the facade through the agent to the maker's SDK, and its events back.

#include <memory>
#include <utility>

#include "core/save/adverts.h"
#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/log.h"
#include "engine/motion/delay.h"
#include "engine/scene/template.h"
#include "platform/native/advert_registry.h"
#include "platform/native/facade.h"
#include "platform/native/ios_bridge.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {
namespace {

using enum CallBackType;
using enum IosCommand;

/// The day of the year of the last reset of the day's videos, kept in its saved form.
constexpr SavedInt kLastPlayDay{"lastPlayDay"};
/// The same day as the game's date, which tells a later day from one turned back to or a year on.
constexpr std::string_view kVideosDay = "rwAdsVideoDay";
constexpr std::string_view kVideosLeft = "rwAdsVideoLeft";
constexpr SavedFlag kFirstVideoShown{"AdjustEvent_FirstVideoAdsShow"};

/// Lets the advert's own screen go before the game answers.
constexpr float kAnswerDelaySeconds = 0.25f;
constexpr float kInterstitialPauseSeconds = 60;
constexpr float kHideNativeDelaySeconds = 0.2f;
constexpr int kLastLevelWithoutBanner = 10;

int DayOfYear() {
    const DateTime now = DateTime::Now();
    const double secondsIntoYear = now.Seconds() - DateTime{.year = now.year}.Seconds();
    return static_cast<int>(secondsIntoYear / kSecondsPerDay) + 1;
}

/// Also called with an empty action, so that none is left over from an earlier advert.
void RunAfterNext(AdsType kind, CallBackType event, Callback action) {
    const auto answer = [action = std::move(action)] {
        if (action) delayCall(LastingOwner(), kAnswerDelaySeconds, action);
    };
    LF_AdsSDK::Instance().SetCallBackRuntime({kind, event, answer});
}

/// The callback is copied, since it may ask for the next advert and so replace itself.
void RunIfSet(Callback action) {
    if (action) action();
}

}  // namespace

bool Aux_CorvaneAndroid::showAdInter(std::string_view EventPoint, std::string_view pageTime, Callback funcEnd) {
    _adInterFuncEnd = funcEnd;
    if (isAdInterPlaying) return false;
    isAdInterPlaying = true;
    GAEvent(EventPoint);
    return DoShowAdInter(EventPoint, pageTime, std::move(funcEnd));
}

bool Aux_CorvaneAndroid::DoShowAdInter(std::string_view EventPoint, std::string_view pageTime, Callback OnAdClosed) {
    hasAdIntertitial();  // for its report
    LF_SDKAgent::Instance().ShowInterstitialAds(EventPoint, std::move(OnAdClosed));
    SendToIos(pageTime == PAGE_GIFT ? YF_SHOW_INTERSTITIAL_GIFT : YF_SHOW_INTERSTITIAL_COMMON,
              MetaCorvane::PageArgument(pageTime));
    return call("showAdInter", {std::string(pageTime)}) != 0;
}

void Aux_CorvaneAndroid::ForceAdInter(std::string_view EventPoint) {
    isAdInterPlaying = false;
    if (M_GameData::GetIsPlayAds()) showAdInter(EventPoint);
}

bool Aux_CorvaneAndroid::hasAdIntertitial() {
    const bool ready = LF_SDKAgent::Instance().IsInterstitialAdsAvailable();
    GAEvent(ready ? "Ads:Inter:Ready" : "Ads:Inter:NotReady");
    return ready;
}

void Aux_CorvaneAndroid::cancelAdInterHome() {
    call("cancelAdInterHome");
}

void Aux_CorvaneAndroid::OnAdInterClosed() {
    RunIfSet(std::exchange(_adInterFuncEnd, {}));
}

void Aux_CorvaneAndroid::showAdVideo(std::string_view EventPoint, Callback funcShown, Callback funcEnd,
                                     Callback funcCancel) {
    if (ShowNoAdsTip()) return;
    _adVideoFuncShowOk = funcShown;
    _adVideoFuncEnd = funcEnd;
    _adVideoFuncCancel = funcCancel;
    isAdInterPlaying = true;
    LF_SDKAgent::Instance().ShowRewardVideo(EventPoint, funcShown, funcEnd, funcCancel);
    if (!SendToIos(YF_SHOW_VIDEO, MetaCorvane::PageArgument(PAGE_MAIN))) call("showAdVideo");
    set_rwAdsVideoLeft(rwAdsVideoLeft() - 1);
}

void Aux_CorvaneAndroid::onAdVideoShown() {
    RunIfSet(_adVideoFuncShowOk);
}

void Aux_CorvaneAndroid::onAdVideoClosed() {
    _adVideoFuncShowOk = {};
    _adVideoFuncCancel = {};
    RunIfSet(std::exchange(_adVideoFuncEnd, {}));
}

void Aux_CorvaneAndroid::onAdVideoNotFound() {
    RunIfSet(_adVideoFuncCancel);
}

bool Aux_CorvaneAndroid::hasAdVideo(bool checkDay) {
    if (M_Functions::IsVersion_CN) return false;
    if (checkDay && rwAdsVideoLeft() <= 0) {
        Log::Debug("Today's videos are used up");
        return false;
    }
    return LF_SDKAgent::Instance().HasRewardVideo();
}

int Aux_CorvaneAndroid::rwAdsVideoLeft() {
    const int allowance = Vals::Inst()._adVideoMax;
    const int today = M_Functions::GetTodaysDate();
    // A save from before the game's date was kept has the day of the year alone, which is today's when it matches.
    const int lastDay = SavedDay{kVideosDay, kLastPlayDay.Get() == DayOfYear() ? today : today - 1}.Get();
    // Only a later day gives the videos again, as the other daily allowances do.
    if (lastDay < today) {
        SavedDay{kVideosDay}.Set(today);
        kLastPlayDay.Set(DayOfYear());
        set_rwAdsVideoLeft(allowance);
    }
    return SavedInt{kVideosLeft, allowance}.Get();
}

void Aux_CorvaneAndroid::set_rwAdsVideoLeft(int count) {
    SavedInt{kVideosLeft}.Set(count);
}

bool Aux_CorvaneAndroid::ShowNoAdsTip(bool force) {
    if (!force && hasAdVideo()) return false;
    OpenNoAdsNotice();
    return true;
}

bool Aux_CorvaneAndroid::ShowNoInterAdsTip(bool force) {
    if (!force && hasAdIntertitial()) return false;
    OpenNoAdsNotice();
    return true;
}

void Aux_CorvaneAndroid::OpenNoAdsNotice() {
    Destroy(mNoAdsObj);
    mNoAdsObj = Instantiate(Vals::Inst()._noAdsGo);
}

void Aux_CorvaneAndroid::showAdBanner(bool bShow, bool isOnTop) {
    if (bShow) {
        LF_SDKAgent::Instance().ShowBanner();
    } else {
        LF_SDKAgent::Instance().HideBanner();
    }
    if (Is4Ios) {
        SendToIos(bShow && MetaCorvane::GetInstance().IfHasAds(YF_HAS_BANNER) ? YF_SHOW_BANNER : YF_HIDE_BANNER);
    } else {
        call("showAdBanner", {bShow, isOnTop});
    }
}

void Aux_CorvaneAndroid::hideAdNative() {
    delayCall(LastingOwner(), kHideNativeDelaySeconds, [] {
        if (!Instance().SendToIos(YF_HIDE_NATIVE)) Instance().call("hideAdNative");
    });
}

void LF_SDKAgent::InitAds() {
    if (std::exchange(isAdsInit, true)) return;
    LF_AdsSDK::Instance().InitAds(!M_GameData::GetIsPlayAds());
    InitOrigCallBacks();
}

void LF_SDKAgent::InitOrigCallBacks() {
    struct Report {
        AdsType kind;
        CallBackType event;
        const char* name;
    };
    static constexpr Report kReports[] = {
        {AdsType::Inter, Show, M_Functions::Event_Count_Ads_Inter_OnShow},
        {AdsType::Inter, Dismiss, M_Functions::Event_Count_Ads_Inter_OnClose},
        {AdsType::Video, Show, M_Functions::Event_Count_Ads_Video_OnShow},
        {AdsType::Video, Complete, M_Functions::Event_Count_Ads_Video_OnComplete},
        {AdsType::Video, Dismiss, M_Functions::Event_Count_Ads_Video_OnClose},
    };
    for (const Report& report : kReports) {
        const auto onEvent = [report] {
            Instance().Event_Custom(report.name);
            if (report.event != Dismiss) return;
            delayCall(LastingOwner(), kInterstitialPauseSeconds,
                      [] { Aux_CorvaneAndroid::Instance().isAdInterPlaying = false; });
        };
        LF_AdsSDK::Instance().SetCallBackOrig({report.kind, report.event, onEvent});
    }
}

bool LF_SDKAgent::IsInterstitialAdsAvailable() {
    return LF_NimboSDK::HasInter();
}

void LF_SDKAgent::ShowInterstitialAds(std::string_view EventPoint, Callback OnAdClosed) {
    // An advert that is seen to its end reports both events, and the caller is to hear of it once.
    const auto closed = [pending = std::make_shared<Callback>(std::move(OnAdClosed))] {
        RunIfSet(std::exchange(*pending, {}));
    };
    RunAfterNext(AdsType::Inter, Dismiss, closed);
    RunAfterNext(AdsType::Inter, Complete, closed);
    LF_AdsSDK::Instance().ShowInter(EventPoint);
}

bool LF_SDKAgent::HasRewardVideo() {
    return LF_NimboSDK::HasRewardVideo();
}

void LF_SDKAgent::ShowRewardVideo(std::string_view showScene, Callback funcShown, Callback funcEnd,
                                  Callback funcCancel) {
    RunAfterNext(AdsType::Video, Show, std::move(funcShown));
    RunAfterNext(AdsType::Video, Complete, std::move(funcEnd));
    RunAfterNext(AdsType::Video, Dismiss, std::move(funcCancel));
    Event_Custom(M_Functions::Event_Count_Ads_Video_ReadyToShow);
    LF_AdsSDK::Instance().ShowVideo(showScene);
    kFirstVideoShown.Set(true);
}

void LF_SDKAgent::ShowBanner() {
    if (M_GameData::getLastLevel() <= kLastLevelWithoutBanner || !M_GameData::GetIsPlayAds()) return;
    LF_NimboSDK::ShowBanner(true);
}

void LF_SDKAgent::HideBanner() {
    LF_NimboSDK::ShowBanner(false);
}

}  // namespace quintaro
