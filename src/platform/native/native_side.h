#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "platform/native/native_call.h"

namespace quintaro {

/// The parts of the native side that take calls by name.
enum class NativeService {
    Activity,       ///< the application's activity, with the store behind it
    MakerSdk,       ///< adverts, consent and progress events
    Analytics,      ///< "init", "design", "progression", "resource"
    Notifications,  ///< "schedule"(id, seconds, title, text) replaces by id; "cancel"(id)
    Intents,        ///< "view"(address), or (address, package)
    Ios,            ///< "invokeMeta"(command, text); "buy"(product)
};

struct SocialToken {
    std::string userId;
    std::string text;
};

/// An answer of the social network. It succeeded when it has no error and was not cancelled.
struct SocialReply {
    std::string raw = {};
    std::string error = {};
    bool cancelled = false;
    Picture picture{};
};

/// Everything that a phone offers the game. A port implements this one interface.
///
/// Answers come on the main thread, at least one frame after the call: the store's to
/// `LF_SDKAgent::JavaCall`, the adverts' to the report handlers of `LF_NimboSDK`, those of iOS to
/// `MetaCorvane::invokeMetaCallback`, and the social network's to the callback given.
class NativeSide {
public:
    using OnSocialReply = std::function<void(const SocialReply&)>;

    virtual ~NativeSide() = default;

    /// Answers the method's number or flag; 0 for a method without a result. May throw.
    virtual int Call(NativeService service, std::string_view method, const NativeArgs& args = {}) = 0;

    virtual bool IsNetworkReachable() const = 0;

    virtual void InitSocial() = 0;
    virtual bool IsSocialInitialised() const = 0;
    /// Present while the player is signed in, also after a restart.
    virtual std::optional<SocialToken> CurrentToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, OnSocialReply callback) = 0;
    virtual void LogOut() = 0;
    /// A GET request to the graph host, whose address is the native side's business.
    virtual void Graph(const std::string& path, OnSocialReply callback) = 0;
};

/// The native side of this build.
NativeSide& Native();

}  // namespace quintaro
