#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "platform/native/native_call.h"

namespace quintaro {

enum class IosCommand;

/// The one door through which screens ask for adverts, purchases and social login and report analytics.
///
/// Nothing here blocks. Callbacks may be empty, run on the main thread in a later frame, and run even when the
/// asker is gone: wrap those that capture `this` in `WhileAlive` (platform/while_alive.h).
class Aux_CorvaneAndroid {
public:
    static Aux_CorvaneAndroid& Instance();
    Aux_CorvaneAndroid();

    /// Sends everything over the iOS bridge as well.
    bool Is4Ios;
    bool isIos() const { return Is4Ios; }

    bool IsNetworkReachable() const;
    /// Has the device show a web address or a store page.
    void OpenURL(std::string_view address) const;

    // Adverts

    static constexpr const char* PAGE_MAIN = "main";
    static constexpr const char* PAGE_HOME = "home";
    static constexpr const char* PAGE_PAUSE = "pause";
    static constexpr const char* PAGE_EXIT = "exit";
    static constexpr const char* PAGE_SWITCHIN = "switchin";
    static constexpr const char* PAGE_APPOUT = "appout";
    static constexpr const char* PAGE_SUCCESS = "success";
    static constexpr const char* PAGE_FAIL = "fail";
    static constexpr const char* PAGE_GIFT = "gift";

    /// An advert, purchase or login is under way, so `showAdInter` refuses.
    bool isAdInterPlaying = false;

    /// Asks for an interstitial. `funcEnd` runs only if one was ready and has been closed: never wait for it.
    bool showAdInter(std::string_view EventPoint, std::string_view pageTime = PAGE_MAIN, Callback funcEnd = {});
    /// Asks for an interstitial on the main page whatever else is under way, unless adverts are switched off.
    void ForceAdInter(std::string_view EventPoint);
    bool hasAdIntertitial();
    void cancelAdInterHome();
    void removeAds() { cancelAdInterHome(); }

    /// Plays a rewarded video. Watched: `funcShown`, `funcEnd`, then `funcCancel` too. Skipped: `funcShown`,
    /// `funcCancel`. With none ready a notice shows and no callback runs.
    void showAdVideo(std::string_view EventPoint, Callback funcShown, Callback funcEnd, Callback funcCancel = {});
    /// Whether a video may be offered; with `checkDay`, only within today's allowance.
    bool hasAdVideo(bool checkDay = true);
    /// The videos left of today's allowance.
    int rwAdsVideoLeft();
    void set_rwAdsVideoLeft(int count);
    /// Shows the "no advert" notice if no video is ready, or if forced. True when it did.
    bool ShowNoAdsTip(bool force = false);
    /// The same for interstitials.
    bool ShowNoInterAdsTip(bool force = false);

    void showAdBanner(bool bShow, bool isOnTop = false);
    /// No platform has icon adverts, so this answers false.
    bool showAdIcon(bool /*bShow*/, int /*width*/ = 0, int /*height*/ = 0, int /*x*/ = 0, int /*y*/ = 0) {
        return false;
    }
    void hideAdNative();

    // Analytics

    static constexpr int BonusID_Gold_Unkown = 0;
    static constexpr int BonusID_Gold_System = 1;
    static constexpr int BonusID_Gold_Daily = 2;
    static constexpr int BonusID_Gold_GoldPack = 3;
    static constexpr int BonusID_Gold_StarPack = 4;
    static constexpr int BonusID_Gold_WatchAds = 5;
    static constexpr int BonusID_Gold_JokerGift = 6;
    static constexpr int BonusID_Gold_Activity = 7;
    static constexpr int BonusID_Gold_Task = 8;
    static constexpr int BonusID_Gold_IAP = 9;
    static constexpr int BonusID_Gold_GoldAds = 10;

    enum class eUmengLevelState { Fail = -1, Start = 0, Win = 1 };

    void umengEvent_Count(std::string_view eventID);
    void GAEvent(std::string_view EventID);
    void GAEvent(std::string_view EventID, int Value);
    /// `progression01` is "Normal", or the name of the timed event that the level belongs to.
    void umengLevel(int level, eUmengLevelState state, std::string_view progression01 = "Normal", int score = 0);
    void umengBonus_Gold(int ID, int Golds, std::string_view detail = "default");
    void umengGoldCost(std::string_view Name, int Count, int Golds, std::string_view detail = "default");
    void umengPlayerLevel(int playerLevel);
    void SetGroup(std::string_view GroupName);
    void appExit();
    /// Calls an activity method while `Config::AuxAndroid` is on; 0 when it is off or the call fails.
    int call(std::string_view funcName, const NativeArgs& args = {});

    // Social network

    /// Signs in. When `onFinished` hears true, the social id has been saved.
    void FBLogin(std::function<void(bool)> onFinished);
    /// Signs out, and forgets the social id and the player's picture.
    void FBLogOut();
    void FBAutoLogin();
    bool isFBLoggedIn();
    void onFacebookLoggedin(bool isSuccess);
    void SetPlayerFacebookID(const std::string& ID);
    /// The player's picture. Empty until it has been fetched, which the first call starts: ask again later.
    Picture GetPlayerFacebookPic();

    // Store

    /// Starts a purchase. At most one of the callbacks runs, once; the goods are granted before `funcOk`.
    void iapBuy(std::string_view productId, std::string_view buyScene, Callback funcOk, Callback funcCancel = {});
    /// Asks the store for a product's price text, which arrives through `ConsumeBack`.
    void IapConsumeDetails(std::string_view id);
    void ConsumeBack(const std::string& id, const std::string& price);

    // What the native side reports

    void OnAdInterClosed();
    void onAdVideoShown();
    void onAdVideoClosed();
    void onAdVideoNotFound();
    void onIapOk(const std::string& rawStr);
    /// `rawStr` is "code|product", or empty.
    void onIapCancel(const std::string& rawStr);

private:
    /// Sends the command when on iOS, and says whether it did.
    bool SendToIos(IosCommand command, std::string_view text = "") const;
    bool DoShowAdInter(std::string_view EventPoint, std::string_view pageTime, Callback OnAdClosed);
    void OpenNoAdsNotice();

    Callback _adInterFuncEnd;
    Callback _adVideoFuncShowOk;
    Callback _adVideoFuncEnd;
    Callback _adVideoFuncCancel;
    Callback _iapFuncOk;
    Callback _iapFuncCancel;
    std::function<void(bool)> onLoginFinished_;
    Ref<Object> mNoAdsObj;
    Picture m_HeadSprite;
    bool fetchingPicture_ = false;
};

inline Aux_CorvaneAndroid& Facade() {
    return Aux_CorvaneAndroid::Instance();
}

}  // namespace quintaro
