// The counter's waits, timed from outside on the installed program as the
// day's driver starts and drives it (run.sh runs it beside a counter):
// the start to the login window painted against a bare Win32 window's start
// to its first paint, the login to the main window painted and one top-up
// to its printed receipt. Medians of several rounds, the two programs
// taking turns.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../run_timing.h"
#include "counter_day_topup.h"
#include "program.h"
#include "screen.h"
#include "server_database.h"
#include "shown_picture.h"
#include "unix_command.h"

namespace brinsolate::bench {
namespace {

using day::Program;
using Clock = PictureWatch::Clock;

constexpr const char* kProgramKey = "Software\\Morvek\\Brinsolate";
constexpr const char* kScope = "counterdaybench";
constexpr int kLoginUser = 107, kLoginPassword = 108, kWebCodeText = 102;
constexpr int kPollMilliseconds = 10;
constexpr int kLimitMilliseconds = 60000;

struct StartFigures {
    double bare = 0;         // the bare window: CreateProcess to painted
    double firstWindow = 0;  // the program's first window (the splash) painted
    double loginShown = 0;   // the login window visible
    double loginPainted = 0;
    double mainPainted = 0;  // the click on Ok to the main window painted
    double topUp = 0;        // Save to the receipt's PDF
};

std::string Caption(HWND window) {
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);  // kept by the system: no message to a busy program
    return day::Plain(text);
}

HWND TopWindowCaptioned(DWORD processId, const std::string& caption) {
    for (HWND window : day::TopWindows(processId))
        if (Caption(window) == caption) return window;
    return nullptr;
}

// The operator's main window: the one with the "Top Up" button.
HWND MainWindowOf(DWORD processId) {
    for (HWND window : day::TopWindows(processId)) {
        HWND found = nullptr;
        ::EnumChildWindows(
            window,
            [](HWND child, LPARAM data) -> BOOL {
                if (Caption(child) != "Top Up") return TRUE;
                *reinterpret_cast<HWND*>(data) = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found && ::IsWindowEnabled(window)) return window;
    }
    return nullptr;
}

// Says which wait of the round gave up, with a picture of the screen when
// BRI_DAY_SCREENSHOTS names a folder; answers FALSE.
bool GaveUp(const char* wait) {
    std::fprintf(stderr, "gave up waiting for %s\n", wait);
    day::Screenshot(std::string("bench-gave-up"));
    return false;
}

// Looks every few milliseconds until `done` answers TRUE; FALSE after the limit.
template <typename Done>
bool Poll(Done done) {
    const auto start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > std::chrono::milliseconds(kLimitMilliseconds)) return false;
        ::Sleep(kPollMilliseconds);
    }
    return true;
}

std::string ProgramFolderOfBench() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// Starts the bare window and answers the milliseconds to its first paint.
double BareWindowStart() {
    const ScreenPicture background;
    std::string exe = ProgramFolderOfBench() + "bare_window.exe";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const auto start = Clock::now();
    if (!::CreateProcessA(exe.c_str(), exe.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        std::fprintf(stderr, "cannot start %s\n", exe.c_str());
        std::exit(1);
    }
    PictureWatch window(background);
    const bool painted = Poll([&] {
        if (!window.Window()) window.Follow(TopWindowCaptioned(info.dwProcessId, "Bare Window"));
        return window.Look();
    });
    if (window.Window()) ::PostMessageA(window.Window(), WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) ::TerminateProcess(info.hProcess, 1);
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    return painted ? Milliseconds(start, window.PaintedAt()) : (GaveUp("the bare window painted"), -1);
}

void LogIn(HWND login) {
    day::Activate(login);
    day::TypeInto(day::Child(login, kLoginUser), day::Environment("BRI_TEST_USER"));
    day::TypeInto(day::Child(login, kLoginPassword), day::Environment("BRI_TEST_PASSWORD"));
}

// When the main window came painted on the screen; nothing after the limit.
std::optional<Clock::time_point> MainWindowPainted(const Program& app, const ScreenPicture& background) {
    PictureWatch main(background);
    if (!Poll([&] {
            if (!main.Window()) main.Follow(MainWindowOf(app.Id()));
            return main.Look();
        }))
        return std::nullopt;
    return main.PaintedAt();
}

// Ends the program as the operator does, from its painted main window: Exit,
// then Yes. A click that Wine drops while the box comes up is repeated,
// since a round must not fail on the driver's timing.
bool EndProgram(Program& app) {
    HWND main = MainWindowOf(app.Id());
    if (!main) return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        HWND box = app.Box(attempt == 0 ? 0 : 1000);  // a box still up from the last attempt
        if (!box) {
            day::Activate(main);
            day::Click(day::ChildWithText(main, "Exit"));
            box = app.Box(5000);
        }
        if (box) day::Click(day::ChildWithText(box, "Yes"));
        if (app.WaitForEnd(5000)) return true;
    }
    return false;
}

// The first start of a counter: logs in with the web code, which the program
// keeps, so the timed starts log in without the web-code window.
bool FirstStart() {
    Program app;
    HWND login = app.Window("User Login", kLimitMilliseconds);
    if (!login) return GaveUp("the first login window");
    LogIn(login);
    day::Click(day::ChildWithText(login, "Ok"));
    HWND webCode = app.Window("Web Code");
    if (!webCode) return GaveUp("the web-code window");
    day::TypeInto(day::Child(webCode, kWebCodeText), day::Environment("BRI_TEST_WEBCODE"));
    day::Click(day::ChildWithText(webCode, "Ok"));
    const ScreenPicture background;
    if (!MainWindowPainted(app, background)) return GaveUp("the first main window");
    return EndProgram(app) || GaveUp("the program's end");
}

bool ProgramStart(StartFigures& figures) {
    const ScreenPicture background;
    const auto start = Clock::now();
    Program app;
    if (!app.Started()) return false;
    PictureWatch first(background), login(background);
    Clock::time_point loginShown{};
    const bool loginPainted = Poll([&] {
        if (!first.Window()) {
            const std::vector<HWND> windows = day::TopWindows(app.Id());
            if (!windows.empty()) first.Follow(windows.front());
        }
        if (!login.Window()) {
            login.Follow(TopWindowCaptioned(app.Id(), "User Login"));
            if (login.Window()) loginShown = Clock::now();
        }
        first.Look();
        return login.Look() && first.Painted();
    });
    if (!loginPainted) return GaveUp("the login window painted");
    figures.firstWindow = Milliseconds(start, first.PaintedAt());
    figures.loginShown = Milliseconds(start, loginShown);
    figures.loginPainted = Milliseconds(start, login.PaintedAt());

    LogIn(login.Window());
    HWND ok = day::ChildWithText(login.Window(), "Ok");
    const ScreenPicture beforeOk;
    const auto okAt = Clock::now();
    day::Click(ok);
    const std::optional<Clock::time_point> mainPainted = MainWindowPainted(app, beforeOk);
    if (!mainPainted) return GaveUp("the main window painted");
    figures.mainPainted = Milliseconds(okAt, *mainPainted);
    const std::optional<double> topUp = TimeTopUp(app);
    if (!topUp) return GaveUp("the top-up");
    figures.topUp = *topUp;
    return EndProgram(app) || GaveUp("the program's end");
}

void SetUpCounter() {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kProgramKey);
    HKEY key = nullptr;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    const std::string address = day::Environment("BRI_TEST_SERVER") + "/" + kScope;
    ::RegSetValueExA(key, "Lokasi", 0, REG_SZ, reinterpret_cast<const BYTE*>(address.c_str()),
                     DWORD(address.size() + 1));
    const DWORD branch = 1;  // the demo's head office, so that the top-up is open
    ::RegSetValueExA(key, "KodeCabang", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&branch), sizeof branch);
    ::RegCloseKey(key);
}

int Run(int rounds) {
    SetUpCounter();
    if (!PrepareTopUpMember(kScope)) return 1;
    if (!FirstStart()) {
        std::fprintf(stderr, "the first start and login failed\n");
        return 1;
    }
    BareWindowStart();  // both programs' files in the cache before the timed rounds
    std::vector<StartFigures> all;
    for (int round = 0; round < rounds; ++round) {
        StartFigures figures;
        figures.bare = BareWindowStart();
        if (figures.bare < 0 || !ProgramStart(figures)) {
            std::fprintf(stderr, "round %d failed\n", round + 1);
            return 1;
        }
        std::fprintf(stderr,
                     "round %d: bare %.0f, splash %.0f, login shown %.0f, painted %.0f, main %.0f, top-up %.0f ms\n",
                     round + 1, figures.bare, figures.firstWindow, figures.loginShown, figures.loginPainted,
                     figures.mainPainted, figures.topUp);
        all.push_back(figures);
    }
    // Every timed Save booked one top-up, or the figure times something else.
    const std::string booked = day::ServerDatabase(kScope).Value("SELECT COUNT(*) FROM mutations WHERE debet > 0");
    if (booked != std::to_string(rounds)) {
        std::fprintf(stderr, "the server booked %s top-ups in %d rounds\n", booked.c_str(), rounds);
        return 1;
    }
    const auto median = [&](double StartFigures::*field) {
        std::vector<double> values;
        for (const StartFigures& figures : all) values.push_back(figures.*field);
        return Median(values);
    };
    const double bare = median(&StartFigures::bare), login = median(&StartFigures::loginPainted);
    std::printf("start to a bare Win32 window painted: %.0f ms (median of %d)\n", bare, rounds);
    std::printf("start to the program's first window (the splash) painted: %.0f ms\n",
                median(&StartFigures::firstWindow));
    std::printf("start to the login window shown: %.0f ms\n", median(&StartFigures::loginShown));
    std::vector<double> ratios;  // each round's pair, started close together, sees the same load
    for (const StartFigures& figures : all) ratios.push_back(figures.loginPainted / figures.bare);
    std::printf(
        "start to the login window painted: %.0f ms = %.1f x the bare window (median of the rounds' "
        "ratios %.1f; target 2)\n",
        login, login / bare, Median(ratios));
    std::printf("login (Ok clicked) to the main window painted: %.0f ms\n", median(&StartFigures::mainPainted));
    std::printf("one top-up, Save to the receipt's PDF in the printer's folder: %.0f ms\n",
                median(&StartFigures::topUp));
    std::fflush(stdout);
    return 0;
}

}  // namespace
}  // namespace brinsolate::bench

int main(int argc, char** argv) { return brinsolate::bench::Run(argc > 1 ? std::atoi(argv[1]) : 5); }
