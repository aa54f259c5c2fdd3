#include "platform/http/chttp.h"

#include "platform/gui/app.h"
#include "platform/http/server_address.h"
#include "platform/win32/wininet_functions.h"

namespace brinsolate {

namespace {

// INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION
constexpr DWORD kRequestFlags = 0x84400000;

// The application's loop, once, over what is queued now.
void RunQueuedMessages() { ApplicationExec(1); }

HttpAnswer NotSent(std::string_view text) { return {HttpOutcome::NotSent, std::string(text)}; }

std::string StepError(std::string_view step, std::string_view path) {
    return "HTTP: " + std::string(step) + "\r\n" + std::string(path) + "\r\n" + HTTPLASTERRORTEXT();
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

HttpAnswer CHTTP::PostRequest(std::string_view address, std::string_view path, std::string_view body,
                              std::string_view headers) {
    return Request("POST", address, path, body, &headers);
}

std::string CHTTP::GETDOCUMENTBYFORM(std::string_view address, std::string_view path, std::string_view body,
                                     std::string_view headers) {
    return PostRequest(address, path, body, headers).text;
}

std::string CHTTP::GETDOCUMENTBYURL2(std::string_view address, std::string_view path) {
    return Request("GET", address, path, {}, nullptr).text;
}

HttpAnswer CHTTP::Request(const char* verb, std::string_view address, std::string_view fullPath, std::string_view body,
                           const std::string_view* headers) {
    if (running_) return NotSent(kBusyText);
    const ServerAddress server = SplitServerAddress(address, fullPath);
    if (server.host.empty()) return NotSent(kNoAddressText);
    RunningRequest running(running_);

    if (!InternetHandle() && !OPEN()) return NotSent("HTTP: Session error");
    Connect(server.host, server.port);
    pump_();
    if (!connection_) return NotSent("HTTP: Connect error");

    const std::string& path = server.path;
    request_.reset(
        WinInet().openRequest(connection_.get(), verb, path.c_str(), "HTTP/1.0", nullptr, nullptr, kRequestFlags, 0));
    if (!request_) return NotSent(StepError("OpenRequest error", path));

    if (headers && !headers->empty()) {
        const BOOL added = WinInet().addRequestHeaders(request_.get(), headers->data(),
                                                       static_cast<DWORD>(headers->size()), HTTP_ADDREQ_FLAG_ADD);
        const std::string failure = added ? std::string() : StepError("AddRequestHeaders error", path);
        pump_();
        if (!added) {
            CLOSEREQUEST();
            return NotSent(failure);
        }
    }

    SetRequestTimeouts();
    HttpAnswer answer{HttpOutcome::Answered, {}};
    const BOOL sent = WinInet().sendRequest(request_.get(), nullptr, 0, const_cast<char*>(body.data()),
                                            static_cast<DWORD>(body.size()));
    // A connection closed without a status line, or a body that cannot be
    // read to its end, is no answer either.
    if (!sent || !HasStatus() || !GETRESPONSE(answer.text))
        answer = {HttpOutcome::NoAnswer,
                  StepError("Request error (Possible script php error or missing php document)", path)};
    CLOSEREQUEST();
    return answer;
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

// Any status will do: a server's error page is an answer like any other.
bool CHTTP::HasStatus() {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinInet().queryInfo(request_.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
        return false;
    if (status == 0) ::SetLastError(ERROR_INTERNET_CONNECTION_RESET);
    return status != 0;
}

bool CHTTP::GETRESPONSE(std::string& answer) {
    answer.clear();
    char buffer[8192];
    for (;;) {
        DWORD read = 0;
        if (!WinInet().readFile(request_.get(), buffer, sizeof buffer, &read)) return false;
        if (read == 0) return true;
        answer.append(buffer, read);
    }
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

std::string HTTPLASTERRORTEXT() {
    const DWORD code = ::GetLastError();
    LocalMemory text;  // FormatMessage allocates it
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0,
                                          reinterpret_cast<char*>(text.put()), 0, nullptr);
    return length && text ? std::string(static_cast<const char*>(text.get()), length) : std::string();
}

DEFINE_CLASS(CHTTP)

}  // namespace brinsolate
