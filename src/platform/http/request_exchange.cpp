#include "platform/http/request_exchange.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/win32/wininet_functions.h"

namespace brinsolate {

namespace {

// A number header of the answer; FALSE when it has none.
bool NumberHeader(HINTERNET request, DWORD query, DWORD& value) {
    DWORD size = sizeof value;
    return WinInet().queryInfo(request, query | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr) != FALSE;
}

// A text header of the answer; empty when it has none.
std::string TextHeader(HINTERNET request, DWORD query) {
    DWORD size = 0;
    if (WinInet().queryInfo(request, query, nullptr, &size, nullptr) || ::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return {};
    std::string text(size, '\0');
    if (!WinInet().queryInfo(request, query, text.data(), &size, nullptr)) return {};
    text.resize(size);
    return text;
}

// Reads what the server sends until it ends. Each read takes what has come
// (InternetQueryDataAvailable waits for some): a read asked for more waits,
// under Wine, until its buffer is full, and a request given up is noticed
// only between calls.
RequestExchange::Outcome ReadAnswer(HINTERNET request, std::size_t maxAnswer, const std::atomic<bool>& givenUp,
                                    std::string& answer) {
    char buffer[8192];
    for (;;) {
        DWORD available = 0;
        if (givenUp || !WinInet().queryDataAvailable(request, &available, 0, 0))
            return RequestExchange::Outcome::Failed;
        DWORD read = 0;
        const DWORD asked = std::clamp<DWORD>(available, 1, sizeof buffer);
        if (givenUp || !WinInet().readFile(request, buffer, asked, &read)) return RequestExchange::Outcome::Failed;
        if (read == 0) return RequestExchange::Outcome::Answered;
        if (answer.size() + read > maxAnswer) return RequestExchange::Outcome::TooLarge;
        answer.append(buffer, read);
    }
}

// What the status line and headers say of the answer to come: any status
// but a redirect will do, a server's error page is an answer like any other;
// a connection closed without a status line is none. `length` is the body's
// length when the server gave it.
RequestExchange::Outcome ReadHead(HINTERNET request, RequestExchange& exchange, std::optional<DWORD>& length) {
    DWORD status = 0;
    if (!NumberHeader(request, HTTP_QUERY_STATUS_CODE, status)) return RequestExchange::Outcome::Failed;
    if (status == 0) {
        ::SetLastError(ERROR_INTERNET_CONNECTION_RESET);
        return RequestExchange::Outcome::Failed;
    }
    exchange.status = status;
    if (status >= 300 && status < 400) {
        exchange.location = TextHeader(request, HTTP_QUERY_LOCATION);
        return RequestExchange::Outcome::Redirected;
    }
    // An HTTP/1.0 request must not be answered in chunks: WinINet reads the
    // chunks, but does not tell whether the last one came.
    std::string coding = TextHeader(request, HTTP_QUERY_TRANSFER_ENCODING);
    std::transform(coding.begin(), coding.end(), coding.begin(), [](unsigned char c) { return std::tolower(c); });
    if (coding.find("chunked") != std::string::npos) return RequestExchange::Outcome::Chunked;
    if (DWORD given = 0; NumberHeader(request, HTTP_QUERY_CONTENT_LENGTH, given)) length = given;
    return RequestExchange::Outcome::Answered;
}

}  // namespace

RequestExchange SendAndRead(HINTERNET request, std::string_view body, std::size_t maxAnswer,
                            const std::atomic<bool>& givenUp) {
    RequestExchange exchange;
    const BOOL sent = !givenUp && WinInet().sendRequest(request, nullptr, 0, const_cast<char*>(body.data()),
                                                        static_cast<DWORD>(body.size()));
    std::optional<DWORD> length;
    exchange.outcome = sent && !givenUp ? ReadHead(request, exchange, length) : RequestExchange::Outcome::Failed;
    if (exchange.outcome == RequestExchange::Outcome::Answered) {
        exchange.outcome = ReadAnswer(request, maxAnswer, givenUp, exchange.answer);
        // WinINet ends a body cut short of its length as if it were whole.
        if (exchange.outcome == RequestExchange::Outcome::Answered && length && exchange.answer.size() != *length)
            exchange.outcome = RequestExchange::Outcome::Cut;
    }
    if (exchange.outcome == RequestExchange::Outcome::Failed)
        exchange.error = givenUp ? ERROR_INTERNET_OPERATION_CANCELLED : ::GetLastError();
    if (exchange.outcome != RequestExchange::Outcome::Answered) exchange.answer.clear();
    return exchange;
}

}  // namespace brinsolate
