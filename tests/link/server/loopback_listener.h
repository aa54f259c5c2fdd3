// A socket that listens on a free loopback port, with Winsock started for it
// and ended after it: the tests' own servers (a silent one, one that keeps
// its connections alive) take their connections from it.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate::test {

class LoopbackListener {
public:
    LoopbackListener() {
        WSADATA data;
        started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
        socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
        int size = sizeof address;
        if (socket_ == INVALID_SOCKET || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(socket_, 4) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ::ntohs(address.sin_port);
    }
    ~LoopbackListener() {
        if (socket_ != INVALID_SOCKET) ::closesocket(socket_);
        if (started_) ::WSACleanup();
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    SOCKET Socket() const { return socket_; }
    // 0 when it could not listen.
    int Port() const { return port_; }
    // True when a connection is waiting to be accepted, waited for `microseconds` at most.
    bool Called(long microseconds = 0) const {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(socket_, &ready);
        timeval wait{0, microseconds};
        return ::select(0, &ready, nullptr, nullptr, &wait) == 1;
    }

private:
    bool started_ = false;
    SOCKET socket_ = INVALID_SOCKET;
    int port_ = 0;
};

}  // namespace brinsolate::test
