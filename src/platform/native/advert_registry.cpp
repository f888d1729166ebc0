/*
 * Keeps the callbacks that wait for advert events, and passes show and readiness requests on to
 * the maker's SDK. Callers register for a pair of kind and event, and `CallBackAction` later runs
 * what is stored under that pair. Registrations count only once `InitAds` or `InitCallBacks` has
 * run.
 */
#include "platform/native/advert_registry.h"

#include <utility>

#include "engine/base/per_run.h"
#include "platform/native/maker_sdk.h"

namespace quintaro {

LF_AdsSDK& LF_AdsSDK::Instance() {
    return PerRun<LF_AdsSDK>();
}

void LF_AdsSDK::InitAds(bool isNoadsPlayer) {
    InitCallBacks();
    isNoAds = isNoadsPlayer;
}

void LF_AdsSDK::SetCallBackOrig(CallBackUnit unit) {
    // Empty actions are refused because `CallBackAction` runs the permanent ones without checking
    // them.
    if (!ready_ || !unit._Action) return;
    ListenersOf(unit._AdsType, unit._CallBackType).permanent.push_back(std::move(unit._Action));
}

void LF_AdsSDK::SetCallBackRuntime(CallBackUnit unit) {
    // An empty action is stored as well, which clears a one-off left from an earlier advert.
    if (ready_) ListenersOf(unit._AdsType, unit._CallBackType).once = std::move(unit._Action);
}

void LF_AdsSDK::CallBackAction(AdsType adsType, CallBackType callBackType) {
    Listeners& listeners = ListenersOf(adsType, callBackType);
    // A copy, since a callback may register another.
    for (const Callback& action : std::vector(listeners.permanent)) action();
    // Emptied before the call, so a one-off that registers its successor does not wipe it.
    if (const Callback once = std::exchange(listeners.once, {})) once();
}

void LF_AdsSDK::ShowBanner(bool show) {
    LF_NimboSDK::ShowBanner(show);
}

void LF_AdsSDK::ShowInter(std::string_view location) {
    LF_NimboSDK::ShowInter(location);
}

void LF_AdsSDK::ShowVideo(std::string_view location) {
    LF_NimboSDK::ShowRewardVideo(location);
}

bool LF_AdsSDK::isInterReady() const {
    return LF_NimboSDK::HasInter();
}

bool LF_AdsSDK::isVideoReady() const {
    return LF_NimboSDK::HasRewardVideo();
}

void LF_AdsSDK::ShowGDPR() const {
    if (_GDPRCallBack) _GDPRCallBack();
}

LF_AdsSDK::Listeners& LF_AdsSDK::ListenersOf(AdsType adsType, CallBackType callBackType) {
    // `at` throws outside the 3 by 4 table, so a new enum value needs `kKinds` or `kEvents`
    // raised.
    return listeners_.at(static_cast<std::size_t>(adsType)).at(static_cast<std::size_t>(callBackType));
}

}  // namespace quintaro
