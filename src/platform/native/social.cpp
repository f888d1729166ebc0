// Signing in with the social network, and its friends and pictures. Replies hold the user id and addresses the
// access token, so neither is ever logged.

#include <nlohmann/json.hpp>

#include "core/save/identity.h"
#include "engine/base/log.h"
#include "platform/codecs/form.h"
#include "platform/codecs/strict_json.h"
#include "platform/codecs/text_codecs.h"
#include "platform/native/facade.h"
#include "platform/native/ios_commands.h"
#include "platform/native/native_side.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {
namespace {

// Used for both width and height, so the player's own picture is requested as a square.
constexpr int kOwnPictureSize = 165;

// An error outranks a cancellation, and both outrank an empty body. A reply that holds only a
// picture has no raw text and would count as failed, so the picture requests do not use this
// check.
bool Succeeded(const SocialReply& reply) {
    if (!reply.error.empty()) {
        Log::Warning("The social network failed: {}", reply.error);
    } else if (reply.cancelled) {
        Log::Info("The player cancelled at the social network");
    } else if (reply.raw.empty()) {
        Log::Warning("The social network gave an empty answer");
    } else {
        return true;
    }
    return false;
}

// Gives nothing both for a failed request and for text that does not parse; the log tells them
// apart. The parser's message is left out of the log because it can quote part of the reply.
std::optional<nlohmann::json> ReadReply(const SocialReply& reply) {
    if (!Succeeded(reply)) return std::nullopt;
    try {
        return ParseOutsideJson(reply.raw);
    } catch (const std::exception&) {
        Log::Warning("The social network's answer is not JSON");
        return std::nullopt;
    }
}

}  // namespace

// The listener is stored first because FB_Login can finish before it returns: with the social
// network not initialised, it reports false at once, and that result must reach the new listener.
void Aux_CorvaneAndroid::FBLogin(std::function<void(bool)> onFinished) {
    onLoginFinished_ = std::move(onFinished);
    LF_SDKAgent::Instance().FB_Login([](bool isSuccess) { Instance().onFacebookLoggedin(isSuccess); });
    if (!SendToIos(IosCommand::YF_FACEBOOK_LOGIN)) call("FBLogin");
}

// Clears the saved id as well as the picture. A picture request still under way then fails its id
// check and cannot bring the old picture back.
void Aux_CorvaneAndroid::FBLogOut() {
    LF_SDKAgent::Instance().FB_Logout();
    M_GameData::SetFBID("");
    m_HeadSprite = {};
    if (!SendToIos(IosCommand::YF_FACEBOOK_LOGOUT)) call("FBLogOut");
}

void Aux_CorvaneAndroid::FBAutoLogin() {
    if (!M_GameData::GetFBID().empty()) SendToIos(IosCommand::YF_FACEBOOK_AUTOLOGIN);
}

// With Is4Ios the saved id decides; otherwise the current token does, so a saved id without a
// token counts as signed out.
bool Aux_CorvaneAndroid::isFBLoggedIn() {
    return Is4Ios ? !M_GameData::GetFBID().empty() : LF_SDKAgent::Instance().FB_IsLogin();
}

void Aux_CorvaneAndroid::onFacebookLoggedin(bool isSuccess) {
    // Calls a copy, so a listener that starts another login can replace the stored function
    // without destroying the one that is running.
    if (const auto listener = onLoginFinished_) listener(isSuccess);
}

void Aux_CorvaneAndroid::SetPlayerFacebookID(const std::string& ID) {
    M_GameData::SetFBID(ID);
}

// Returns at once with what is known: the first call starts the request and gives an empty
// picture, and a call after the reply gives the fetched one. Callers have to ask again. After a
// failed request the picture is still empty, so the next call makes a new request.
Picture Aux_CorvaneAndroid::GetPlayerFacebookPic() {
    const std::string id = M_GameData::GetFBID();
    const std::optional<SocialToken> token = Native().CurrentToken();
    if (m_HeadSprite || fetchingPicture_ || id.empty() || !token) return m_HeadSprite;

    const std::string size = std::to_string(kOwnPictureSize);
    const std::string query = EncodeForm({{"access_token", token->text}, {"width", size}, {"height", size}});
    // Raised before the request so that repeated calls do not start a second one, and so that a
    // reply arriving early could not be overwritten by it.
    fetchingPicture_ = true;
    Native().Graph(fmt::format("/{}/picture?{}", EncodeUrlPath(id), query), [id](const SocialReply& reply) {
        Instance().fetchingPicture_ = false;
        if (!reply.picture) Log::Warning("The player's picture could not be fetched");
        // The player may have signed out or changed account while waiting; a picture for the
        // earlier id is then dropped.
        if (id == M_GameData::GetFBID()) Instance().m_HeadSprite = reply.picture;
    });
    return {};
}

void LF_SDKAgent::FB_Login(std::function<void(bool)> callBack) {
    Aux_CorvaneAndroid::Instance().isAdInterPlaying = true;
    FB_CallBack_Login = std::move(callBack);
    if (!Native().IsSocialInitialised()) return FinishLogin("");
    Native().LogIn({"public_profile"}, [](const SocialReply& reply) { Instance().OnLoginReply(reply); });
}

// A token with a user id settles the login whatever the reply says. Without one, a failed reply
// ends it with false, and a good reply leads to a request to "/me" for the id.
void LF_SDKAgent::OnLoginReply(const SocialReply& reply) {
    const std::optional<SocialToken> token = Native().CurrentToken();
    if (token && !token->userId.empty()) return FinishLogin(token->userId);
    if (!Succeeded(reply)) return FinishLogin("");
    Native().Graph("/me", [](const SocialReply& info) { Instance().OnPlayerInfo(info); });
}

void LF_SDKAgent::OnPlayerInfo(const SocialReply& reply) {
    const std::optional<nlohmann::json> info = ReadReply(reply);
    if (!info || !info->contains("id")) return FinishLogin("");
    const nlohmann::json& id = info->at("id");
    // Accepts an id given as text or as a whole number, so 12345 becomes "12345". Other types give
    // an empty id, which FinishLogin reports as a failed login.
    FinishLogin(id.is_string() ? id.get<std::string>() : id.is_number_integer() ? id.dump() : "");
}

// An empty id means failure and leaves the saved id as it was. On success the id is saved before
// the listener runs, so the listener can already read it.
void LF_SDKAgent::FinishLogin(const std::string& userId) {
    const bool signedIn = !userId.empty();
    if (signedIn) {
        Log::Info("Signed in as {}", MaskId(userId));
        M_GameData::SetFBID(userId);
    }
    if (const auto listener = FB_CallBack_Login) listener(signedIn);
}

void LF_SDKAgent::FB_Logout() {
    if (Native().IsSocialInitialised()) Native().LogOut();
}

// Needs only a token, even one whose user id is empty.
bool LF_SDKAgent::FB_IsLogin() {
    return Native().CurrentToken().has_value();
}

void LF_SDKAgent::GetFriends(FB_FriendIDGet_CallBack callback) {
    Native().Graph("/me/friends?fields=id,name,picture.type(large)", [callback](const SocialReply& reply) {
        const std::optional<nlohmann::json> friends = ReadReply(reply);
        if (friends && callback) callback(*friends);
    });
}

// The id is encoded so that characters such as '/' or '?' in it cannot change the path. Note that
// the height comes before the width in the address.
void LF_SDKAgent::DoGetDBPicByID(std::string_view UserID, int width, int height, FB_FriendIDGetPic_CallBack picCall) {
    DoGetDBPicByID(fmt::format("/{}/picture?type=square&height={}&width={}", EncodeUrlPath(UserID), height, width),
                   std::move(picCall));
}

// The reply is not checked for errors, so the callback runs for a failed request too and must test
// the picture it gets.
void LF_SDKAgent::DoGetDBPicByID(std::string_view url, FB_FriendIDGetPic_CallBack picCall) {
    Native().Graph(std::string(url), [picCall](const SocialReply& reply) {
        if (picCall) picCall(reply.picture);
    });
}

}  // namespace quintaro
