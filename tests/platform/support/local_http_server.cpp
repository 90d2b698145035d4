/*
 * Answers HTTP GET requests on the loopback address with scripted replies, from a background
 * thread, so a test can run a real client against known behaviour. The constructor binds a port
 * and starts the listening thread; from then on requests reach Answer, which counts the request,
 * copies its reply under the mutex and plays it with the lock released. The mutex guards the
 * routes and the request counts, which the test thread and the handlers share. Shutdown relies on
 * one flag and one condition variable, which end waiting handlers before the listening thread is
 * joined.
 */
#include "platform/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace korvallo::testsupport {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kEndlessChunk = 16 * 1024;

std::string Trim(std::string_view text) {
    // Only spaces are removed. " audio/mpeg" has first 1 and last 10, so ten characters are kept;
    // text of spaces alone finds no first character and gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    // One request per connection, so stopping never waits for an idle kept-alive one.
    server_.set_keep_alive_max_count(1);
    // One pattern takes every path, so a path without a route is counted too before it gets its
    // 404.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    });
    port_ = server_.bind_to_any_port(kHost);
    if (port_ > 0) {
        // The socket already listens; connections wait in its queue until this thread
        // starts accepting them.
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not begun its loop does nothing, and the loop would
        // then run on and the destructor wait for it for ever: begin only once it runs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

LocalHttpServer::~LocalHttpServer() {
    {
        // The flag changes under the mutex so that a handler between testing it and going to sleep
        // cannot miss the notification. The wake-up must come before the join, since a hanging
        // handler would otherwise keep the server's threads from finishing.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_.stop();
    if (listener_.joinable()) {
        listener_.join();
    }
}

void LocalHttpServer::Route(std::string path, CannedReply reply) {
    Script(std::move(path), {std::move(reply)});
}

void LocalHttpServer::Script(std::string path, std::vector<CannedReply> replies) {
    const std::lock_guard lock(mutex_);
    // Replaces the replies but keeps the request count. After two requests of a path, a new script
    // of three replies starts at its third.
    routes_[std::move(path)] = std::move(replies);
}

std::string LocalHttpServer::Url(std::string_view path) const {
    // The path is appended as given, so it must bring its own leading slash.
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + std::string(path);
}

int LocalHttpServer::Requests(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

std::string LocalHttpServer::ClosedUrl(std::string_view path) {
    // A port the system just handed out and that is closed again: free, and nobody
    // listens on it.
    int port = 0;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays zero here, which asks the system to pick one; getsockname then tells
        // which it was.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(fd);
    }
    return "http://" + std::string(kHost) + ":" + std::to_string(port) + std::string(path);
}

bool LocalHttpServer::Sleep(double seconds) {
    std::unique_lock lock(mutex_);
    if (seconds < 0.0) {
        stopped_.wait(lock, [this] { return stopping_.load(); });
        return false;
    }
    // wait_for returns the predicate's value, so the negation is true only when the whole delay
    // passed without a stop. The mutex is released while waiting, so other requests are still
    // answered.
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds),
                              [this] { return stopping_.load(); });
}

void LocalHttpServer::Answer(const httplib::Request& request, httplib::Response& response) {
    CannedReply reply;
    {
        const std::lock_guard lock(mutex_);
        // The index is the count before this request. With two replies the third request has index
        // 2, which is limited to 1 and repeats the last. The empty check above keeps size() - 1
        // from wrapping round.
        const int index = requests_[request.path]++;
        const auto it = routes_.find(request.path);
        if (it == routes_.end() || it->second.empty()) {
            reply.status = 404;
            reply.body = "no route";
        } else {
            const auto& replies = it->second;
            reply = replies[std::min(static_cast<size_t>(index), replies.size() - 1)];
        }
    }
    if (reply.hang) {
        Sleep(-1.0);
        response.status = 500;
        return;
    }
    if (reply.delaySeconds > 0.0 && !Sleep(reply.delaySeconds)) {
        response.status = 500;
        return;
    }
    response.status = reply.status;
    // A "Content-Type" among the headers names the body's type (a station's audio/mpeg).
    std::string type;
    for (const std::string& header : reply.headers) {
        // Splitting at the first colon lets a value contain colons itself; a line without one is
        // skipped.
        const size_t colon = header.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string name = Trim(header.substr(0, colon));
        const std::string value = Trim(header.substr(colon + 1));
        if (name == "Content-Type") {
            type = value;
        } else {
            response.set_header(name, value);
        }
    }
    auto typeOr = [&type](const char* fallback) {
        return type.empty() ? std::string(fallback) : type;
    };
    if (reply.endless) {
        const std::string piece = reply.body.empty() ? std::string(kEndlessChunk, 'x') : reply.body;
        // Counted here and given back in the release callback, which the library runs when it is
        // finished with the response. The piece is captured by value because the reply is gone
        // once this function returns.
        ++openStreams_;
        response.set_content_provider(
            typeOr("application/octet-stream"),
            [this, piece](size_t, httplib::DataSink& sink) {
                // Returning false ends the stream, either because the server stops or because the
                // write to the client failed.
                return !stopping_ && sink.write(piece.data(), piece.size());
            },
            [this](bool) { --openStreams_; });
    } else if (!reply.sendLength) {
        const std::string body = reply.body;
        response.set_content_provider(typeOr("text/plain"),
                                      [body](size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          sink.done();
                                          return true;
                                      });
    } else {
        response.set_content(reply.body, typeOr("text/plain"));
    }
}

}  // namespace korvallo::testsupport
