#pragma once

#include <mutex>
#include <optional>

#include "platform/loopback_server.h"

namespace quintaro {

/// A data server on loopback that issues a key and keeps one record for each user.
class DataServer {
public:
    static constexpr const char* kSessionKey = "s3ssionK";

    /// Points the game's settings at this server.
    void Serve(const Game& game) const;

    /// Gives this reply to every request from now on; nothing goes back to behaving.
    void AlwaysReply(std::optional<LoopbackServer::Reply> reply);
    /// A successful reply with this message.
    static LoopbackServer::Reply Success(std::string_view message);

    void SetRecord(const std::string& userId, std::string text);
    std::string Record(const std::string& userId);

    std::vector<LoopbackServer::Request> Requests(std::string_view suffix = "") const { return http_.Requests(suffix); }
    /// The deciphered form of a request, still URL-encoded.
    static std::string PlainForm(const LoopbackServer::Request& request);

private:
    LoopbackServer::Reply Answer(const LoopbackServer::Request& request);

    std::mutex mutex_;
    std::optional<LoopbackServer::Reply> fixedReply_;
    std::map<std::string, std::string> records_;
    LoopbackServer http_{[this](const LoopbackServer::Request& request) { return Answer(request); }};
};

}  // namespace quintaro
