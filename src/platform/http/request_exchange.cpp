#include "platform/http/request_exchange.h"

#include "platform/win32/wininet_functions.h"

namespace brinsolate {

namespace {

// Any status will do: a server's error page is an answer like any other. A
// connection closed without a status line is none.
bool HasStatus(HINTERNET request) {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinInet().queryInfo(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
        return false;
    if (status == 0) ::SetLastError(ERROR_INTERNET_CONNECTION_RESET);
    return status != 0;
}

RequestExchange::Outcome ReadAnswer(HINTERNET request, std::size_t maxAnswer, std::string& answer) {
    char buffer[8192];
    for (;;) {
        DWORD read = 0;
        if (!WinInet().readFile(request, buffer, sizeof buffer, &read)) return RequestExchange::Outcome::Failed;
        if (read == 0) return RequestExchange::Outcome::Answered;
        if (answer.size() + read > maxAnswer) return RequestExchange::Outcome::TooLarge;
        answer.append(buffer, read);
    }
}

}  // namespace

RequestExchange SendAndRead(HINTERNET request, std::string_view body, std::size_t maxAnswer) {
    RequestExchange exchange;
    const BOOL sent = WinInet().sendRequest(request, nullptr, 0, const_cast<char*>(body.data()),
                                            static_cast<DWORD>(body.size()));
    exchange.outcome = sent && HasStatus(request) ? ReadAnswer(request, maxAnswer, exchange.answer)
                                                  : RequestExchange::Outcome::Failed;
    if (exchange.outcome == RequestExchange::Outcome::Failed) exchange.error = ::GetLastError();
    if (exchange.outcome != RequestExchange::Outcome::Answered) exchange.answer.clear();
    return exchange;
}

}  // namespace brinsolate
