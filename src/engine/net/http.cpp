#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace quintaro {
namespace {

constexpr long kMostRedirects = 5;

/// Nothing of the library is started until the first call is made.
CURLM* transfers = nullptr;
int pendingCalls = 0;

}  // namespace

struct HttpCall::Transfer {
    Transfer(HttpCall& call, HttpRequest sent) : request(std::move(sent)) {
        if (!transfers) transfers = curl_multi_init();
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.post ? "http,https" : "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.post ? 0L : 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Aborting must not wait for a slow name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &call);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        if (request.post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(transfers, easy);
        ++pendingCalls;
    }

    ~Transfer() {
        curl_multi_remove_handle(transfers, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        --pendingCalls;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        HttpCall& call = *static_cast<HttpCall*>(target);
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
    curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<float>(body_.size()) / length : 0;
}

void HttpCall::Finish(std::string error) {
    constexpr int kFirstErrorStatus = 400;
    long status = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    error_ = error.empty() && status_ >= kFirstErrorStatus ? fmt::format("HTTP status {}", status_) : std::move(error);
    done_ = true;
    transfer_.reset();
}

void HttpCall::PollAll() {
    if (!AnyPending()) return;
    int count = 0;
    curl_multi_perform(transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers, &count)) {
        HttpCall* call = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
        const CURLcode result = message->data.result;
        call->Finish(result == CURLE_OK            ? ""
                     : result == CURLE_WRITE_ERROR ? "the reply is too long"
                                                   : curl_easy_strerror(result));
    }
}

bool HttpCall::AnyPending() {
    return pendingCalls > 0;
}

}  // namespace quintaro
