/*
 * Spreads one HTTP fetch over many frames as a routine. Start hands the configured address to
 * Fetch, which either assigns the decoded picture to the bound image or ends early; progress and
 * each outcome go through Say.
 */
#include "devtools/screens/picture_test.h"

#include "devtools/dev_settings.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace quintaro {
namespace {

constexpr double kTimeOutSeconds = 30;
constexpr size_t kMaxPictureBytes = 4 << 20;

}  // namespace

REGISTER_COMPONENT(TestFB);

void TestFB::Bind(Binder& bind) {
    TestScreen::Bind(bind);
    bind.Field("picture", picture_);
}

void TestFB::Start() {
    TestScreen::Start();
    StartRoutine(Fetch(DevToolsConfig::instance().pictureUrl));
}

Routine TestFB::Fetch(std::string url) {
    if (url.empty()) {
        Say("No picture address is set");
        co_return;
    }
    Say(fmt::format("Fetching {}", url));
    const HttpCall call(HttpRequest{.url = url, .maxReplyBytes = kMaxPictureBytes});
    // In real seconds: begun at 100, the wait gives up on the first frame at 130 or later.
    const double deadline = Time::Real() + kTimeOutSeconds;
    while (!call.done() && Time::Real() < deadline) co_await NextFrame();
    // Asks the call and not the clock, so a reply that is in by the last frame still counts.
    if (!call.done()) {
        Say("The picture did not come in time");
        co_return;
    }
    if (!call.error().empty()) {
        Say(fmt::format("The picture could not be fetched: {}", call.error()));
        co_return;
    }
    const Picture picture = Picture::FromImageBytes(call.body());
    co_await NextFrame();
    if (!picture) {
        Say(fmt::format("What came is no picture ({} bytes)", call.body().size()));
        co_return;
    }
    picture_->picture = picture;
    Say(fmt::format("Shown: {} by {}", picture.size().x, picture.size().y));
}

}  // namespace quintaro
