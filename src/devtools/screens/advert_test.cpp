/*
 * Starts the advert registry when the screen awakes, then polls it from an endless routine that
 * switches two ready markers on and off. The banner buttons act on the registry, while the other
 * advert buttons only report that they do nothing.
 */
#include "devtools/screens/advert_test.h"

#include "engine/engine.h"
#include "platform/native/advert_registry.h"

namespace quintaro {

REGISTER_COMPONENT(TestAds);

void TestAds::Bind(Binder& bind) {
    TestScreen::Bind(bind);
    bind.Field("_InterReady", _InterReady);
    bind.Field("_VideoReady", _VideoReady);
    bind.Action("ShowBanner", &TestAds::BannerOn);
    bind.Action("HideBanner", &TestAds::BannerOff);
    bind.Action("FetchAllAds", &TestAds::FetchAllAds);
    bind.Action("ShowInter", &TestAds::ShowInter);
    bind.Action("ShowVideo", &TestAds::ShowVideo);
}

void TestAds::Awake() {
    TestScreen::Awake();
    LF_AdsSDK::Instance().InitAds(false);
}

void TestAds::Start() {
    TestScreen::Start();
    StartRoutine(Refresh());
}

// The wait comes before the first query, so the markers keep the state the scene gave them for the
// first half second.
Routine TestAds::Refresh() {
    while (true) {
        co_await Seconds(kRefreshSeconds);
        _InterReady->SetActive(LF_AdsSDK::Instance().isInterReady());
        _VideoReady->SetActive(LF_AdsSDK::Instance().isVideoReady());
    }
}

void TestAds::ShowBanner(bool show) {
    LF_AdsSDK::Instance().ShowBanner(show);
    Say(fmt::format("ShowBanner: {}", show));
}

void TestAds::NoEffect(const char* operation) {
    Say(fmt::format("{}: nothing to do here", operation));
}

}  // namespace quintaro
