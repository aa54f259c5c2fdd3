// A server on a loopback port that keeps each connection for the next
// request, as most web servers and gateways do, and drops the connection
// that brings one chosen page right after reading it: the page did its work
// and its answer was lost on the way back. Every other request is answered
// with a code the session can take as its process code.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "loopback_listener.h"

namespace brinsolate::test {

class KeepAliveServer {
public:
    explicit KeepAliveServer(std::string droppedPage);
    ~KeepAliveServer();
    KeepAliveServer(const KeepAliveServer&) = delete;
    KeepAliveServer& operator=(const KeepAliveServer&) = delete;

    int Port() const { return listener_.Port(); }
    // How many times the dropped page came, on any connection.
    int DroppedPageCame() const { return droppedPageCame_; }

private:
    void Serve();
    // Answers the requests of one connection until it closes or brings the dropped page.
    void Converse(SOCKET connection);

    std::string droppedPage_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::atomic<int> droppedPageCame_{0};
    std::thread thread_;
};

}  // namespace brinsolate::test
