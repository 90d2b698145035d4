/*
 * Fetches web replies a little at each Poll through curl's multi interface, as whole bodies or as
 * streams handed over in chunks. Get and OpenStream check the address and the network, then
 * StartTransfer prepares a curl handle that joins transfers_; a request that cannot start waits in
 * refusals_ instead. Poll drives curl, lets DeliverStreams pass on chunks, turns ended transfers
 * into responses with Finish and runs the callbacks last. A callback may destroy the client, so a
 * copy of alive_ is taken beforehand and tested before members are touched again.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/reachability.h"
#include "platform/shared_library.h"
#include "platform/web_address.h"

namespace korvallo {

namespace {

constexpr const char* kTooLarge = "response larger than 1 MiB";

// The network library, loaded at the first request instead of at every start: a run that
// fetches nothing (headless, simulations, most tests) never loads it and the two dozen
// libraries it brings, whose symbols the loader would otherwise bind before main.
struct CurlLibrary {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_pause) easy_pause = nullptr;
};

#if defined(__APPLE__)
constexpr auto kCurlFiles = {"libcurl.4.dylib", "libcurl.dylib"};
#else
constexpr auto kCurlFiles = {"libcurl.so.4", "libcurl.so"};
#endif

// The library once loaded and set up; nullptr (and why, if asked) when it cannot be.
const CurlLibrary* Curl(std::string* why = nullptr) {
    // A function-local static, so loading is tried once per process and a failure is remembered
    // like a success; later requests get the same answer without another try.
    static const LibraryFunctions<CurlLibrary> loaded = LoadFunctions<CurlLibrary>(
        SharedLibrary("the network library", kCurlFiles),
        [](SharedLibrary& library, CurlLibrary& lib) {
            // The chain stops at the first function that is missing, so global_init is called only
            // when the whole table is filled.
            return library.Take("curl_global_init", lib.global_init) &&
                   library.Take("curl_multi_init", lib.multi_init) &&
                   library.Take("curl_multi_cleanup", lib.multi_cleanup) &&
                   library.Take("curl_multi_add_handle", lib.multi_add_handle) &&
                   library.Take("curl_multi_remove_handle", lib.multi_remove_handle) &&
                   library.Take("curl_multi_perform", lib.multi_perform) &&
                   library.Take("curl_multi_info_read", lib.multi_info_read) &&
                   library.Take("curl_easy_init", lib.easy_init) &&
                   library.Take("curl_easy_cleanup", lib.easy_cleanup) &&
                   library.Take("curl_easy_setopt", lib.easy_setopt) &&
                   library.Take("curl_easy_getinfo", lib.easy_getinfo) &&
                   library.Take("curl_easy_strerror", lib.easy_strerror) &&
                   library.Take("curl_easy_pause", lib.easy_pause) &&
                   // Library-wide set-up that curl asks for once per process; it holds no
                   // game state.
                   lib.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        });
    return loaded.Get(why);
}

// Everything that holds a transfer or the multi handle runs with the library loaded.
const CurlLibrary& Lib() {
    // Dereferences without a check, so it must not be called before Curl() has succeeded.
    // StartTransfer makes that test, and both multi_ and the entries of transfers_ come into being
    // after it.
    return *Curl();
}

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

}  // namespace

// One request, from Get when streamId is 0 and from OpenStream otherwise. It lives on the heap
// because curl keeps its address for Write, Header and the error text; it must stay in place until
// its easy handle is cleaned up.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    Callback callback;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Streams only: chunks wait in `body` for the next delivery.
    HttpStreamId streamId = 0;
    HttpStreamEvents events;
    size_t maxHeaderBytes = 0;
    size_t headerBytes = 0;
    bool headerTooLarge = false;
    bool started = false;  // onStart ran (or the reply was refused)
    bool held = false;
    bool paused = false;  // curl keeps the chunk it was offered until it is let go
    bool done = false;
    int doneCode = CURLE_OK;

    // Chunks beyond this wait inside curl, so a fast sender never grows our memory.
    static constexpr size_t kMaxWaitingStreamBytes = 64 * 1024;

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (self->streamId != 0) {
            // The limit is tested before the chunk is added, so `body` may pass it by one chunk:
            // with 65535 bytes waiting a chunk of 16384 is still taken, making 81919, and the next
            // one pauses the stream.
            if (self->held || self->body.size() >= kMaxWaitingStreamBytes) {
                self->paused = true;
                return CURL_WRITEFUNC_PAUSE;
            }
            self->body.append(data, bytes);
            return bytes;
        }
        // A body of exactly kMaxBodyBytes still fits; the first byte beyond it ends the transfer.
        if (self->body.size() + bytes > kMaxBodyBytes) {
            // Returning short makes curl abort the transfer with a write error.
            self->tooLarge = true;
            return 0;
        }
        self->body.append(data, bytes);
        return bytes;
    }

    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        (void)data;
        // curl calls this for each header line, those of redirect replies included, and the count
        // is not reset between them. The limit thus covers the whole chain; a limit of 0, as Get
        // leaves it, means none.
        self->headerBytes += bytes;
        if (self->maxHeaderBytes != 0 && self->headerBytes > self->maxHeaderBytes) {
            self->headerTooLarge = true;
            return 0;
        }
        return bytes;
    }
};

HttpClient::HttpClient(const Reachability* reachability) : reachability_(reachability) {}

HttpClient::~HttpClient() {
    *alive_ = false;
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last,
    // as curl requires. Callbacks still waiting are dropped unheard. A client that made no
    // transfer does not touch the library here, so destroying it does not load curl.
    for (auto& transfer : transfers_) {
        Lib().multi_remove_handle(Multi(multi_), transfer->easy);
        Lib().easy_cleanup(transfer->easy);
    }
    if (multi_ != nullptr) {
        Lib().multi_cleanup(Multi(multi_));
    }
}

size_t HttpClient::PendingCount() const {
    return transfers_.size() + refusals_.size();
}

void HttpClient::Refuse(Callback callback, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    // The answer is queued for the next Poll, so a caller is not called back from inside its own
    // Get or OpenStream.
    refusals_.push_back({std::move(callback), std::move(response)});
}

std::unique_ptr<HttpClient::Transfer> HttpClient::StartTransfer(const std::string& url,
                                                                Callback& callback) {
    std::string why;
    // On failure the callback has already been moved into a refusal and the result is null, so
    // callers just return. This test comes first because everything below goes through Lib().
    if (Curl(&why) == nullptr) {
        Refuse(std::move(callback), why);
        return nullptr;
    }
    if (multi_ == nullptr) {
        // One multi handle serves all transfers and is kept until the client is destroyed.
        multi_ = Lib().multi_init();
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = Lib().easy_init();
    if (multi_ == nullptr || transfer->easy == nullptr) {
        if (transfer->easy != nullptr) {
            Lib().easy_cleanup(transfer->easy);
        }
        Refuse(std::move(callback), "could not start the request");
        return nullptr;
    }
    transfer->callback = std::move(callback);
    CURL* easy = transfer->easy;
    // curl copies the address, so `url` need not outlive this call.
    Lib().easy_setopt(easy, CURLOPT_URL, url.c_str());
    Lib().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    Lib().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Lib().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Lib().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A redirect must not turn a web request into a local file read or another protocol.
#if LIBCURL_VERSION_NUM >= 0x075500
    Lib().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Lib().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    Lib().easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    Lib().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS,
                      static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    Lib().easy_setopt(easy, CURLOPT_USERAGENT, "Korvallo");
    Lib().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    Lib().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    Lib().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
    Lib().easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // Finish reads this text after the transfer has failed, so the buffer belongs to the transfer
    // and not to this function.
    Lib().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    return transfer;
}

namespace {

long Milliseconds(double seconds) {
    // Rounding up keeps a tiny limit from becoming 0: 0.0004 s is 0.4 ms and gives 1. The upper
    // end is one hour, 3600000 ms.
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 3600.0 * 1000.0));
}

}  // namespace

void HttpClient::Get(std::string url, Callback callback, double timeoutSeconds) {
    if (!IsWebAddress(url)) {
        Refuse(std::move(callback), "unsupported address");
        return;
    }
    if (reachability_ != nullptr && !reachability_->IsReachable()) {
        Refuse(std::move(callback), "offline");
        return;
    }
    // Written as a negated comparison so that NaN also falls back to the default.
    if (!(timeoutSeconds > 0.0)) {
        timeoutSeconds = kDefaultTimeoutSeconds;  // curl reads 0 as "wait for ever"
    }
    const long timeoutMs = Milliseconds(timeoutSeconds);
    std::unique_ptr<Transfer> transfer = StartTransfer(url, callback);
    if (!transfer) {
        return;
    }
    CURL* easy = transfer->easy;
    Lib().easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    Lib().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This turns away a reply whose announced length is too large before its body is read; Write
    // catches those that announce none or grow when decoded.
    Lib().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    Lib().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (Lib().multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        // The handle did not join the multi handle, so it is cleaned up directly; the transfer
        // itself is freed on return.
        Lib().easy_cleanup(easy);
        Refuse(std::move(transfer->callback), "could not start the request");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

HttpStreamId HttpClient::OpenStream(std::string url, HttpStreamEvents events,
                                    HttpStreamLimits limits) {
    // onEnd becomes the transfer's ordinary callback, so refusals, cancellation and the end of a
    // stream all reach it through Poll. It is taken out before `events` is moved into the
    // transfer.
    Callback onEnd = std::move(events.onEnd);
    if (!IsWebAddress(url)) {
        Refuse(std::move(onEnd), "unsupported address");
        return 0;
    }
    if (reachability_ != nullptr && !reachability_->IsReachable()) {
        Refuse(std::move(onEnd), "offline");
        return 0;
    }
    std::unique_ptr<Transfer> transfer = StartTransfer(url, onEnd);
    if (!transfer) {
        return 0;
    }
    transfer->streamId = nextStream_++;
    transfer->events = std::move(events);
    // The floor of 256 also keeps out 0, which Header would take as no limit.
    transfer->maxHeaderBytes = std::max<size_t>(limits.maxHeaderBytes, 256);
    CURL* easy = transfer->easy;
    const double connect = limits.connectSeconds > 0.0 ? limits.connectSeconds : 10.0;
    Lib().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connect));
    // No overall limit: a station plays for as long as it is listened to. A silent one is
    // noticed by its speed, which curl does not check while the stream is held.
    Lib().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than one byte a second for this long ends the transfer with curl's timeout code, which
    // Finish reports as "timed out". The lower bound of 1 matters because 0 would switch the check
    // off.
    Lib().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                      static_cast<long>(std::clamp(limits.stallSeconds, 1, 3600)));
    if (Lib().multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        Lib().easy_cleanup(easy);
        Refuse(std::move(transfer->callback), "could not start the request");
        return 0;
    }
    const HttpStreamId id = transfer->streamId;
    transfers_.push_back(std::move(transfer));
    return id;
}

HttpClient::Transfer* HttpClient::FindStream(HttpStreamId id) const {
    // Transfers made by Get carry the id 0, so without this test an id of 0 would find one of
    // them.
    if (id == 0) {
        return nullptr;
    }
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [id](const auto& t) { return t->streamId == id; });
    return it == transfers_.end() ? nullptr : it->get();
}

bool HttpClient::StreamOpen(HttpStreamId id) const {
    return FindStream(id) != nullptr;
}

void HttpClient::HoldStream(HttpStreamId id, bool hold) {
    if (Transfer* transfer = FindStream(id)) {
        // Only the flag changes here. Chunks already in `body` are still delivered, Write pauses
        // curl at the next one, and after a release DeliverStreams sets it going again.
        transfer->held = hold;
    }
}

void HttpClient::CloseStream(HttpStreamId id) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [id](const auto& t) { return id != 0 && t->streamId == id; });
    if (it == transfers_.end()) {
        return;
    }
    // The callbacks go with the transfer, so a stream closed by its owner does not hear onEnd.
    Lib().multi_remove_handle(Multi(multi_), (*it)->easy);
    Lib().easy_cleanup((*it)->easy);
    transfers_.erase(it);
}

void HttpClient::CancelAll(std::string_view error, std::vector<Refusal>& out) {
    for (auto& transfer : transfers_) {
        Lib().multi_remove_handle(Multi(multi_), transfer->easy);
        Lib().easy_cleanup(transfer->easy);
        HttpResponse response;
        response.error = std::string(error);
        // Answers are put into `out` rather than called here, so no callback can change transfers_
        // during the loop. Stream chunks not yet delivered are lost.
        out.push_back({std::move(transfer->callback), std::move(response)});
    }
    transfers_.clear();
}

HttpResponse HttpClient::Finish(Transfer& transfer, int result) {
    const auto code = static_cast<CURLcode>(result);
    HttpResponse response;
    Lib().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        if (transfer.streamId != 0) {
            // A stream has no last chunk: a station that ends its reply has stopped sending.
            const bool success = response.status >= 200 && response.status < 300;
            response.error =
                success ? "the stream ended" : "HTTP " + std::to_string(response.status);
            return response;
        }
        // Only a complete reply carries its body, so a cut-off one is never mistaken
        // for the whole.
        response.body = std::move(transfer.body);
        // A 404 page gives ok = false and the error "HTTP 404" but keeps its body.
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) {
            response.error = "HTTP " + std::to_string(response.status);
        }
    } else if (transfer.headerTooLarge) {
        // The two size flags are looked at before the general cases because a callback that
        // returns short shows up in curl as a mere write error.
        response.error = "reply headers too large";
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = kTooLarge;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "timed out";
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        response.error = "unsupported address";
    } else {
        // curl does not fill the buffer for every failure; its general text for the code stands in
        // then.
        response.error = transfer.errorText[0] != '\0' ? std::string(transfer.errorText)
                                                       : Lib().easy_strerror(code);
    }
    return response;
}

bool HttpClient::DeliverStreams() {
    // Callbacks may open or close streams and so change transfers_. The ids are collected first
    // and looked up again one by one; a stream opened meanwhile waits for the next Poll.
    std::vector<HttpStreamId> ids;
    for (const auto& transfer : transfers_) {
        if (transfer->streamId != 0) {
            ids.push_back(transfer->streamId);
        }
    }
    const std::shared_ptr<bool> alive = alive_;
    for (const HttpStreamId id : ids) {
        Transfer* transfer = FindStream(id);
        if (transfer == nullptr) {
            continue;  // closed by an earlier callback
        }
        if (!transfer->started && (!transfer->body.empty() || transfer->done)) {
            transfer->started = true;
            long status = 0;
            Lib().easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            // A status of 0 means no reply arrived, so that case is left to the transfer's own
            // error code.
            if (status != 0 && (status < 200 || status >= 300)) {
                // An error page is not the station: end it here, without its body.
                transfer->body.clear();
                transfer->done = true;
                // The OK code leads Finish to its status branch, so onEnd hears "HTTP 404" and not
                // a curl error.
                transfer->doneCode = CURLE_OK;
                continue;
            }
            // A stream that ended without sending a byte skips onStart and hears just its end.
            if (!transfer->done || !transfer->body.empty()) {
                const char* type = nullptr;
                Lib().easy_getinfo(transfer->easy, CURLINFO_CONTENT_TYPE, &type);
                if (transfer->events.onStart) {
                    // The type's text belongs to curl and goes with the handle, so the callback is
                    // given a string of its own.
                    transfer->events.onStart(type != nullptr ? std::string(type) : std::string());
                }
                if (!*alive) {
                    return false;
                }
                transfer = FindStream(id);
                if (transfer == nullptr) {
                    continue;
                }
            }
        }
        if (!transfer->body.empty()) {
            std::string chunk;
            // Taking the bytes out first keeps the chunk valid if onData closes the stream, and
            // leaves `body` empty for what curl hands over next.
            chunk.swap(transfer->body);
            if (transfer->events.onData) {
                transfer->events.onData(chunk);
            }
            if (!*alive) {
                return false;
            }
            transfer = FindStream(id);
            if (transfer == nullptr) {
                continue;
            }
        }
        // The flag is cleared before curl is let go because Write may run inside that call and set
        // it again.
        if (transfer->paused && !transfer->held && !transfer->done) {
            // Letting go may hand over the kept chunk at once; Write only queues it.
            transfer->paused = false;
            Lib().easy_pause(transfer->easy, CURLPAUSE_CONT);
        }
    }
    return true;
}

void HttpClient::Poll() {
    if (refusals_.empty() && transfers_.empty()) {
        return;  // nothing asked for: most frames
    }
    std::vector<Refusal> finished;
    // Requests refused while the callbacks below run land in the emptied list and are answered at
    // the next Poll, so a callback that retries at once cannot loop here.
    finished.swap(refusals_);

    if (reachability_ != nullptr && !reachability_->IsReachable()) {
        // Losing the network ends transfers in flight, as it would on a phone.
        CancelAll("offline", finished);
    } else if (!transfers_.empty()) {
        int running = 0;
        // Does what can be done now without waiting for the network; Write and Header run inside
        // this call, on the caller's thread.
        Lib().multi_perform(Multi(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = Lib().multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The result is copied into the transfer because curl's message does not survive
            // removal of the handle, which happens further down.
            CURL* easy = message->easy_handle;
            const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                         [easy](const auto& t) { return t->easy == easy; });
            if (it != transfers_.end()) {
                (*it)->done = true;
                (*it)->doneCode = message->data.result;
            }
        }
        // Streams hear their chunks before their end, so a reply cut off mid-way still
        // delivers what arrived.
        if (!DeliverStreams()) {
            // The client is gone, so no member may be touched; the answers in `finished` are
            // dropped with it.
            return;
        }
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            Transfer& transfer = **it;
            if (!transfer.done) {
                ++it;
                continue;
            }
            // Finish asks curl for the status, so it has to run before the handle is cleaned up.
            finished.push_back({std::move(transfer.callback), Finish(transfer, transfer.doneCode)});
            Lib().multi_remove_handle(Multi(multi_), transfer.easy);
            Lib().easy_cleanup(transfer.easy);
            it = transfers_.erase(it);
        }
    }

    const std::shared_ptr<bool> alive = alive_;
    // By now ended transfers have left transfers_ and `finished` is local, so a callback may start
    // requests, close streams or destroy the client without upsetting this loop.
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
