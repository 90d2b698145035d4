#pragma once
// Plain HTTP GET for the frame loop: transfers advance in Poll() and never block a frame.

#include <cstddef>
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

    // Requests whose callback has not run yet.
    size_t PendingCount() const;

  private:
    struct Transfer;
    struct Refusal {
        Callback callback;
        HttpResponse response;
    };

    void Refuse(Callback callback, std::string error);
    void CancelAll(std::string_view error, std::vector<Refusal>& out);

    const Reachability* reachability_;
    void* multi_ = nullptr;  // CURLM*, kept opaque so callers need no curl headers
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Refusal> refusals_;
    // Lets Poll notice that a callback destroyed the client and stop touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvallo
