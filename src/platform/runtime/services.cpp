/*
 * Keeps one installed RuntimeServices pointer and answers it from Services(), falling back to a
 * function-static headless implementation when none is installed. The headless one prints message
 * boxes to stderr and answers from their style, refuses every dialog and shell open, exits through
 * std::exit, and reads the clock from std::chrono. InstallServices swaps the pointer without
 * locking and hands back the old one, so a caller can restore it afterwards.
 */
#include "platform/runtime/services.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/runtime/message_box_buttons.h"

namespace brinsolate {
namespace {

// What runs before the program installs its services (and in portable
// programs that never do): nobody is there to answer, so nothing blocks.
class HeadlessServices final : public RuntimeServices {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
        // DefaultButtonOf picks the answer from the MB_* style, so a headless run goes on without
        // anyone pressing a button.
        return DefaultButtonOf(request.style);
    }
    void SoundBeep(uint32_t) override {}
    bool ShowOpenDialog(FileDialogRequest&) override { return false; }
    bool ShowSaveDialog(FileDialogRequest&) override { return false; }
    bool ShowColorDialog(ColorDialogRequest&) override { return false; }
    bool ShowFontDialog(FontDialogRequest&) override { return false; }
    bool ShowPrintDialog(PrintDialogRequest&) override { return false; }
    intptr_t ShellOpen(const ShellOpenRequest&) override { return 0; }
    [[noreturn]] void EndProcess(int exitCode) override { std::exit(exitCode); }

    LocalTime Now() override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm parts{};
#ifdef _WIN32
        localtime_s(&parts, &seconds);
#else
        localtime_r(&seconds, &parts);
#endif
        // The milliseconds within the current second: an epoch count ending in 1234 ms gives 234.
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        return {Date::FromYMD(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday), parts.tm_hour, parts.tm_min,
                parts.tm_sec, static_cast<int>(millis)};
    }

    std::int64_t UtcSeconds() override {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    uint32_t TickCount() override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        // Cut to 32 bits, so it wraps like GetTickCount; the steady clock's starting point is its
        // own and not necessarily the system start.
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }

    uint32_t RandomSeed() override {
        // The system clock's raw tick count cut to its low 32 bits, which change from one run to
        // the next.
        return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
};

RuntimeServices* installed = nullptr;

RuntimeServices& Headless() {
    static HeadlessServices headless;
    return headless;
}

}  // namespace

RuntimeServices& Services() { return installed ? *installed : Headless(); }

RuntimeServices* InstallServices(RuntimeServices* services) {
    RuntimeServices* previous = installed;
    installed = services;
    return previous;
}

}  // namespace brinsolate
