#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "platform/native/native_call.h"

namespace quintaro {

enum class ResourceEvent;
enum class ResourceItemType;
enum class ResourceType;
struct SocialReply;

/// Starts the outside SDKs, carries the facade's requests to them and hears their answers.
///
/// Screens call it directly only to start the SDKs, for named events and notifications, and to quit.
class LF_SDKAgent {
public:
    static LF_SDKAgent& Instance();

    /// Starts every SDK; only the first call of a run does anything.
    void InitSDK();
    void InitAds();
    /// Calls an activity method while `Config::HasAndroidConnect` is on.
    int call(std::string_view funcName, const NativeArgs& args = {});
    /// Receives a message of the native side: fields joined by '|', the first naming its kind.
    void JavaCall(const std::string& rawStr);
    /// Ends the game through the normal quit path.
    void AndroidQuitGame();
    /// The answer to the privacy popup has no effect on any SDK.
    void SetPrivacy(bool /*isAccept*/) {}
    void SetPrivacyGiven(bool isGiven, Callback callBack);
    /// Set on a player's first start: reports where they were when they first left.
    bool NeedRecordQuitApp = false;
    void OnApplicationPause(bool paused);

    // Notifications

    static constexpr int NOTIFY_COME_BACK = 1;
    static constexpr int NOTIFY_HEART_FULL = 2;

    void Notification_come_back();
    void Notification_heart_full(int DelayInSecs);
    void Cancel_Notification_heart_full();

    // Adverts

    bool IsInterstitialAdsAvailable();
    void ShowInterstitialAds(std::string_view EventPoint, Callback OnAdClosed);
    bool HasRewardVideo();
    void ShowRewardVideo(std::string_view showScene, Callback funcShown, Callback funcEnd, Callback funcCancel);
    void ShowBanner();
    void HideBanner();

    // Analytics

    void Event_Custom(std::string_view EventID);
    void Event_Custom(std::string_view EventID, int Value);
    void Event_Level(int level, int state, std::string_view progression01, int score);
    void Event_Resource_Add(int ID, int Count, std::string_view detail);
    void Event_Resource_Cost(std::string_view Name, int Golds, std::string_view detail);
    void Event_Resource(ResourceType sourceType, ResourceItemType itemType, int count, ResourceEvent newEvent,
                        std::string_view detail);

    /// Named events (`LF_SDKConfig` has the names). Only a click on a video button reaches a service.
    void FirebaseEvent(std::string_view eventName);
    void FirebaseEvent(std::string_view eventName, std::string_view parameterName, int value);
    void FirebaseEvent(std::string_view eventName, std::string_view parameterName, std::string_view value);
    void FirebaseEvent(std::string_view eventName, const std::vector<std::string>& parameterNames,
                       const NativeArgs& values);

    // Social network

    using FB_FriendIDGet_CallBack = std::function<void(const nlohmann::json&)>;
    using FB_FriendIDGetPic_CallBack = std::function<void(Picture)>;

    void FB_Login(std::function<void(bool)> callBack);
    void FB_Logout();
    bool FB_IsLogin();
    /// A failed request gives no callback.
    void GetFriends(FB_FriendIDGet_CallBack callback);
    /// The callback gets an empty picture when there is none.
    void DoGetDBPicByID(std::string_view UserID, int width, int height, FB_FriendIDGetPic_CallBack picCall);
    void DoGetDBPicByID(std::string_view url, FB_FriendIDGetPic_CallBack picCall);

    // Store

    /// Where the running purchase started.
    std::string buyItemScene;

    void IapBuy(std::string_view productId, Callback funcOk);
    void IapConsumeDetails(std::string_view id);
    /// "com.quintaro.free.vip.week499" gives "vipweek499"; an id of another store gives "".
    static std::string GetIapProductName(std::string_view iapKey);

private:
    using Fields = std::vector<std::string>;

    void InitOrigCallBacks();
    void OnPurchased(const Fields& fields);
    void OnDelivered(const Fields& fields);
    void OnCanceled(const Fields& fields);
    void OnPrice(const Fields& fields);
    void OnLoginReply(const SocialReply& reply);
    void OnPlayerInfo(const SocialReply& reply);
    void FinishLogin(const std::string& userId);

    bool isInit = false;
    bool isAdsInit = false;
    std::string iap_buying_productId;
    Callback Iap_CallBack_OK;
    std::function<void(bool)> FB_CallBack_Login;
};

}  // namespace quintaro
