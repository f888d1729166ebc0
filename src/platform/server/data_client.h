#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codecs/form.h"

namespace quintaro {

struct DateTime;

/// The outcomes of a request. Any other code is the server's own, passed on as it came.
namespace DataNetResult {
inline constexpr int SUCCESS = 0;
inline constexpr int FAILED = 1;
inline constexpr int TIME_OUT = 2;
}  // namespace DataNetResult

/// The server's own codes.
namespace SystemCode {
inline constexpr int ACTIVITY_HAS_RECEIVE_GIFT = 2001;
inline constexpr int ACTIVITY_NOT_GIFT_TIME = 2002;
inline constexpr int ACTIVITY_NOT_JOIN = 2003;
}  // namespace SystemCode

/// The client of the game's data server (docs/platform.md has the wire format).
///
/// No call blocks or throws, and every request ends in its callback, which may be empty. With no server
/// address set, no socket is opened and requests fail in the next frame.
namespace DataNetManager {

/// A reply's text; absent when the reply had none, which is not the same as empty.
using ReplyText = std::optional<std::string>;
using OnReply = std::function<void(int code, const ReplyText& text)>;
using OnCode = std::function<void(int code)>;

inline constexpr const char* DEFAULT_USER_ID = "guest";

/// Takes over the address and the user id where they are not empty, then fetches the session key.
void Init(std::string_view url, std::string_view userId);
void Login(std::string_view userId);
bool IsPlayerLogin();
const std::string& userId();
void GetKey(int attempts);

void SetData(std::string_view dataId, std::string_view data, OnCode callback = {});
void SetPlayerData(std::string_view otherUserId, std::string_view dataId, std::string_view data, OnCode callback = {});
void DelData(std::string_view dataId, OnCode callback = {});
void GetData(std::string_view dataId, OnReply callback);
void GetOtherPlayerData(std::string_view dataId, std::string_view otherUserId, OnReply callback);
/// The server's clock, or the device's when the server gives none that can be read.
void GetDateTime(std::function<void(int code, const DateTime& time)> callback);
void SendView(std::string_view appId, std::string_view content, std::string_view contact, OnCode callback = {});

void SendMsg(std::string_view path, Form form, OnReply callback);
void SendMsg(std::string_view path, Form form, OnCode callback);

}  // namespace DataNetManager

}  // namespace quintaro
