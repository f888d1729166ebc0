/*
 * Runs requests side by side on one libcurl multi handle, without blocking. Making an `HttpCall`
 * builds its `Transfer`, which sets up an easy handle and adds it to the shared set. `PollAll`
 * moves them all on; the library hands reply bytes to `Receive`, and a finished handle leads back
 * to its call, whose `Finish` keeps the outcome and drops the transfer. The shared handle and
 * count have no lock.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/loaded_library.h"

namespace quintaro {
namespace {

constexpr long kMostRedirects = 5;

/// The library and the many that it needs are loaded with the first call, since loading them makes the start slower.
class Curl {
    // Before the functions, which are looked up in it.
    LoadedLibrary library_{"libcurl.so.4"};

public:
    static const Curl& Get() {
        static const Curl curl;
        return curl;
    }

// `decltype` only names the function's type, so nothing is linked; the address is looked up when
// the object is made, `multi_init` as "curl_multi_init".
#define QUINTARO_CURL(name) decltype(&curl_##name) name = library_.Find<decltype(&curl_##name)>("curl_" #name)
    QUINTARO_CURL(multi_init);
    QUINTARO_CURL(multi_add_handle);
    QUINTARO_CURL(multi_remove_handle);
    QUINTARO_CURL(multi_perform);
    QUINTARO_CURL(multi_info_read);
    QUINTARO_CURL(easy_init);
    QUINTARO_CURL(easy_setopt);
    QUINTARO_CURL(easy_getinfo);
    QUINTARO_CURL(easy_strerror);
    QUINTARO_CURL(easy_cleanup);
    QUINTARO_CURL(slist_append);
    QUINTARO_CURL(slist_free_all);
#undef QUINTARO_CURL
};

/// Nothing of the library is started until the first call is made.
CURLM* transfers = nullptr;
int pendingCalls = 0;

}  // namespace

struct HttpCall::Transfer {
    Transfer(HttpCall& call, HttpRequest sent) : request(std::move(sent)) {
        const Curl& curl = Curl::Get();
        if (!transfers) transfers = curl.multi_init();
        easy = curl.easy_init();
        curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.post ? "http,https" : "http,https,file");
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // A redirected POST is not sent again: it ends with the redirect's status, such as 302,
        // which is below 400 and so no error.
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.post ? 0L : 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Aborting must not wait for a slow name look-up.
        curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl.easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl.easy_setopt(easy, CURLOPT_PRIVATE, &call);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, &call);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        if (request.post) {
            // The library does not copy the body, which is why the request lives in the transfer.
            // The size is given because a body may hold zero bytes.
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        headers = curl.slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // A name with a bare colon would remove the header; a semicolon sends it with an empty
            // value.
            headers = curl.slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl.multi_add_handle(transfers, easy);
        ++pendingCalls;
    }

    // Runs on finishing and on aborting alike. The handle leaves the shared set before it is
    // freed, and the header list goes after the handle that refers to it.
    ~Transfer() {
        Curl::Get().multi_remove_handle(transfers, easy);
        Curl::Get().easy_cleanup(easy);
        Curl::Get().slist_free_all(headers);
        --pendingCalls;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        HttpCall& call = *static_cast<HttpCall*>(target);
        // Taking fewer bytes than offered fails the transfer with a write error, which `PollAll`
        // reads as too long: with a limit of 10 and 8 held, 3 more are refused but 2 are taken.
        if (call.body_.size() + count > call.transfer_->request.maxReplyBytes) return 0;
        call.body_.append(bytes, count);
        return count;
    }

    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

HttpCall::HttpCall(HttpRequest request) : transfer_(std::make_unique<Transfer>(*this, std::move(request))) {}

HttpCall::~HttpCall() = default;

float HttpCall::progress() const {
    if (done_) return 1;
    curl_off_t length = 0;
    Curl::Get().easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<float>(body_.size()) / length : 0;
}

void HttpCall::Finish(std::string error) {
    constexpr int kFirstErrorStatus = 400;
    long status = 0;
    Curl::Get().easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    error_ = error.empty() && status_ >= kFirstErrorStatus ? fmt::format("HTTP status {}", status_) : std::move(error);
    done_ = true;
    transfer_.reset();
}

void HttpCall::PollAll() {
    // Before the first call `transfers` is null and the library not loaded; this keeps both so.
    if (!AnyPending()) return;
    int count = 0;
    Curl::Get().multi_perform(transfers, &count);
    while (const CURLMsg* message = Curl::Get().multi_info_read(transfers, &count)) {
        HttpCall* call = nullptr;
        Curl::Get().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
        // Copied out, since `Finish` frees the handle and the message does not outlive it.
        const CURLcode result = message->data.result;
        call->tooLong_ = result == CURLE_WRITE_ERROR;
        call->Finish(result == CURLE_OK            ? ""
                     : result == CURLE_WRITE_ERROR ? "the reply is too long"
                                                   : Curl::Get().easy_strerror(result));
    }
}

bool HttpCall::AnyPending() {
    return pendingCalls > 0;
}

}  // namespace quintaro
