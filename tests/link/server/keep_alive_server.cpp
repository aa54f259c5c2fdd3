/*
 * Runs a small HTTP server on a loopback port in a background thread, which the constructor starts
 * only when the listener got a port. Serve waits in 20 ms slices so it sees the destructor's stop
 * flag. It takes one connection at a time and hands it to Converse. Converse reads whole requests
 * through ReadRequest, keeping the bytes of a following request in its pending buffer, and answers
 * each with an eight-byte body. When the dropped page comes, it closes the connection without an
 * answer.
 */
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
            // The header name is looked for case-insensitively. 15 is the length of
            // "content-length:", and stoul skips the blank after it, so "Content-Length: 8\r\n"
            // gives 8.
            const size_t length = lower.find("content-length:");
            const size_t bodySize = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
            // Returns only once the whole body is in. Bytes past it, the start of the next
            // request, stay in pending for the next call.
            if (pending.size() >= head.size() + bodySize) {
                std::string request = pending.substr(0, head.size() + bodySize);
                pending.erase(0, request.size());
                return request;
            }
        }
        char buffer[4096];
        const int got = ::recv(connection, buffer, sizeof buffer, 0);
        // A closed or failed connection gives an empty request, which Converse takes as the end.
        if (got <= 0) return {};
        pending.append(buffer, size_t(got));
    }
}

bool KeepsAlive(const std::string& request) {
    std::string lower = request.substr(0, request.find("\r\n\r\n"));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An explicit close wins. Otherwise a keep-alive header or an HTTP/1.1 request line keeps the
    // connection.
    if (lower.find("connection: close") != std::string::npos) return false;
    return lower.find("keep-alive") != std::string::npos || lower.find(" http/1.1\r\n") != std::string::npos;
}

}  // namespace

KeepAliveServer::KeepAliveServer(std::string droppedPage) : droppedPage_(std::move(droppedPage)) {
    if (listener_.Port() != 0) thread_ = std::thread([this] { Serve(); });
}

KeepAliveServer::~KeepAliveServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void KeepAliveServer::Serve() {
    constexpr long kWaitMicroseconds = 20000;  // how often the server looks whether it must stop
    while (!stop_) {
        if (!listener_.Called(kWaitMicroseconds)) continue;
        const SOCKET connection = ::accept(listener_.Socket(), nullptr, nullptr);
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
        // The path is the request line's second word: "GET /a.php HTTP/1.1" gives "/a.php".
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
