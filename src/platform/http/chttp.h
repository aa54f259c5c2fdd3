// The platform's HTTP session with the system's own request methods.
//
// Every server request goes through PostRequest: the server address is
// taken apart (server_address.h), the connection to that host and port is
// made once and kept, and the request is sent as HTTP/1.0 without cache,
// keeping its connection alive for the next. WinINet sends a request again,
// unasked, when a connection it reused closes before the answer came, and the
// server may have done it already: a request that must not be done twice
// keeps no connection alive (HttpConnection::kOwn), and sent after another
// that kept none, it goes on a new connection, which nothing reuses. Any
// failing step answers a text that begins with "HTTP: " in place of the
// answer, and so does an answer larger than kMaxAnswerSize; the outcome says
// whether the request went out and a whole answer came back. A server's
// error page arrives as its text, with its HTTP status; a redirect is not
// followed (the request error, naming the status and the place), and an
// answer cut short of its length, or sent in chunks, is no answer.
//
// The caller waits for the answer, but the windows do not: the network half
// runs on the session's request thread while pending window messages run,
// and the whole request ends within the session's time-out; at the time-out
// the request and its connection are closed. A request started from such a
// message while another is running is refused: a second click on Save must
// not post a second booking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/http/csession.h"
#include "platform/http/http_answer.h"
#include "platform/http/request_thread.h"

namespace brinsolate {

// Whether a request keeps its connection alive for the next: kOwn asks for
// none ("Connection: close"); WinINet may still take one an earlier request kept.
enum class HttpConnection { kKept, kOwn };

class CHTTP : public CSESSION {
    DECLARE_CLASS(CHTTP, CSESSION)

    explicit CHTTP(std::string sessionName);

    // POST of `body` with the extra request `headers` to `path` on the server `address`.
    HttpAnswer PostRequest(std::string_view address, std::string_view path, std::string_view body,
                           std::string_view headers = "Content-Type: application/x-www-form-urlencoded\r\n",
                           HttpConnection connection = HttpConnection::kKept);
    // The text of PostRequest: the response body or an "HTTP: " text.
    std::string GETDOCUMENTBYFORM(std::string_view address, std::string_view path, std::string_view body,
                                  std::string_view headers = "Content-Type: application/x-www-form-urlencoded\r\n");
    // The same transport with GET, no extra headers and no body.
    std::string GETDOCUMENTBYURL2(std::string_view address, std::string_view path);

    // Closes the connection to the server (a later request connects anew).
    void CLOSEREMOTE();
    // Closes the connection and releases the internet handle.
    void AXIT();

    // TRUE from the start of a request until its answer is in.
    bool IsRequestRunning() const { return running_; }

    // How a request lets pending window messages run, each time some arrive;
    // by default one queue-only pass of the application's loop
    // (ApplicationExec(1)).
    void SetMessagePump(std::function<void()> pump) { pump_ = std::move(pump); }

    static constexpr std::string_view kBusyText = "HTTP: Request refused, another request is still running";
    static constexpr std::string_view kNoAddressText = "HTTP: No server address";

    // The largest answer taken: more than any page of the server sends, and
    // far below what the 32-bit program can hold.
    static constexpr std::size_t kMaxAnswerSize = 4 * 1024 * 1024;

protected:
    void CLOSEREQUEST();

private:
    HttpAnswer Request(const char* verb, std::string_view address, std::string_view path, std::string_view body,
                       const std::string_view* headers, HttpConnection connection);
    void Connect(const std::string& host, uint16_t port);
    void SetRequestTimeouts();

    // Members go in reverse order: the request before its connection.
    WinInetHandle connection_;
    WinInetHandle request_;
    std::string host_;
    uint16_t port_ = 0;
    bool running_ = false;
    std::function<void()> pump_;
    RequestThread requestThread_;
};

// The system's text for the calling thread's last error code; for WinINet's
// own error numbers, whose texts are not in the system table, the program's.
std::string HTTPLASTERRORTEXT();
// The same for a given error code.
std::string HttpErrorText(DWORD code);

}  // namespace brinsolate
