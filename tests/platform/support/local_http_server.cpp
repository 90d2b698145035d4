#include "platform/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace korvallo::testsupport {

namespace {

constexpr int kPollMs = 20;

const char* ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Writes everything unless the peer goes away, which a client aborting a reply does.
void SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        data.remove_prefix(static_cast<size_t>(sent));
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return;
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    if (acceptor_.joinable()) {
        acceptor_.join();
    }
    // The acceptor has stopped, so no connection thread is added any more.
    for (auto& connection : connections_) {
        connection.join();
    }
    if (listenFd_ >= 0) {
        ::close(listenFd_);
    }
}

void LocalHttpServer::Route(std::string path, CannedReply reply) {
    const std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(reply);
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LocalHttpServer::Requests(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

void LocalHttpServer::AcceptLoop() {
    while (!stopping_) {
        pollfd waiting{listenFd_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        const std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LocalHttpServer::Serve(int fd) {
    std::string request;
    char buffer[4096];
    while (!stopping_ && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        request.append(buffer, static_cast<size_t>(got));
    }

    // "GET /path HTTP/1.1"
    const size_t pathStart = request.find(' ');
    const size_t pathEnd =
        pathStart == std::string::npos ? std::string::npos : request.find(' ', pathStart + 1);
    const std::string path = pathEnd == std::string::npos
                                 ? std::string()
                                 : request.substr(pathStart + 1, pathEnd - pathStart - 1);
    CannedReply reply;
    {
        const std::lock_guard lock(mutex_);
        ++requests_[path];
        const auto it = routes_.find(path);
        if (it != routes_.end()) {
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "no route";
        }
    }

    if (reply.hang) {
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
    } else if (!stopping_) {
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                           ReasonPhrase(reply.status) + "\r\nConnection: close\r\n";
        if (reply.sendLength) {
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        }
        for (const auto& header : reply.headers) {
            head += header + "\r\n";
        }
        head += "\r\n";
        SendAll(fd, head);
        SendAll(fd, reply.body);
        ::shutdown(fd, SHUT_WR);
    }
    ::close(fd);
}

}  // namespace korvallo::testsupport
