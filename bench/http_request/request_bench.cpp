// The client half of the request benchmark: times N full requests (the
// process-code exchange plus one page) through QZHTTP against the test web
// server and prints the median in milliseconds. run.sh drives it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"
#include "session/server/qzhttp.h"

int main(int argc, char** argv) {
    using namespace brinsolate;
    const char* server = std::getenv("BRI_TEST_SERVER");
    const char* webCode = std::getenv("BRI_TEST_WEBCODE");
    if (!server || !webCode) {
        std::fprintf(stderr, "request_bench: run under scripts/with-wine.sh\n");
        return 2;
    }
    const int count = std::clamp(argc > 1 ? std::atoi(argv[1]) : 100, 1, 1000);

    QZHTTP session;
    session.CSERVER = server;
    session.CCRYPTCODE = webCode;
    session.CCOMPUTER = "BENCH";

    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = -5; i < count; ++i) {  // five warm-up requests are not counted
        LARGE_INTEGER start, end;
        ::QueryPerformanceCounter(&start);
        session.DATARESET();
        const std::string answer = session.GETDOCUMENT("/jsphp/getserverdatetime.php");
        ::QueryPerformanceCounter(&end);
        if (answer.size() != 14) {
            std::fprintf(stderr, "request_bench: unexpected answer: %s\n", answer.c_str());
            return 1;
        }
        if (i >= 0) times.push_back(1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart));
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    std::printf("%.3f\n", times[times.size() / 2]);
    return 0;
}
