#pragma once

#include "devtools/screens/test_screen.h"

namespace quintaro {

/// The advert test screen: it starts the advert registry and shows, every half second, which kinds of advert are
/// ready. The banner can be shown and hidden by hand.
class TestAds : public TestScreen {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void ShowBanner(bool show);
    /// Kept for the buttons of the screen; adverts are fetched and shown by the platform alone.
    void FetchAllAds() { NoEffect("FetchAllAds"); }
    void ShowInter() { NoEffect("ShowInter"); }
    void ShowVideo() { NoEffect("ShowVideo"); }

private:
    void BannerOn() { ShowBanner(true); }
    void BannerOff() { ShowBanner(false); }
    static constexpr float kRefreshSeconds = 0.5f;

    Routine Refresh();
    void NoEffect(const char* operation);

    Ref<Object> _InterReady;
    Ref<Object> _VideoReady;
};

}  // namespace quintaro
