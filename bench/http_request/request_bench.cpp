// The client half of the request benchmark: times N full requests (the
// process-code exchange plus one page) through QZHTTP against the test web
// server, and the same two POSTs made with WinINet alone, as the client
// makes them (one session and connection, HTTP/1.0 requests with the same
// flags, the same multipart form): what WinINet under Wine costs by itself,
// so that the client's own share can be told from it. The two take turns,
// request by request, so that both meet the same load of the machine.
// Prints the two medians in milliseconds, the client's first. run.sh drives it.
//
//   http_request_bench [COUNT]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"
#include "link/server/process_code.h"
#include "link/server/qzhttp.h"

namespace {

// One POST through WinINet alone; the answer's text.
std::string BarePost(HINTERNET connection, const char* path, const std::string& body, const std::string& headers) {
    constexpr DWORD kFlags = 0x84400000;  // reload, no cache write, keep the connection: the client's flags
    HINTERNET request = ::HttpOpenRequestA(connection, "POST", path, "HTTP/1.0", nullptr, nullptr, kFlags, 0);
    if (!request) return {};
    std::string answer;
    if (::HttpSendRequestA(request, headers.c_str(), DWORD(headers.size()), const_cast<char*>(body.data()),
                           DWORD(body.size()))) {
        char buffer[8192];
        DWORD read = 0;
        while (::InternetReadFile(request, buffer, sizeof buffer, &read) && read) answer.append(buffer, read);
    }
    ::InternetCloseHandle(request);
    return answer;
}

double Median(std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

std::string FormPart(const std::string& boundary, const char* name, const std::string& value) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace brinsolate;
    const char* server = std::getenv("BRI_TEST_SERVER");
    const char* webCode = std::getenv("BRI_TEST_WEBCODE");
    if (!server || !webCode) {
        std::fprintf(stderr, "request_bench: run under scripts/with-wine.sh\n");
        return 2;
    }
    const int count = std::clamp(argc > 1 ? std::atoi(argv[1]) : 100, 1, 1000);
    const std::string host(server, std::strchr(server, ':') ? std::strchr(server, ':') : server + std::strlen(server));
    const int port = std::strchr(server, ':') ? std::atoi(std::strchr(server, ':') + 1) : 80;
    HINTERNET internet = ::InternetOpenA("BENCH", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    HINTERNET connection =
        ::InternetConnectA(internet, host.c_str(), INTERNET_PORT(port), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    const std::string boundary = "BriBenchBoundary7d1";
    const std::string formHeaders = "Content-Type: multipart/form-data; boundary=" + boundary + "\r\n";

    QZHTTP session;
    session.CSERVER = server;
    session.CCRYPTCODE = webCode;
    session.CCOMPUTER = "BENCH";

    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    // Times `request` into `times` when counted; FALSE when its answer is not the server's time.
    const auto timed = [&](const auto& request, std::vector<double>& times, bool counted) {
        LARGE_INTEGER start, end;
        ::QueryPerformanceCounter(&start);
        const std::string answer = request();
        ::QueryPerformanceCounter(&end);
        if (answer.size() != 14) {
            std::fprintf(stderr, "request_bench: unexpected answer: %s\n", answer.c_str());
            return false;
        }
        if (counted) times.push_back(1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart));
        return true;
    };
    const auto client = [&] {
        session.DATARESET();
        return session.GETDOCUMENT("/jsphp/getserverdatetime.php");
    };
    const auto bare = [&] {
        const std::string coded = BarePost(connection, "/_getcode.php", "", "");
        const std::string form = FormPart(boundary, "processcode", GETCODEDECODE(CodedTextOfAnswer(coded), webCode)) +
                                 FormPart(boundary, "userid", "0") + FormPart(boundary, "cabang", "0") +
                                 FormPart(boundary, "computer", "BENCH") + "--" + boundary + "--\r\n";
        return BarePost(connection, "/jsphp/getserverdatetime.php", form, formHeaders);
    };
    std::vector<double> clientTimes, bareTimes;
    for (int i = -5; i < count; ++i) {  // five warm-up rounds are not counted
        if (!timed(client, clientTimes, i >= 0) || !timed(bare, bareTimes, i >= 0)) return 1;
    }
    ::InternetCloseHandle(connection);
    ::InternetCloseHandle(internet);
    std::printf("%.3f %.3f\n", Median(clientTimes), Median(bareTimes));
    return 0;
}
