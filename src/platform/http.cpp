#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/reachability.h"
#include "platform/web_address.h"

namespace korvallo {

namespace {

constexpr const char* kTooLarge = "response larger than 1 MiB";

void InitCurlOnce() {
    // Library-wide set-up that curl asks for once per process; it holds no game state.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    Callback callback;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (self->body.size() + bytes > kMaxBodyBytes) {
            // Returning short makes curl abort the transfer with a write error.
            self->tooLarge = true;
            return 0;
        }
        self->body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(const Reachability* reachability) : reachability_(reachability) {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    *alive_ = false;
    for (auto& transfer : transfers_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    if (multi_ != nullptr) {
        curl_multi_cleanup(Multi(multi_));
    }
}

size_t HttpClient::PendingCount() const {
    return transfers_.size() + refusals_.size();
}

void HttpClient::Refuse(Callback callback, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    refusals_.push_back({std::move(callback), std::move(response)});
}

void HttpClient::Get(std::string url, Callback callback, double timeoutSeconds) {
    if (!IsWebAddress(url)) {
        Refuse(std::move(callback), "unsupported address");
        return;
    }
    if (reachability_ != nullptr && !reachability_->IsReachable()) {
        Refuse(std::move(callback), "offline");
        return;
    }
    if (!(timeoutSeconds > 0.0)) {
        timeoutSeconds = kDefaultTimeoutSeconds;  // curl reads 0 as "wait for ever"
    }
    const long timeoutMs =
        static_cast<long>(std::clamp(std::ceil(timeoutSeconds * 1000.0), 1.0, 3600.0 * 1000.0));

    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (multi_ == nullptr || transfer->easy == nullptr) {
        if (transfer->easy != nullptr) {
            curl_easy_cleanup(transfer->easy);
        }
        Refuse(std::move(callback), "could not start the request");
        return;
    }
    transfer->callback = std::move(callback);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A redirect must not turn a web request into a local file read or another protocol.
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS,
                     static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Korvallo");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Refuse(std::move(transfer->callback), "could not start the request");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void HttpClient::CancelAll(std::string_view error, std::vector<Refusal>& out) {
    for (auto& transfer : transfers_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        HttpResponse response;
        response.error = std::string(error);
        out.push_back({std::move(transfer->callback), std::move(response)});
    }
    transfers_.clear();
}

void HttpClient::Poll() {
    std::vector<Refusal> finished;
    finished.swap(refusals_);

    if (reachability_ != nullptr && !reachability_->IsReachable()) {
        // Losing the network ends transfers in flight, as it would on a phone.
        CancelAll("offline", finished);
    } else if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                         [easy](const auto& t) { return t->easy == easy; });
            if (it == transfers_.end()) {
                continue;
            }
            Transfer& transfer = **it;
            HttpResponse response;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (code == CURLE_OK) {
                // Only a complete reply carries its body, so a cut-off one is never mistaken
                // for the whole.
                response.body = std::move(transfer.body);
                response.ok = response.status >= 200 && response.status < 300;
                if (!response.ok) {
                    response.error = "HTTP " + std::to_string(response.status);
                }
            } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                response.error = kTooLarge;
            } else if (code == CURLE_OPERATION_TIMEDOUT) {
                response.error = "timed out";
            } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
                response.error = "unsupported address";
            } else {
                response.error = transfer.errorText[0] != '\0' ? std::string(transfer.errorText)
                                                               : curl_easy_strerror(code);
            }
            finished.push_back({std::move(transfer.callback), std::move(response)});
            curl_multi_remove_handle(Multi(multi_), easy);
            curl_easy_cleanup(easy);
            transfers_.erase(it);
        }
    }

    const std::shared_ptr<bool> alive = alive_;
    for (auto& done : finished) {
        if (!*alive) {
            return;
        }
        if (done.callback) {
            done.callback(std::move(done.response));
        }
    }
}

}  // namespace korvallo
