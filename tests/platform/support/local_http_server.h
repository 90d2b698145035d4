#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for client tests: canned replies by path, served
// from its own threads so the test thread can drive the client's frame loop.

#include <atomic>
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
};

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Listening() const { return listenFd_ >= 0; }
    // Paths without a route get a 404 with the body "no route".
    void Route(std::string path, CannedReply reply);
    std::string Url(std::string_view path) const;
    int Port() const { return port_; }
    int Requests(const std::string& path) const;

  private:
    void AcceptLoop();
    void Serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, CannedReply> routes_;
    std::map<std::string, int> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace korvallo::testsupport
