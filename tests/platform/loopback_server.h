#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quintaro {

class Game;

/// A small HTTP server on 127.0.0.1 that answers every request through one function.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        enum class Fault { None, CutOff, NeverAnswers };

        std::string body = {};
        int status = 200;
        Fault fault = Fault::None;
    };

    /// `answer` runs on the server's threads, one call at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    ~LoopbackServer();

    /// Without a trailing slash.
    std::string url() const;
    /// Those received so far whose path ends in `suffix`.
    std::vector<Request> Requests(std::string_view suffix = "") const;

    /// The fields of URL-encoded form text, decoded by the server's library.
    static std::map<std::string, std::string> ParseForm(const std::string& text);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

/// Runs frames until `done` holds, keeping the game's clocks still while a request is on its way so that a busy machine
/// causes no time-out. Throws when `seconds` of the game pass first.
void AwaitNetwork(Game& game, const std::function<bool()>& done, double seconds = 30);

/// The same, until no request has been under way for a few frames.
void AwaitQuietNetwork(Game& game);

}  // namespace quintaro
