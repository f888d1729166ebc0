/*
 * Plays the native side on the desktop: it records requests, consults the script and produces the
 * answers that an SDK would give. Answers that arrive by callback wait for a later frame or for
 * the player's choice on a sheet, so the requester has finished its own call by then. Store
 * results return through LF_SDKAgent::JavaCall, advert results through LF_NimboSDK, and social
 * replies through the callback passed in. The simulated login is shared by the token and graph
 * requests and is kept in a file between runs.
 */
#include "platform/native/stand_in.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/io/resources.h"
#include "engine/motion/delay.h"
#include "engine/scene/app.h"
#include "engine/scene/template.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"
#include "platform/native/stand_in_sheet.h"

namespace quintaro {
namespace {

constexpr std::size_t kCallsKept = 1000;
constexpr int kCancelledByUser = 1;

// The values 0, 1 and 2 are what the advert callbacks receive, so the order of the names matters.
enum ShowReport { kShown, kDismissed, kCompleted };

std::filesystem::path LoginFile() {
    return App::DataFolder() / "stand-in-login.txt";
}

// Puts the answer off until the caller has returned, as a real SDK's answer would be.
void InNextFrame(Callback answer) {
    delayCallFrames(LastingOwner(), 0, std::move(answer));
}

/// Empty for a product that the simulated store does not sell.
std::string PriceOf(const std::string& product) {
    return Resources::ReadJson("StandInPrices.json").value(product, "");
}

}  // namespace

// The game's requests and code that changes StandIn::Instance().script reach the same object, so a
// change of script applies to the next request.
NativeSide& Native() {
    return StandIn::Instance();
}

StandIn& StandIn::Instance() {
    return PerRun<StandIn>();
}

// Restores the login of the previous run; a missing or empty file means signed out.
StandIn::StandIn() : signedInAs_(ReadFile(LoginFile()).value_or("")) {}

// Records every call but acts only on those for the activity and the maker SDK. Only the latter
// can give 1; the rest give 0. The names are indexed by the enum's value, so they must follow the
// order of NativeService.
int StandIn::Call(NativeService service, std::string_view method, const NativeArgs& args) {
    constexpr std::array kServiceNames{"activity", "sdk", "analytics", "notifications", "intents", "ios"};
    Record(kServiceNames.at(static_cast<std::size_t>(service)), method, args);
    if (service == NativeService::Activity) CallActivity(method, args);
    return service == NativeService::MakerSdk && CallMakerSdk(method);
}

void StandIn::Record(std::string_view service, std::string_view method, const NativeArgs& args) {
    // Makes room before adding, so the list does not grow past 1,000 entries.
    if (calls.size() >= kCallsKept) calls.pop_front();
    Log::Debug("{}", calls.emplace_back(fmt::format("{} {}({})", service, method, Describe(args))));
}

void StandIn::CallActivity(std::string_view method, const NativeArgs& args) {
    if (method == LF_SDKJavaMethod::Android_Quit) {
        App::Quit();
    } else if (method == LF_SDKJavaMethod::IAP_IapBuy) {
        Buy(std::get<std::string>(args.at(0)));
    } else if (method == LF_SDKJavaMethod::IAP_ConsumeDetails && script.tellsPrices) {
        const auto& product = std::get<std::string>(args.at(0));
        if (PriceOf(product).empty()) return;
        // The message is built now because product refers into args, which may be gone by the next
        // frame.
        InNextFrame([message = fmt::format("{}|{}|{}", LF_SDKConfig::CALLBACK_IAP_CONSUME, product, PriceOf(product))] {
            LF_SDKAgent::Instance().JavaCall(message);
        });
    }
}

// The two "has" questions are answered by the return value. The "show" requests give false even
// when an advert starts; their outcome comes through the callbacks. A request to show an advert
// that is not ready does nothing.
bool StandIn::CallMakerSdk(std::string_view method) {
    if (method == "hasInter") return script.interstitialReady;
    if (method == "hasRewardVideo") return script.videoState != Video::NotReady;
    if (method == "showRewardVideo" && script.videoState != Video::NotReady) PlayVideo();
    if (method == "showInter" && script.interstitialReady) {
        InNextFrame([] {
            LF_NimboSDK::OnInterShow(kShown);
            LF_NimboSDK::OnInterShow(kDismissed);
        });
    }
    return false;
}

// Success sends only the kind, without a product id; a refusal sends "Canceled|1|" and the id. A
// sheet comes back only when the player is to choose, so the price is shown only then.
void StandIn::Buy(const std::string& product) {
    const Ref<StandInSheet> sheet = Decide(script.purchase, "LevelRes/Platform/StoreSheet", [product](bool bought) {
        LF_SDKAgent::Instance().JavaCall(
            bought ? LF_SDKConfig::CALLBACK_IAP_PURCHASED
                   : fmt::format("{}|{}|{}", LF_SDKConfig::CALLBACK_IAP_CANCELED, kCancelledByUser, product));
    });
    if (sheet) sheet->ShowPrice(PriceOf(product));
}

// Failing is tested before the scripted answer, so it reports a dismissal even under Silence.
// Otherwise a video watched to the end gives 0, 2, 1 (shown, completed, dismissed), and a skipped
// one gives 0, 1.
void StandIn::PlayVideo() {
    if (script.videoState == Video::Failing) return InNextFrame([] { LF_NimboSDK::OnRewardVideoShow(kDismissed); });
    if (script.video == Answer::Silence) return;
    // Queued before Decide so that the report of showing precedes a scripted result.
    InNextFrame([] { LF_NimboSDK::OnRewardVideoShow(kShown); });
    Decide(script.video, "LevelRes/Platform/VideoSheet", [](bool watched) {
        if (watched) LF_NimboSDK::OnRewardVideoShow(kCompleted);
        LF_NimboSDK::OnRewardVideoShow(kDismissed);
    });
}

// Silence drops the callback, and Accept and Refuse answer without a sheet, so these three give
// null. Only Ask gives a sheet, which callers must test for.
Ref<StandInSheet> StandIn::Decide(Answer answer, const char* sheet, std::function<void(bool)> decided) {
    if (answer == Answer::Silence) return nullptr;
    if (answer != Answer::Ask) {
        InNextFrame([decided, answer] { decided(answer == Answer::Accept); });
        return nullptr;
    }
    // The game forgets a request when it makes the next, so an older sheet has nobody left to answer.
    if (sheet_) Destroy(sheet_->object());
    sheet_ = Instantiate(Template(sheet))->Get<StandInSheet>();
    sheet_->decided = std::move(decided);
    return sheet_;
}

std::optional<SocialToken> StandIn::CurrentToken() const {
    if (signedInAs_.empty()) return std::nullopt;
    // With tokenHasId off, the token exists but has an empty user id, which sends OnLoginReply on
    // to "/me".
    return SocialToken{script.tokenHasId ? signedInAs_ : "", "simulated"};
}

void StandIn::LogIn(const std::vector<std::string>& permissions, OnSocialReply callback) {
    Record("social", "login", {permissions});
    if (script.login == Answer::Silence) return;
    // Whether to refuse is fixed when the request is made, while the user id is read when the
    // answer is given. The player is signed in before the callback, since OnLoginReply looks for
    // the token first. The raw "{}" keeps an accepted reply from counting as empty.
    InNextFrame([callback, refused = script.login == Answer::Refuse] {
        if (!refused) Instance().SetSignedIn(Instance().script.userId);
        callback({.raw = "{}", .cancelled = refused});
    });
}

void StandIn::LogOut() {
    Record("social", "logout", {});
    SetSignedIn("");
}

// The login in memory changes first, so a failed write affects only the next run. Signing out
// writes an empty text.
void StandIn::SetSignedIn(std::string userId) {
    signedInAs_ = std::move(userId);
    if (!WriteFileBelow(App::DataFolder(), LoginFile().filename(), signedInAs_))
        Log::Warning("The simulated login could not be saved");
}

void StandIn::Graph(const std::string& path, OnSocialReply callback) {
    // The path of a picture names a user and may hold the access token.
    Record("social", "graph", {path.starts_with("/me") ? path : "picture"});
    // The key is the whole path, query included, and a scripted reply is used even when nobody is
    // signed in.
    const auto scripted = script.graphReplies.find(path);
    // The reply is settled now, so signing out before the next frame does not change it.
    const SocialReply reply = scripted != script.graphReplies.end() ? scripted->second : UsualGraphReply(path);
    InNextFrame([callback, reply] { callback(reply); });
}

// Being signed out gives an error for every path. Paths other than "/me" and those starting with
// "/me/friends" are taken for pictures. With no friends in the script, the answer is an empty
// "data" array, not an error.
SocialReply StandIn::UsualGraphReply(const std::string& path) const {
    if (signedInAs_.empty()) return {.error = "not signed in"};
    if (path == "/me") return {.raw = Json{{"id", signedInAs_}}.dump()};
    if (path.starts_with("/me/friends")) {
        Json data = Json::array();
        for (const Friend& pal : script.friends) {
            data.push_back({{"id", pal.id}, {"name", pal.name}, {"picture", {{"data", {{"url", ""}}}}}});
        }
        return {.raw = Json{{"data", data}}.dump()};
    }
    return {.picture = Picture("shop/decor/portrait")};
}

}  // namespace quintaro
