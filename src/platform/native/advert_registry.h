#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace quintaro {

enum class AdsType { Banner, Inter, Video };
enum class CallBackType { Show, Complete, Dismiss, Loaded };

/// Who is waiting for which event of which kind of advert.
///
/// Until `InitCallBacks` has run, registrations are ignored and events reach nobody.
class LF_AdsSDK {
public:
    struct CallBackUnit {
        AdsType _AdsType = AdsType::Video;
        CallBackType _CallBackType = CallBackType::Complete;
        Callback _Action;
    };

    static LF_AdsSDK& Instance();

    void InitAds(bool isNoadsPlayer);
    void InitCallBacks() { ready_ = true; }

    /// Adds a callback that runs at every such event.
    void SetCallBackOrig(CallBackUnit unit);
    /// Sets the one callback that runs at the next such event only, after the permanent ones.
    void SetCallBackRuntime(CallBackUnit unit);
    void CallBackAction(AdsType adsType, CallBackType callBackType);

    void ShowBanner(bool show);
    void ShowInter(std::string_view location);
    void ShowVideo(std::string_view location);
    bool isInterReady() const;
    bool isVideoReady() const;
    void ShowGDPR() const;

    bool isNoAds = false;
    bool IsGdprConsentGiven = true;
    Callback _GDPRCallBack;

private:
    struct Listeners {
        std::vector<Callback> permanent;
        Callback once;
    };
    static constexpr std::size_t kKinds = 3;
    static constexpr std::size_t kEvents = 4;

    Listeners& ListenersOf(AdsType adsType, CallBackType callBackType);

    bool ready_ = false;
    std::array<std::array<Listeners, kEvents>, kKinds> listeners_;
};

}  // namespace quintaro
