#include "platform/http/chttp.h"

#include "platform/gui/app.h"
#include "platform/gui/input_held.h"
#include "platform/http/server_address.h"
#include "platform/http/wininet_error_text.h"
#include "platform/runtime/scoped_flag.h"
#include "platform/win32/wininet_functions.h"

namespace brinsolate {

namespace {

// INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION, and
// INTERNET_FLAG_NO_AUTO_REDIRECT: a redirect would carry the form, process
// code and PINs included, to whatever host it names, and keep the session there.
constexpr DWORD kRequestFlags = 0x84400000 | INTERNET_FLAG_NO_AUTO_REDIRECT;
// A request that keeps no connection alive says so.
constexpr std::string_view kConnectionClose = "Connection: close\r\n";

// The application's loop, once, over what is queued now.
void RunQueuedMessages() { ApplicationExec(1); }

constexpr std::string_view kRequestError = "Request error (Possible script php error or missing php document)";

std::string StepError(std::string_view step, std::string_view path, std::string_view reason) {
    return "HTTP: " + std::string(step) + "\r\n" + std::string(path) + "\r\n" + std::string(reason);
}

std::string StepError(std::string_view step, std::string_view path, DWORD error = ::GetLastError()) {
    return StepError(step, path, HttpErrorText(error));
}

// Why an exchange that went out brought no answer to take.
std::string FailureReason(const RequestExchange& exchange) {
    switch (exchange.outcome) {
        case RequestExchange::Outcome::Redirected:
            return "The server answered " + std::to_string(exchange.status) + " and pointed to " +
                   (exchange.location.empty() ? std::string("no address") : exchange.location) +
                   "; a redirect is not followed";
        case RequestExchange::Outcome::Cut: return "The server's answer was cut off before its end";
        case RequestExchange::Outcome::Chunked:
            return "The server's answer came in chunks, which cannot be checked to be whole";
        case RequestExchange::Outcome::Answered:
        case RequestExchange::Outcome::TooLarge:
        case RequestExchange::Outcome::Failed: break;
    }
    return HttpErrorText(exchange.error);
}

HttpAnswer NotSent(std::string text) { return {HttpOutcome::NotSent, std::move(text)}; }
HttpAnswer NoAnswer(std::string text) { return {HttpOutcome::NoAnswer, std::move(text)}; }

}  // namespace

CHTTP::CHTTP(std::string sessionName) : CSESSION(std::move(sessionName)), pump_(RunQueuedMessages) {}

HttpAnswer CHTTP::PostRequest(std::string_view address, std::string_view path, std::string_view body,
                              std::string_view headers, HttpConnection connection) {
    return Request("POST", address, path, body, &headers, connection);
}

std::string CHTTP::GETDOCUMENTBYFORM(std::string_view address, std::string_view path, std::string_view body,
                                     std::string_view headers) {
    return PostRequest(address, path, body, headers).text;
}

std::string CHTTP::GETDOCUMENTBYURL2(std::string_view address, std::string_view path) {
    return Request("GET", address, path, {}, nullptr, HttpConnection::kKept).text;
}

HttpAnswer CHTTP::Request(const char* verb, std::string_view address, std::string_view fullPath, std::string_view body,
                          const std::string_view* headers, HttpConnection connection) {
    if (running_) return NotSent(std::string(kBusyText));
    const ServerAddress server = SplitServerAddress(address, fullPath);
    if (!server.fault.empty()) return NotSent("HTTP: " + server.fault);
    if (server.host.empty()) return NotSent(std::string(kNoAddressText));
    const ScopedFlag running(running_);  // the session is busy for the length of one request
    const HeldInputDropped held;

    if (!InternetHandle() && !OPEN()) return NotSent("HTTP: Session error");
    Connect(server.host, server.port);
    pump_();
    if (!connection_) return NotSent("HTTP: Connect error");

    const std::string& path = server.path;
    // A secure request checks the server's certificate; no flag here lets an
    // untrusted or mismatched one pass.
    const bool own = connection == HttpConnection::kOwn;
    const DWORD flags = (own ? kRequestFlags & ~INTERNET_FLAG_KEEP_CONNECTION : kRequestFlags) |
                        (server.secure ? INTERNET_FLAG_SECURE : 0);
    request_.reset(
        WinInet().openRequest(connection_.get(), verb, path.c_str(), "HTTP/1.0", nullptr, nullptr, flags, 0));
    if (!request_) return NotSent(StepError("OpenRequest error", path));

    const std::string extraHeaders =
        std::string(headers ? *headers : std::string_view()) + std::string(own ? kConnectionClose : std::string_view());
    if (!extraHeaders.empty()) {
        const BOOL added = WinInet().addRequestHeaders(request_.get(), extraHeaders.data(),
                                                       static_cast<DWORD>(extraHeaders.size()), HTTP_ADDREQ_FLAG_ADD);
        const std::string failure = added ? std::string() : StepError("AddRequestHeaders error", path);
        pump_();
        if (!added) {
            CLOSEREQUEST();
            return NotSent(failure);
        }
    }

    SetRequestTimeouts();
    // The session's time-out bounds the whole request: a server that
    // trickles its answer ends in time too.
    std::optional<RequestExchange> exchange =
        requestThread_.Exchange(request_.get(), body, kMaxAnswerSize, pump_, Timeout());
    // Past the time-out neither the request nor its connection is used
    // again: the next request connects anew.
    if (exchange) CLOSEREQUEST();
    else CLOSEREMOTE();
    // What came in during the wait is done with now, not after the request.
    pump_();
    // From here on the request went out: what the server did with it is unknown.
    if (!exchange) return NoAnswer(StepError(kRequestError, path, ERROR_INTERNET_TIMEOUT));
    switch (exchange->outcome) {
        case RequestExchange::Outcome::Answered:
            return {HttpOutcome::Answered, std::move(exchange->answer), int(exchange->status)};
        case RequestExchange::Outcome::TooLarge: return NoAnswer("HTTP: Answer too large\r\n" + path);
        case RequestExchange::Outcome::Redirected:
        case RequestExchange::Outcome::Cut:
        case RequestExchange::Outcome::Chunked:
        case RequestExchange::Outcome::Failed: break;
    }
    return NoAnswer(StepError(kRequestError, path, FailureReason(*exchange)));
}

// The connection is kept while host and port stay the same.
void CHTTP::Connect(const std::string& host, uint16_t port) {
    if (connection_ && host == host_ && port == port_) return;
    connection_.reset();  // the old one goes before the new one is made
    host_ = host;
    port_ = port;
    connection_.reset(
        WinInet().connect(InternetHandle(), host.c_str(), port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
}

void CHTTP::SetRequestTimeouts() {
    DWORD timeout = Timeout();
    for (const DWORD option : {INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        WinInet().setOption(request_.get(), option, &timeout, sizeof timeout);
}

// A request running meanwhile (this came from its message pump) is given
// up before its handle goes, and answers its "HTTP: " error text.
void CHTTP::CLOSEREQUEST() {
    requestThread_.Cancel();
    request_.reset();
}

void CHTTP::CLOSEREMOTE() {
    CLOSEREQUEST();
    connection_.reset();
    host_.clear();
    port_ = 0;
}

void CHTTP::AXIT() {
    CLOSEREMOTE();
    CSESSION::AXIT();
}

std::string HTTPLASTERRORTEXT() { return HttpErrorText(::GetLastError()); }

std::string HttpErrorText(DWORD code) {
    LocalMemory text;  // FormatMessage allocates it
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0,
                                          reinterpret_cast<char*>(text.put()), 0, nullptr);
    if (length && text) return std::string(static_cast<const char*>(text.get()), length);
    return std::string(WinInetErrorText(code));
}

DEFINE_CLASS(CHTTP)

}  // namespace brinsolate
