#include "keep_alive_server.h"

#include <algorithm>
#include <cctype>

namespace brinsolate::test {
namespace {

// One request read whole: its head and the body its length gives; empty when the connection ended first.
std::string ReadRequest(SOCKET connection, std::string& pending) {
    while (true) {
        const size_t headEnd = pending.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            std::string head = pending.substr(0, headEnd + 4);
            std::string lower = head;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const size_t length = lower.find("content-length:");
            const size_t bodySize = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
            if (pending.size() >= head.size() + bodySize) {
                std::string request = pending.substr(0, head.size() + bodySize);
                pending.erase(0, request.size());
                return request;
            }
        }
        char buffer[4096];
        const int got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        pending.append(buffer, size_t(got));
    }
}

bool KeepsAlive(const std::string& request) {
    std::string lower = request.substr(0, request.find("\r\n\r\n"));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("connection: close") != std::string::npos) return false;
    return lower.find("keep-alive") != std::string::npos || lower.find(" http/1.1\r\n") != std::string::npos;
}

}  // namespace

KeepAliveServer::KeepAliveServer(std::string droppedPage) : droppedPage_(std::move(droppedPage)) {
    WSADATA data;
    started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    listener_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (listener_ == INVALID_SOCKET || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    port_ = ::ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

KeepAliveServer::~KeepAliveServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ != INVALID_SOCKET) ::closesocket(listener_);
    if (started_) ::WSACleanup();
}

void KeepAliveServer::Serve() {
    while (!stop_) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(listener_, &ready);
        timeval wait{0, 20000};
        if (::select(0, &ready, nullptr, nullptr, &wait) != 1) continue;
        const SOCKET connection = ::accept(listener_, nullptr, nullptr);
        if (connection == INVALID_SOCKET) continue;
        Converse(connection);
        ::closesocket(connection);
    }
}

void KeepAliveServer::Converse(SOCKET connection) {
    std::string pending;
    while (!stop_) {
        const std::string request = ReadRequest(connection, pending);
        if (request.empty()) return;
        const size_t pathStart = request.find(' ') + 1;
        const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        if (path == droppedPage_) {
            ++droppedPageCame_;
            return;  // done, and its answer lost: the connection closes unanswered
        }
        const bool keep = KeepsAlive(request);
        const std::string answer = std::string("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 8\r\n") +
                                   (keep ? "Connection: keep-alive\r\n" : "Connection: close\r\n") + "\r\nABCDEFGH";
        ::send(connection, answer.data(), int(answer.size()), 0);
        if (!keep) return;
    }
}

}  // namespace brinsolate::test
