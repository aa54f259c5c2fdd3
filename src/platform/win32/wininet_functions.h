// WinINet, bound at the first request (late_system_function.h): Wine's
// wininet loads crypt32 and the network stack with it, a cost every start
// would pay before the login window though no request comes before it.
#pragma once

#include "platform/win32/late_system_function.h"

namespace brinsolate {

struct WinInetFunctions {
    decltype(::InternetOpenA)* open;
    decltype(::InternetSetOptionA)* setOption;
    decltype(::InternetConnectA)* connect;
    decltype(::HttpOpenRequestA)* openRequest;
    decltype(::HttpAddRequestHeadersA)* addRequestHeaders;
    decltype(::HttpSendRequestA)* sendRequest;
    decltype(::HttpQueryInfoA)* queryInfo;
    decltype(::InternetQueryDataAvailable)* queryDataAvailable;
    decltype(::InternetReadFile)* readFile;
    decltype(::InternetCloseHandle)* closeHandle;

    // All of them found; an internet handle is only opened when they are, so
    // the calls on its handles need no check of their own.
    bool complete() const {
        return open && setOption && connect && openRequest && addRequestHeaders && sendRequest && queryInfo &&
               queryDataAvailable && readFile && closeHandle;
    }
};

inline const WinInetFunctions& WinInet() {
    static const WinInetFunctions functions{
        LateSystemFunction<decltype(::InternetOpenA)>("wininet.dll", "InternetOpenA"),
        LateSystemFunction<decltype(::InternetSetOptionA)>("wininet.dll", "InternetSetOptionA"),
        LateSystemFunction<decltype(::InternetConnectA)>("wininet.dll", "InternetConnectA"),
        LateSystemFunction<decltype(::HttpOpenRequestA)>("wininet.dll", "HttpOpenRequestA"),
        LateSystemFunction<decltype(::HttpAddRequestHeadersA)>("wininet.dll", "HttpAddRequestHeadersA"),
        LateSystemFunction<decltype(::HttpSendRequestA)>("wininet.dll", "HttpSendRequestA"),
        LateSystemFunction<decltype(::HttpQueryInfoA)>("wininet.dll", "HttpQueryInfoA"),
        LateSystemFunction<decltype(::InternetQueryDataAvailable)>("wininet.dll", "InternetQueryDataAvailable"),
        LateSystemFunction<decltype(::InternetReadFile)>("wininet.dll", "InternetReadFile"),
        LateSystemFunction<decltype(::InternetCloseHandle)>("wininet.dll", "InternetCloseHandle"),
    };
    return functions;
}

}  // namespace brinsolate
