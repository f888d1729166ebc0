#pragma once

#include <string_view>

/// The maker's own SDK on the native side: it shows the adverts, asks for consent and takes progress events.
///
/// Every call does nothing (and answers false) before `Init`, and none ever throws.
namespace quintaro::LF_NimboSDK {

void Init();

void ShowBanner(bool show);
bool HasInter();
void ShowInter(std::string_view location);
bool HasRewardVideo();
void ShowRewardVideo(std::string_view location);

/// Whether the settings must offer the consent form.
bool isCMPRequired();
void showCMPForExistUser();

void evt_showRewardVideoButton(std::string_view location);
void evt_clickRewardVideoButton(std::string_view location);
void evt_guideClick(int stepId);
void evt_userLv(int lv);
void evt_unlockStage(std::string_view stage);
void evt_enterLevel(std::string_view lvId);
void evt_enterLevel(std::string_view lvType, std::string_view lvId);
void evt_winLevel(std::string_view lvId, int duration);
void evt_winLevel(std::string_view lvType, std::string_view lvId, int duration);
void evt_failLevel(std::string_view lvId, int duration);
void evt_failLevel(std::string_view lvType, std::string_view lvId, int duration);
void evt_obtainProps(std::string_view propId, std::string_view reason, int amount, int currentNum);
void evt_consumeProps(std::string_view propId, std::string_view reason, int amount, int currentNum);
void evt_custom(std::string_view event_name);
void evt_setUserProperty(std::string_view key, std::string_view value);

/// Reports of the SDK. A show report is 0 when the advert appears, 1 when it is dismissed, 2 when it was
/// seen to its end; a load report is 0 on success.
void OnRewardVideoLoaded(int value);
void OnRewardVideoShow(int value);
void OnInterShow(int value);
void OnBannerShow(int value);

}  // namespace quintaro::LF_NimboSDK
