/*
 * Sends each request to the data server as a routine of its own and hands the outcome to a
 * callback. The public calls pack their arguments into a form and go through `SendMsg`, which
 * starts `DoAccess`; that builds the enciphered request, polls it once a frame and turns the
 * reply, an error or a time-out into one code and text. Address, user id, cipher key and time-out
 * are shared through `TheClient`. `Init` may replace the address and user id, then asks for a
 * session key that enciphers the requests built after it arrives.
 */
#include "platform/server/data_client.h"

#include <nlohmann/json.hpp>

#include "core/util/date_util.h"
#include "core/util/wall_clock.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "platform/codecs/cipher.h"
#include "platform/codecs/strict_json.h"
#include "platform/codecs/text_codecs.h"
#include "platform/settings.h"

namespace quintaro::DataNetManager {
namespace {

using namespace DataNetResult;

constexpr const char* HEADER_SECURITY_KEY = "SK";
constexpr const char* DATA_KEY = "_dk";
constexpr const char* GET_SECURITY_KEY = "/game/login/getKey";
constexpr const char* DATA_SET = "/game/data/setData";
constexpr const char* DATA_GET = "/game/data/getData";
constexpr const char* DATA_DEL = "/game/data/delData";
constexpr const char* DATE_TIME_GET = "/game/data/getTime";
constexpr const char* VIEW_SEND = "/game/view/send";

constexpr int kKeyAttempts = 3;
/// Many times the largest record, and still quick to parse within a frame.
constexpr std::size_t kMaxReplyBytes = 1 << 20;

// Starts from the settings, so requests can be enciphered with the default key before `GetKey` has
// brought another. `_timeOut` is in seconds.
struct Client {
    std::string security_key = DataNetConfig::instance().defaultKey;
    std::string _url = DataNetConfig::instance().serverUrl;
    std::string _userId = DEFAULT_USER_ID;
    int _timeOut = DataNetConfig::instance().defaultTimeOut;
};

Client& TheClient() {
    return PerRun<Client>();
}

// Starts as `FAILED`, so a path that sends nothing has only to fill in the text.
struct Outcome {
    int code = FAILED;
    ReplyText text;
};

// The form is encoded and enciphered whole, and the result becomes the single field `_dk` of an
// outer form. The header carries the key that enciphered it, so both must come from the same
// `security_key`. An empty form, as for the key and the time, sends neither body nor content type.
HttpRequest BuildRequest(const std::string& path, const Form& form) {
    const Client& client = TheClient();
    HttpRequest request{.url = client._url + path, .post = true, .maxReplyBytes = kMaxReplyBytes};
    request.headers.emplace_back(HEADER_SECURITY_KEY, ToBase64(client.security_key));
    if (!form.empty()) {
        request.body = EncodeForm({{DATA_KEY, SecurityUtil::Encrypt(EncodeForm(form), client.security_key)}});
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    }
    return request;
}

// A missing "code" counts as `SUCCESS` and a missing "msg" leaves the text absent. So
// {"msg":"NDI="} gives code 0 and the text "42". Anything that throws on the way, such as a code
// that is no integer or broken Base64, makes the whole reply `FAILED`, with the raw body in the
// text.
Outcome ReadReply(const std::string& body) {
    try {
        const nlohmann::json reply = ParseOutsideJson(body);
        Outcome outcome{SUCCESS, std::nullopt};
        if (const auto* code = OptionalMember(reply, "code")) outcome.code = StrictInt(*code);
        if (const auto* msg = OptionalMember(reply, "msg")) outcome.text = ParseBase64(msg->get<std::string>());
        return outcome;
    } catch (const std::exception&) {
        return {FAILED, "数据解析出错:" + body};
    }
}

Outcome OutcomeOf(const HttpCall& call) {
    // Must come first: the error and the body are looked at only once the call is done.
    if (!call.done()) return {TIME_OUT, "Connect time out."};
    if (call.error().empty()) return ReadReply(call.body());
    Log::Warning("The data server cannot be reached: {}", call.error());
    return {FAILED, call.error()};
}

// Path and form are taken by value because the routine outlives the call that started it.
Routine DoAccess(std::string path, Form form, OnReply callback) {
    // Puts even an immediate failure off to a later frame, so no callback runs inside the call
    // that made the request.
    co_await NextFrame();

    Outcome outcome;
    if (TheClient()._url.empty()) {
        // The key is tested before `BuildRequest` enciphers with it. This holds for the key
        // request too, so an unusable default key keeps a session key from being fetched.
        outcome.text = "No data server is set.";
    } else if (!SecurityUtil::IsUsableKey(TheClient().security_key)) {
        outcome.text = "The cipher key cannot be used.";
    } else {
        const HttpCall call(BuildRequest(path, form));
        // With a time-out of 10, a request sent at 100.0 is given up in the first frame at or
        // after 110.0.
        const double deadline = Time::Real() + TheClient()._timeOut;
        while (!call.done() && Time::Real() < deadline) co_await NextFrame();
        outcome = OutcomeOf(call);
    }
    if (callback) callback(outcome.code, outcome.text);
}

// Copies the value, since the form is read in a later frame, when the caller's view may no longer
// be valid.
FormField Field(const char* name, std::string_view value) {
    return {name, std::string(value)};
}

}  // namespace

void Init(std::string_view url, std::string_view userId) {
    Client& client = TheClient();
    Login(userId);
    if (!url.empty()) client._url = url;
    if (client._url.ends_with('/')) client._url.pop_back();
    if (!client._url.empty()) GetKey(kKeyAttempts);
}

void Login(std::string_view userId) {
    // An empty id changes nothing, so this cannot sign a player out; passing `DEFAULT_USER_ID`
    // does.
    if (!userId.empty()) TheClient()._userId = userId;
}

bool IsPlayerLogin() {
    return userId() != DEFAULT_USER_ID;
}

const std::string& userId() {
    return TheClient()._userId;
}

// Each failure starts the next request from the callback of the last: 3 attempts go 3, 2, 1 and
// then log a warning. Until a usable key arrives the present one stays in use.
void GetKey(int attempts) {
    SendMsg(GET_SECURITY_KEY, {}, [attempts](int code, const ReplyText& key) {
        if (code == SUCCESS && key && SecurityUtil::IsUsableKey(*key)) {
            TheClient().security_key = *key;
        } else if (attempts > 1) {
            GetKey(attempts - 1);
        } else {
            Log::Warning("The data server gave no session key");
        }
    });
}

void SetData(std::string_view dataId, std::string_view data, OnCode callback) {
    SetPlayerData(userId(), dataId, data, std::move(callback));
}

void SetPlayerData(std::string_view otherUserId, std::string_view dataId, std::string_view data, OnCode callback) {
    SendMsg(DATA_SET, {Field("userId", otherUserId), Field("dataId", dataId), Field("data", data)},
            std::move(callback));
}

void DelData(std::string_view dataId, OnCode callback) {
    SendMsg(DATA_DEL, {Field("userId", userId()), Field("dataId", dataId)}, std::move(callback));
}

void GetData(std::string_view dataId, OnReply callback) {
    GetOtherPlayerData(dataId, userId(), std::move(callback));
}

void GetOtherPlayerData(std::string_view dataId, std::string_view otherUserId, OnReply callback) {
    SendMsg(DATA_GET, {Field("dataId", dataId), Field("userId", otherUserId)}, std::move(callback));
}

// The code is passed on unchanged, and the time is filled in whatever it is. `SUCCESS` with an
// unreadable text therefore still comes with the device's time.
void GetDateTime(std::function<void(int, const DateTime&)> callback) {
    SendMsg(DATE_TIME_GET, {}, [callback](int code, const ReplyText& text) {
        if (callback) callback(code, DateUtil::ParseDateTimeOrNow(code == SUCCESS ? text.value_or("") : ""));
    });
}

void SendView(std::string_view appId, std::string_view content, std::string_view contact, OnCode callback) {
    SendMsg(VIEW_SEND,
            {Field("appId", appId), Field("userId", userId()), Field("content", content), Field("contact", contact)},
            std::move(callback));
}

// The routine belongs to a lasting owner, not to the caller, so the callback can come after the
// caller's screen is gone.
void SendMsg(std::string_view path, Form form, OnReply callback) {
    StartRoutineFor(LastingOwner(), DoAccess(std::string(path), std::move(form), std::move(callback)));
}

void SendMsg(std::string_view path, Form form, OnCode callback) {
    // The lambda takes two parameters and so fits only `OnReply`, which picks the other overload
    // instead of calling this one again. It is never empty itself, hence the test inside.
    SendMsg(path, std::move(form), [callback](int code, const ReplyText&) {
        if (callback) callback(code);
    });
}

}  // namespace quintaro::DataNetManager
