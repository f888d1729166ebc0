#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quintaro {

struct HttpRequest {
    /// "http://", "https://" or, for a GET, "file://".
    std::string url;
    bool post = false;
    std::string body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// A longer reply is an error.
    size_t maxReplyBytes = 16 << 20;
};

/// A request on its way. It never blocks: it advances once a frame, and dropping it aborts it. It has no time-out of
/// its own; the caller watches `Time::Real()`.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(const HttpCall&) = delete;
    ~HttpCall();

    bool done() const { return done_; }
    /// Empty on success. A status of 400 or more, a reply cut short and an abort are errors.
    const std::string& error() const { return error_; }
    /// The error was a reply longer than the request allows.
    bool tooLong() const { return tooLong_; }
    int status() const { return status_; }
    const std::string& body() const { return body_; }
    /// Of the download, from 0 to 1.
    float progress() const;

    /// Advances every call.
    static void PollAll();
    /// Whether any call is under way.
    static bool AnyPending();

private:
    struct Transfer;

    void Finish(std::string error);

    std::unique_ptr<Transfer> transfer_;
    std::string body_;
    std::string error_;
    int status_ = 0;
    bool tooLong_ = false;
    bool done_ = false;
};

}  // namespace quintaro
