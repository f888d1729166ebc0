/*
 * Sends numbered commands to the iOS side and routes the text answers that come back later. A load
 * request leaves through `RequestLoad`; its answer enters at `invokeMetaCallback`, is split there,
 * and passes through `Answer` to `OnLoadReport`, which records the result or plans another try.
 * The rows of `kKinds` and the entries of `ads_` share one index, so a kind found by its command
 * also finds its state. `IfHasAds` reads that state and may start a new request itself.
 */
#include "platform/native/ios_bridge.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/motion/delay.h"
#include "engine/render/camera.h"
#include "platform/codecs/text_codecs.h"
#include "platform/native/facade.h"
#include "platform/native/native_side.h"

namespace quintaro {
namespace {

using enum IosCommand;

struct AdKind {
    IosCommand load;
    /// The native side answers with this when the advert has been used up.
    IosCommand show;
    /// The page named in a load request; null when it takes no argument.
    const char* page;
    /// `IfHasAds` asks again only when it was last called longer ago than this.
    float checkSeconds;
};

// The position of a row is also its index in `ads_`, so the number of rows must agree with
// `kAdKinds`; a larger index would make `ads_.at` throw.
constexpr std::array<AdKind, 6> kKinds{{
    {YF_HAS_VIDEO, YF_SHOW_VIDEO, "main", 1},
    {YF_HAS_BANNER, YF_SHOW_BANNER, nullptr, 2},
    {YF_HAS_NATIVE, YF_SHOW_NATIVE, "main", 3},
    {YF_HAS_ICON, YF_SHOW_ICON, nullptr, 3},
    {YF_HAS_MORE, YF_SHOW_MORE, "main", 3},
    {YF_HAS_INTERSTITIAL_GIFT, YF_SHOW_INTERSTITIAL_GIFT, "gift", 3},
}};
// Must stay the index of the video row, because `OnVideoAnswer` requests by it without a lookup.
constexpr std::size_t kVideo = 0;
constexpr int kMaxRetries = 3;
constexpr float kRetrySeconds = 5;

// `role` selects which command of a row is compared, so one search serves both load reports and
// show answers.
std::optional<std::size_t> KindOf(IosCommand command, IosCommand AdKind::*role) {
    const auto found = std::ranges::find(kKinds, command, role);
    if (found == kKinds.end()) return std::nullopt;
    return found - kKinds.begin();
}

}  // namespace

// The flag is set before the rectangle is sent, so later calls on the same bridge skip that step.
MetaCorvane& MetaCorvane::GetInstance() {
    MetaCorvane& bridge = PerRun<MetaCorvane>();
    if (!std::exchange(bridge.started_, true)) bridge.SendIconRectangle();
    return bridge;
}

void MetaCorvane::SendIconRectangle() {
    constexpr float kIconShareOfWidth = 0.15f;
    const Vec2 screen = Screen::WindowPixels();
    const float side = screen.x * kIconShareOfWidth;
    const auto text = [](float number) { return fmt::format("{:g}", number); };
    // A window of 1000 by 2000 pixels gives a side of 150, x 850 and y 1850, all sent as JSON
    // strings. The list has an even length, so the optional holds a value.
    invokeMeta(YF_SET_ICON, *JsonStr({"x", text(screen.x - side), "y", text(screen.y - side), "width", text(side),
                                      "height", text(side)}));
}

// The returned text is empty whatever happens; the real answer arrives through
// `invokeMetaCallback`.
std::string MetaCorvane::invokeMeta(IosCommand command, std::string_view text) {
    Native().Call(NativeService::Ios, "invokeMeta", {static_cast<int>(command), std::string(text)});
    return "";
}

std::optional<std::string> MetaCorvane::JsonStr(const std::vector<std::string>& keysAndValues) {
    if (keysAndValues.size() % 2 != 0) {
        Log::Error("JsonStr Error: JsonStr requires an even number of arguments!");
        return std::nullopt;
    }
    // The ordered object keeps keys in the order given. A repeated key keeps its first place but
    // takes the last value, and an empty list gives `{}`.
    auto object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < keysAndValues.size(); i += 2) object[keysAndValues[i]] = keysAndValues[i + 1];
    return object.dump();
}

std::string MetaCorvane::PageArgument(std::string_view page) {
    return *JsonStr({"page", std::string(page)});
}

void MetaCorvane::LoadAllAds() {
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) RequestLoad(kind);
}

bool MetaCorvane::IfHasAds(IosCommand load) {
    const auto kind = KindOf(load, &AdKind::load);
    // A command that is no row's load command is still sent on, but there is no state to consult,
    // so the answer is false.
    if (!kind) {
        invokeMeta(load);
        return false;
    }
    AdState& ad = ads_.at(*kind);
    // Each call restarts the interval, even when it requests nothing. Polling for a video every
    // 0.5 seconds therefore never passes its limit of 1, while a call after a pause of 1.5 seconds
    // does.
    const double sinceLastCheck = Time::Game() - std::exchange(ad.checkTime, Time::Game());
    if (!ad.loaded && sinceLastCheck > kKinds.at(*kind).checkSeconds) RequestLoad(*kind);
    return ad.loaded;
}

void MetaCorvane::RequestLoad(std::size_t kind) {
    const AdKind& ad = kKinds.at(kind);
    // Counts as a check too, so an `IfHasAds` right after this does not send the same request
    // again.
    ads_.at(kind).checkTime = Time::Game();
    invokeMeta(ad.load, ad.page ? PageArgument(ad.page) : "");
}

void MetaCorvane::invokeMetaCallback(std::string_view message) {
    const std::size_t comma = message.find(',');
    // Only the first comma separates, so a payload may contain more of them. Without a comma the
    // whole message is parsed here, and the next line drops it even if it is a number.
    const std::optional<int> number = ParseInt(message.substr(0, comma));
    if (comma == std::string_view::npos || !number) return Log::Warning("A malformed answer from iOS was dropped");
    // The payload stays out of the log: that of a login is the user id.
    if (!Answer(static_cast<IosCommand>(*number), message.substr(comma + 1))) {
        Log::Info("Nothing handles answer {} from iOS", *number);
    }
}

// True means the command is known, even if its payload had no effect. A command with a returning
// case never reaches the table lookups below.
bool MetaCorvane::Answer(IosCommand command, std::string_view payload) {
    Aux_CorvaneAndroid& facade = Aux_CorvaneAndroid::Instance();
    switch (command) {
        case YF_SHOW_INTERSTITIAL_COMMON:
            if (payload == "common interstitial closed") facade.OnAdInterClosed();
            return true;
        case YF_SHOW_INTERSTITIAL_GIFT:
            if (payload == "gift interstitial closed") facade.OnAdInterClosed();
            return true;
        case YF_SHOW_VIDEO: OnVideoAnswer(payload); return true;
        case YF_GET_IS_VIDEO_SHOW:
            if (payload == "true") facade.onAdVideoShown();
            return true;
        case YF_FACEBOOK_LOGIN:
            // An empty payload or one that reads as a truth value is not taken for a user id.
            if (!payload.empty() && !ParseTruthValue(payload)) facade.SetPlayerFacebookID(std::string(payload));
            return true;
        case YF_FACEBOOK_LOGOUT: return true;
        case YF_IAP_BUY_ITEM:
            if (payload == "IAP success") facade.onIapOk(std::string(payload));
            if (payload == "IAP failed") facade.onIapCancel(std::string(payload));
            return true;
        default: break;
    }
    const auto reported = KindOf(command, &AdKind::load);
    if (reported) OnLoadReport(*reported, payload);
    const auto usedUp = KindOf(command, &AdKind::show);
    if (usedUp) RequestLoad(*usedUp);
    return reported || usedUp;
}

void MetaCorvane::OnVideoAnswer(std::string_view payload) {
    Aux_CorvaneAndroid& facade = Aux_CorvaneAndroid::Instance();
    // The video is still running at this point, so the next one is requested only by the two
    // closing answers.
    if (payload == "video shown") return facade.onAdVideoShown();
    if (payload == "true") {
        facade.onAdVideoClosed();
    } else if (payload == "false") {
        facade.onAdVideoNotFound();  // closed before its end, so no reward
    } else {
        return;
    }
    RequestLoad(kVideo);
}

void MetaCorvane::OnLoadReport(std::size_t kind, std::string_view payload) {
    if (payload != "true" && payload != "false") return;
    AdState& ad = ads_.at(kind);
    ad.loaded = payload == "true";
    // The first three failures each plan a retry; the fourth finds `retries` at 3, resets it and
    // stops. A later request starts with a full set of retries.
    if (ad.loaded || ad.retries >= kMaxRetries) {
        ad.retries = 0;
        return;
    }
    ++ad.retries;
    delayCall(LastingOwner(), kRetrySeconds, [kind] {
        // Another request may have succeeded during the wait, so the state is read again before
        // asking.
        if (!GetInstance().ads_.at(kind).loaded) GetInstance().RequestLoad(kind);
    });
}

}  // namespace quintaro
