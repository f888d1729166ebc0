/*
 * Stands in for the remote save service: the game's settings name a loopback server, and a
 * request's path suffix picks the answer. A fixed reply overrides even the key request. The
 * server's threads and the test share the reply and the records, so both sides take the mutex. The
 * class declares http_ last, so it is destroyed first and its threads end while the records still
 * exist.
 */
#include "platform/data_server.h"

#include "platform/codecs/cipher.h"
#include "platform/codecs/text_codecs.h"
#include "support/game.h"

namespace quintaro {

void DataServer::Serve(const Game& game) const {
    game.AddAsset("DataNetConfig.json",
                  fmt::format(R"({{"serverUrl": "{}/DBServer", "defaultKey": "7095wqxe"}})", http_.url()));
}

void DataServer::AlwaysReply(std::optional<LoopbackServer::Reply> reply) {
    const std::lock_guard lock(mutex_);
    fixedReply_ = std::move(reply);
}

LoopbackServer::Reply DataServer::Success(std::string_view message) {
    return {fmt::format(R"({{"code":0,"msg":"{}"}})", ToBase64(message))};
}

void DataServer::SetRecord(const std::string& userId, std::string text) {
    const std::lock_guard lock(mutex_);
    records_[userId] = std::move(text);
}

std::string DataServer::Record(const std::string& userId) {
    const std::lock_guard lock(mutex_);
    // A user without a record gets an empty one here, so the test reads empty text.
    return records_[userId];
}

std::string DataServer::PlainForm(const LoopbackServer::Request& request) {
    return SecurityUtil::Decrypt(LoopbackServer::ParseForm(request.body).at("_dk"),
                                 ParseBase64(request.headers.at("SK")));
}

LoopbackServer::Reply DataServer::Answer(const LoopbackServer::Request& request) {
    const std::lock_guard lock(mutex_);
    if (fixedReply_) return *fixedReply_;
    if (request.path.ends_with("/getKey")) return Success(kSessionKey);
    if (request.path.ends_with("/checkVersion")) return Success("true");

    // The key and version paths have returned by now, so they need neither a _dk field nor an SK
    // header.
    auto form = LoopbackServer::ParseForm(PlainForm(request));
    if (request.path.ends_with("/getData")) return Success(records_[form["userId"]]);
    if (request.path.ends_with("/setData")) records_[form["userId"]] = form["data"];
    return Success("");
}

}  // namespace quintaro
