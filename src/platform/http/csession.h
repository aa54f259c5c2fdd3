// The platform's internet session: one WinINet internet handle, opened on
// first use and closed with the session.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class CSESSION : public VOBJECT {
    DECLARE_CLASS(CSESSION, VOBJECT)

    // `sessionName` is the agent name WinINet sends.
    explicit CSESSION(std::string sessionName);
    CSESSION(const CSESSION&) = delete;
    CSESSION& operator=(const CSESSION&) = delete;

    // Opens the internet handle, once, with the proxy settings below (none:
    // a direct connection) and applies the time-outs; TRUE when it is open.
    bool OPEN(DWORD flags = 0);

    // Connect, send and receive time-out in milliseconds, and the longest a
    // whole request may take (CHTTP), so that a server that does not answer,
    // or answers too slowly, ends in an error instead of a waiting counter.
    void SetTimeout(DWORD milliseconds);

    // Releases the internet handle; a later request opens a new one.
    void AXIT() { internet_.reset(); }

    // The two text settings handed to OPEN unchanged.
    std::string CPROXY;
    std::string CPROXYBYPASS;

protected:
    HINTERNET InternetHandle() const { return internet_.get(); }
    DWORD Timeout() const { return timeout_; }

private:
    std::string sessionName_;
    WinInetHandle internet_;
    DWORD timeout_ = 30000;
};

}  // namespace brinsolate
