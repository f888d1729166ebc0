/*
 * Runs an HTTP server inside the test process and lets a test wait for the game's requests to it.
 * A listening thread hands connections to a small pool, whose handlers record the request, ask the
 * answer function and then act out the reply or its fault. The heap-held Running is shared by the
 * handlers and the owner, so the lambdas may keep a reference to it. The waiting functions at the
 * end poll the client side in real time between the game's frames.
 */
#include "platform/loopback_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/http.h"
#include "support/game.h"

namespace quintaro {
namespace {

using namespace std::chrono_literals;
using Fault = LoopbackServer::Reply::Fault;

// A reply that never comes holds its thread until shutdown, so several are needed for other
// requests to get through.
constexpr int kThreads = 4;

/// Whether there were any.
bool FinishRequests() {
    // Read before the loop, because nothing is pending once the loop ends.
    const bool any = HttpCall::AnyPending();
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (HttpCall::AnyPending()) {
        if (std::chrono::steady_clock::now() > giveUp) Fail("a request to a loopback server never ended");
        HttpCall::PollAll();
        std::this_thread::sleep_for(200us);
    }
    return any;
}

}  // namespace

struct LoopbackServer::Running {
    std::function<Reply(const Request&)> answer;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<Request> requests;

    void Handle(const httplib::Request& request, std::string body, httplib::Response& response) {
        Reply reply;
        {
            // One lock covers both steps: it keeps the reference to the newest request valid while
            // the vector could grow, and lets one answer run at a time. It ends before the wait
            // below, so a silent reply does not block the rest.
            const std::lock_guard lock(mutex);
            requests.push_back(
                {request.method, request.path, std::move(body), {request.headers.begin(), request.headers.end()}});
            reply = answer(requests.back());
        }
        while (reply.fault == Fault::NeverAnswers && !stopping) std::this_thread::sleep_for(1ms);

        response.status = reply.status;
        if (reply.fault != Fault::CutOff) return response.set_content(reply.body, "text/plain");
        // Announces twice the length it sends: a body of 10 bytes promises 20, then the provider
        // gives up and the connection breaks. The reply is copied because the provider runs after
        // this method returns.
        response.set_content_provider(reply.body.size() * 2, "text/plain",
                                      [reply](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size());
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer) : running_(std::make_unique<Running>()) {
    Running& running = *running_;
    running.answer = std::move(answer);
    running.server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request per connection, so that an idle connection does not keep a pool thread.
    running.server.set_keep_alive_max_count(1);
    running.server.Get(".*",
                       [&running](const auto& request, auto& response) { running.Handle(request, "", response); });
    // Read by hand, since the library refuses a form beyond 8 KB.
    running.server.Post(".*", [&running](const auto& request, auto& response, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, size_t size) { return body.append(data, size), true; });
        running.Handle(request, std::move(body), response);
    });
    running.port = running.server.bind_to_any_port("127.0.0.1");
    if (running.port < 0) Fail("no port is free on 127.0.0.1");
    // The port is already bound, so url() is right from the start. The wait below matters for the
    // destructor, as stop() has an effect on a running server.
    running.thread = std::thread([&running] { running.server.listen_after_bind(); });
    while (!running.server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // Must come before the join, or a handler that is holding back its reply would keep the server
    // from ending.
    running_->stopping = true;
    running_->server.stop();
    running_->thread.join();
}

std::string LoopbackServer::url() const {
    return fmt::format("http://127.0.0.1:{}", running_->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view suffix) const {
    const std::lock_guard lock(running_->mutex);
    std::vector<Request> matching = running_->requests;
    std::erase_if(matching, [suffix](const Request& request) { return !request.path.ends_with(suffix); });
    return matching;
}

std::map<std::string, std::string> LoopbackServer::ParseForm(const std::string& text) {
    httplib::Params fields;
    httplib::detail::parse_query_text(text, fields);
    // The map keeps the first value of a repeated field.
    return {fields.begin(), fields.end()};
}

void AwaitNetwork(Game& game, const std::function<bool()>& done, double seconds) {
    const auto doneAfterRequests = [&done] {
        FinishRequests();
        return done();
    };
    if (!game.WaitUntil(doneAfterRequests, seconds)) Fail("what was awaited from the network did not happen");
}

void AwaitQuietNetwork(Game& game) {
    constexpr int kQuietFrames = 5;
    // A frame may start a new request, so one idle check is not enough: any request sets the count
    // back to 0, and five idle checks in a row end the loop.
    for (int quiet = 0; quiet < kQuietFrames; game.Step()) quiet = FinishRequests() ? 0 : quiet + 1;
}

}  // namespace quintaro
