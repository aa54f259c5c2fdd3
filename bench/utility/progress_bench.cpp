// The progress window's cost per pass of a long loop: the queue-only pass,
// the second info line and the bar, as a loop sets them on every record,
// timed over N passes (default 100000). Prints the total in seconds and
// exits 1 when it took longer than the limit (default 3 s). run.sh drives it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gui/app.h"
#include "utility/busy_windows/process_window.h"

int main(int argc, char** argv) {
    using namespace brinsolate;
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const double limit = argc > 2 ? std::atof(argv[2]) : 3.0;

    WINPROCESS progress;
    if (!progress.INIT(nullptr)) {
        std::fprintf(stderr, "progress_bench: the window could not be made\n");
        return 2;
    }
    progress.ODCINFO1->CAPTION("Loading Data...");
    progress.SHOWBUTTONBATAL(true);
    progress.SHOW();

    const auto start = std::chrono::steady_clock::now();
    const std::string total = " / " + std::to_string(passes);
    for (int pass = 1; pass <= passes && !progress.LPROSESBATAL; ++pass) {
        ApplicationExec(1);
        progress.ODCINFO2->CAPTION("Record : " + std::to_string(pass) + total);
        progress.ODCPROGRESSBAR->POSITION(int(int64_t(pass) * 100 / passes));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress.ENDDIALOG();

    std::printf("passes: %d\nseconds: %.3f\nper pass: %.2f us\n", passes, seconds, seconds * 1e6 / passes);
    return seconds <= limit ? 0 : 1;
}
