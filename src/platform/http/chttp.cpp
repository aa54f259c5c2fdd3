#include "platform/http/chttp.h"

#include "platform/gui/app.h"
#include "platform/http/pumped_call.h"
#include "platform/http/request_exchange.h"
#include "platform/http/server_address.h"
#include "platform/http/wininet_error_text.h"
#include "platform/win32/wininet_functions.h"

namespace brinsolate {

namespace {

// INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION
constexpr DWORD kRequestFlags = 0x84400000;

// The application's loop, once, over what is queued now.
void RunQueuedMessages() { ApplicationExec(1); }

constexpr std::string_view kRequestError = "Request error (Possible script php error or missing php document)";

std::string StepError(std::string_view step, std::string_view path, DWORD error = ::GetLastError()) {
    return "HTTP: " + std::string(step) + "\r\n" + std::string(path) + "\r\n" + HttpErrorText(error);
}

// Marks the session busy for the length of one request.
class RunningRequest {
public:
    explicit RunningRequest(bool& running) : running_(running) { running_ = true; }
    ~RunningRequest() { running_ = false; }
    RunningRequest(const RunningRequest&) = delete;
    RunningRequest& operator=(const RunningRequest&) = delete;

private:
    bool& running_;
};

}  // namespace

CHTTP::CHTTP(std::string sessionName) : CSESSION(std::move(sessionName)), pump_(RunQueuedMessages) {}

std::string CHTTP::GETDOCUMENTBYFORM(std::string_view address, std::string_view path, std::string_view body,
                                     std::string_view headers) {
    return Request("POST", address, path, body, &headers);
}

std::string CHTTP::GETDOCUMENTBYURL2(std::string_view address, std::string_view path) {
    return Request("GET", address, path, {}, nullptr);
}

std::string CHTTP::Request(const char* verb, std::string_view address, std::string_view fullPath, std::string_view body,
                           const std::string_view* headers) {
    if (running_) return std::string(kBusyText);
    const ServerAddress server = SplitServerAddress(address, fullPath);
    if (!server.fault.empty()) return "HTTP: " + server.fault;
    if (server.host.empty()) return std::string(kNoAddressText);
    RunningRequest running(running_);

    if (!InternetHandle() && !OPEN()) return "HTTP: Session error";
    Connect(server.host, server.port);
    pump_();
    if (!connection_) return "HTTP: Connect error";

    const std::string& path = server.path;
    // A secure request checks the server's certificate; no flag here lets an
    // untrusted or mismatched one pass.
    const DWORD flags = kRequestFlags | (server.secure ? INTERNET_FLAG_SECURE : 0);
    request_.reset(
        WinInet().openRequest(connection_.get(), verb, path.c_str(), "HTTP/1.0", nullptr, nullptr, flags, 0));
    if (!request_) return StepError("OpenRequest error", path);

    if (headers && !headers->empty()) {
        const BOOL added = WinInet().addRequestHeaders(request_.get(), headers->data(),
                                                       static_cast<DWORD>(headers->size()), HTTP_ADDREQ_FLAG_ADD);
        const std::string failure = added ? std::string() : StepError("AddRequestHeaders error", path);
        pump_();
        if (!added) {
            CLOSEREQUEST();
            return failure;
        }
    }

    SetRequestTimeouts();
    // The request's whole time is the session's time-out: a server that
    // trickles its answer byte by byte ends in time too.
    RequestExchange exchange;
    const HINTERNET request = request_.get();
    const bool inTime = CallWhilePumping([&] { exchange = SendAndRead(request, body, kMaxAnswerSize); }, pump_,
                                         Timeout(), [this] { CLOSEREQUEST(); });
    CLOSEREQUEST();
    if (!inTime) return StepError(kRequestError, path, ERROR_INTERNET_TIMEOUT);
    switch (exchange.outcome) {
        case RequestExchange::Outcome::Answered: return std::move(exchange.answer);
        case RequestExchange::Outcome::TooLarge: return "HTTP: Answer too large\r\n" + path;
        case RequestExchange::Outcome::Failed: break;
    }
    return StepError(kRequestError, path, exchange.error);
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

void CHTTP::CLOSEREQUEST() { request_.reset(); }

// A request running meanwhile (this came from its message pump) finds no
// handle on its next step and answers its "HTTP: " error text.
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
