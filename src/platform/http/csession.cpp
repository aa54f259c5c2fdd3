/*
 * Holds one WinINet internet handle per session. OPEN opens it lazily with the proxy fields, and
 * AXIT releases it. SetTimeout records the time-out and applies it only once the handle exists, so
 * a time-out set before OPEN takes effect when OPEN succeeds.
 */
#include "platform/http/csession.h"

#include "platform/win32/wininet_functions.h"

namespace brinsolate {

CSESSION::CSESSION(std::string sessionName) : sessionName_(std::move(sessionName)) {}

// An open session stays as it is: closing it would close its connections too.
bool CSESSION::OPEN(DWORD flags) {
    if (internet_) return true;
    if (!WinInet().complete()) return false;  // the caller's "Session error"
    const DWORD access = CPROXY.empty() ? INTERNET_OPEN_TYPE_DIRECT : INTERNET_OPEN_TYPE_PROXY;
    internet_.reset(WinInet().open(sessionName_.c_str(), access, CPROXY.empty() ? nullptr : CPROXY.c_str(),
                                   CPROXYBYPASS.empty() ? nullptr : CPROXYBYPASS.c_str(), flags));
    if (internet_) SetTimeout(timeout_);
    return static_cast<bool>(internet_);
}

void CSESSION::SetTimeout(DWORD milliseconds) {
    timeout_ = milliseconds;
    if (!internet_) return;
    // The same milliseconds go to all three options, passed by address as a DWORD.
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        WinInet().setOption(internet_.get(), option, &timeout_, sizeof timeout_);
}

DEFINE_CLASS(CSESSION)

}  // namespace brinsolate
