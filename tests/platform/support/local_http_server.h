#pragma once
// The HTTP server of every test that needs one: cpp-httplib's server on 127.0.0.1 and a
// free port, answering each path with scripted replies (a status, a body, headers, a
// delay, a body without a length or one that never ends, or no answer at all), served
// from its own threads so the test thread can drive the client's frame loop.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace korvallo::testsupport {

struct CannedReply {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // extra "Name: value" lines
    // Without a length the body ends when the connection closes, so only the client's own
    // counting can stop an oversized one.
    bool sendLength = true;
    // Accept the request and never answer (until the server stops).
    bool hang = false;
    // Wait this long before answering.
    double delaySeconds = 0.0;
    // Send `body` (or "x" when empty) again and again until the client hangs up: a stream.
    bool endless = false;
};

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Listening() const { return port_ > 0; }
    // Every request of `path` gets `reply`. Paths without a route get a 404 "no route".
    void Route(std::string path, CannedReply reply);
    // The n-th request of `path` gets the n-th reply; the last one repeats.
    void Script(std::string path, std::vector<CannedReply> replies);
    std::string Url(std::string_view path) const;
    int Port() const { return port_; }
    int Requests(const std::string& path) const;
    // Endless replies still being sent: one ends once its client has hung up.
    int OpenStreams() const { return openStreams_; }

    // An address on 127.0.0.1 where nothing listens: connecting is refused.
    static std::string ClosedUrl(std::string_view path);

  private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    // False when the server stopped while waiting.
    bool Sleep(double seconds);

    httplib::Server server_;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> openStreams_{0};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, std::vector<CannedReply>> routes_;
    std::map<std::string, int> requests_;
    std::thread listener_;
};

}  // namespace korvallo::testsupport
