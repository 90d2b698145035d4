#pragma once
// Plain HTTP GET for the frame loop: transfers advance in Poll() and never block a frame.
// Besides whole replies it reads endless ones (a radio station) as a stream of chunks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

class Reachability;

struct HttpResponse {
    bool ok = false;    // the transfer finished with a 2xx status
    long status = 0;    // the HTTP status, 0 when no reply arrived
    std::string body;   // the whole reply body (also of a 404); empty when the transfer failed
    std::string error;  // why ok is false: "offline", "timed out", "HTTP 404", ...
};

// What a stream hears, always from Poll(): `onStart` once the reply is a 2xx with its
// content type, then `onData` for every chunk, then `onEnd` once (never after CloseStream).
// A reply that is not a 2xx ends at once with "HTTP <status>" and delivers no data.
struct HttpStreamEvents {
    std::function<void(const std::string& contentType)> onStart;
    std::function<void(std::string_view bytes)> onData;
    std::function<void(HttpResponse)> onEnd;
};

struct HttpStreamLimits {
    double connectSeconds = 10.0;  // until the reply's headers have arrived
    int stallSeconds = 10;         // no byte at all for this long (a held stream never stalls)
    size_t maxHeaderBytes = 16 * 1024;
};

using HttpStreamId = std::uint64_t;

class HttpClient {
  public:
    using Callback = std::function<void(HttpResponse)>;

    static constexpr size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    // `reachability` may be null (always online); it must outlive the client.
    explicit HttpClient(const Reachability* reachability);
    // Cancels every transfer; no callback runs after this.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The callback runs from a later Poll(), never from inside Get, also for refusals.
    // A time-out that is not a positive number means the default.
    void Get(std::string url, Callback callback, double timeoutSeconds = kDefaultTimeoutSeconds);

    // Once per frame: moves transfers on without waiting and runs the callbacks of the
    // finished ones on this thread. Callbacks may start new requests or destroy the client.
    void Poll();

    // An endless GET read chunk by chunk; 0 when refused at once (its `onEnd` still runs
    // from a later Poll, as for Get).
    HttpStreamId OpenStream(std::string url, HttpStreamEvents events, HttpStreamLimits limits = {});
    // A held stream reads nothing more until it is let go (the reader is full); the socket
    // stays open.
    void HoldStream(HttpStreamId id, bool hold);
    // Ends the stream and closes its socket now; none of its callbacks runs after this.
    void CloseStream(HttpStreamId id);
    bool StreamOpen(HttpStreamId id) const;

    // Requests and streams whose final callback has not run yet.
    size_t PendingCount() const;
    // Whether anything runs or waits for its answer; asked every frame, so it costs a glance.
    bool HasPending() const { return !transfers_.empty() || !refusals_.empty(); }

  private:
    struct Transfer;
    struct Refusal {
        Callback callback;
        HttpResponse response;
    };

    void Refuse(Callback callback, std::string error);
    void CancelAll(std::string_view error, std::vector<Refusal>& out);
    // Sets up a transfer shared by Get and OpenStream; null when curl refuses it.
    std::unique_ptr<Transfer> StartTransfer(const std::string& url, Callback& callback);
    Transfer* FindStream(HttpStreamId id) const;
    HttpResponse Finish(Transfer& transfer, int code);
    // Hands streams their headers and chunks; false when a callback destroyed the client.
    bool DeliverStreams();

    const Reachability* reachability_;
    void* multi_ = nullptr;  // CURLM*, kept opaque so callers need no curl headers
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Refusal> refusals_;
    HttpStreamId nextStream_ = 1;
    // Lets Poll notice that a callback destroyed the client and stop touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvallo
