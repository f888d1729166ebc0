/*
 * Forwards adverts, consent and progress events to the maker's SDK by method name, and turns its
 * numeric reports into advert callbacks. Outgoing functions share `Call`, which checks the started
 * flag, converts the arguments and absorbs standard exceptions. Incoming reports share `Raise`,
 * which uses the number as an index into a list of events and passes the result to `LF_AdsSDK`.
 * `Init` has to come first, because until then `Call` sends nothing.
 */
#include "platform/native/maker_sdk.h"

#include <initializer_list>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/native/advert_registry.h"
#include "platform/native/native_side.h"

namespace quintaro::LF_NimboSDK {
namespace {

using enum CallBackType;

struct SdkState {
    bool started = false;
};

NativeArg Arg(int number) {
    return number;
}
// Copies the text, because the argument variant holds strings and not views.
NativeArg Arg(std::string_view text) {
    return std::string(text);
}

// Zero can mean not started, failed, or a real zero from the native side. The yes-or-no queries
// therefore read all three as false. Each argument must fit one of the `Arg` overloads; a bool
// would travel as an int.
template <class... Args>
int Call(std::string_view method, Args... args) {
    if (!PerRun<SdkState>().started) return 0;
    try {
        return Native().Call(NativeService::MakerSdk, method, {Arg(args)...});
    } catch (const std::exception& error) {
        Log::Error("The maker SDK failed in {}: {}", method, error.what());
        return 0;
    }
}

/// Raises the event that `value` stands for in `events`, if any.
void Raise(AdsType kind, int value, std::initializer_list<CallBackType> events) {
    // The order of `events` is the meaning of the number. For a video show, 1 selects `Dismiss`;
    // for a banner, which lists two events, 2 is out of range and is ignored, as are negative
    // values.
    if (value < 0 || value >= std::ssize(events)) return;
    LF_AdsSDK::Instance().CallBackAction(kind, std::data(events)[value]);
}

}  // namespace

void Init() {
    // Set before the call, since `Call` would otherwise drop "init" as well. It stays set even if
    // that call fails.
    PerRun<SdkState>().started = true;
    Call("init");
}

void ShowBanner(bool show) {
    Call(show ? "showBanner" : "hideBanner");
}
bool HasInter() {
    return Call("hasInter") != 0;
}
void ShowInter(std::string_view location) {
    Call("showInter", location);
}
bool HasRewardVideo() {
    return Call("hasRewardVideo") != 0;
}
void ShowRewardVideo(std::string_view location) {
    Call("showRewardVideo", location);
}

bool isCMPRequired() {
    return Call("isCMPRequired") != 0;
}
void showCMPForExistUser() {
    Call("showCMPForExistUser");
}

void evt_showRewardVideoButton(std::string_view location) {
    Call("evt_showRewardVideoButton", location);
}
void evt_clickRewardVideoButton(std::string_view location) {
    Call("evt_clickRewardVideoButton", location);
}
void evt_guideClick(int stepId) {
    Call("evt_guideClick", stepId);
}
void evt_userLv(int lv) {
    Call("evt_userLv", lv);
}
void evt_unlockStage(std::string_view stage) {
    Call("evt_unlockStage", stage);
}
void evt_enterLevel(std::string_view lvId) {
    Call("evt_enterLevel", lvId);
}
void evt_enterLevel(std::string_view lvType, std::string_view lvId) {
    // The native side is called by name, so the overload with a level type needs a method name of
    // its own.
    Call("evt_enterLevel2", lvType, lvId);
}
void evt_winLevel(std::string_view lvId, int duration) {
    Call("evt_winLevel", lvId, duration);
}
void evt_failLevel(std::string_view lvId, int duration) {
    Call("evt_failLevel", lvId, duration);
}
void evt_custom(std::string_view event_name) {
    Call("evt_custom", event_name);
}
void evt_setUserProperty(std::string_view key, std::string_view value) {
    Call("evt_setUserProperty", key, value);
}

void evt_winLevel(std::string_view lvType, std::string_view lvId, int duration) {
    Call("evt_winLevel2", lvType, lvId, duration);
}

void evt_failLevel(std::string_view lvType, std::string_view lvId, int duration) {
    Call("evt_failLevel2", lvType, lvId, duration);
}

void evt_obtainProps(std::string_view propId, std::string_view reason, int amount, int currentNum) {
    Call("evt_obtainProps", propId, reason, amount, currentNum);
}

void evt_consumeProps(std::string_view propId, std::string_view reason, int amount, int currentNum) {
    Call("evt_consumeProps", propId, reason, amount, currentNum);
}

void OnRewardVideoLoaded(int value) {
    // Only 0 raises an event; any other load result is dropped without a callback.
    Raise(AdsType::Video, value, {Loaded});
}
void OnRewardVideoShow(int value) {
    Raise(AdsType::Video, value, {Show, Dismiss, Complete});
}
void OnInterShow(int value) {
    Raise(AdsType::Inter, value, {Show, Dismiss, Complete});
}
void OnBannerShow(int value) {
    Raise(AdsType::Banner, value, {Show, Dismiss});
}

}  // namespace quintaro::LF_NimboSDK
