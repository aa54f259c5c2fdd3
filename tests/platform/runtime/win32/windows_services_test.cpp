#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/runtime/win32/windows_services.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

// Plays the person at the screen: waits for the dialog captioned `caption`
// and acts on it from another thread while the dialog's own loop runs.
class Operator {
public:
    template <class Act>
    Operator(const char* caption, Act act)
        : thread_([caption, act] {
              for (int i = 0; i < 500; ++i) {
                  if (HWND dialog = ::FindWindowA("#32770", caption)) {
                      act(dialog);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~Operator() { thread_.join(); }

private:
    std::thread thread_;
};

TEST(WindowsServices, MessageBoxAnswersTheButtonPressed) {
    WindowsServices services;
    Operator person("Seam question", [](HWND box) { ::PostMessageA(box, WM_COMMAND, IDNO, 0); });
    EXPECT_EQ(services.ShowMessageBox({0, "Delete it ?", "Seam question", MB_YESNO}), IDNO);
}

// A form holds its input while its request runs, and a question of the
// request's comes up over it: after the answer the request goes on, and the
// form must still take no Close.
TEST(WindowsServices, MessageBoxLeavesItsOwnerEnabledOrHeldAsItFoundIt) {
    WindowsServices services;
    for (const bool held : {true, false}) {
        HWND form = ::CreateWindowExA(0, "STATIC", "Seam form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                      nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(form, nullptr);
        ::EnableWindow(form, !held);
        {
            Operator person("Seam owner", [](HWND box) { ::PostMessageA(box, WM_COMMAND, IDYES, 0); });
            EXPECT_EQ(
                services.ShowMessageBox({reinterpret_cast<uintptr_t>(form), "Book it now ?", "Seam owner", MB_YESNO}),
                IDYES);
        }
        EXPECT_EQ(::IsWindowEnabled(form) != FALSE, !held) << (held ? "held" : "enabled");
        ::DestroyWindow(form);
    }
}

TEST(WindowsServices, SaveDialogAnswersTheChosenFile) {
    WindowsServices services;
    FileDialogRequest request;
    request.caption = "Seam save";
    request.filters = {{"Pictures", "*.jpg"}};
    Operator person("Seam save", [](HWND dialog) {
        ::SetDlgItemTextA(dialog, 0x47C, "C:\\shot.jpg");  // the file-name field
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(services.ShowSaveDialog(request));
    EXPECT_EQ(request.chosen, std::vector<std::string>{"C:\\shot.jpg"});
}

TEST(WindowsServices, CancelledOpenDialogAnswersFalse) {
    WindowsServices services;
    FileDialogRequest request;
    request.caption = "Seam open";
    Operator person("Seam open", [](HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(services.ShowOpenDialog(request));
    EXPECT_TRUE(request.chosen.empty());
}

TEST(WindowsServices, ClockIsTheSystemClock) {
    WindowsServices services;
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    const LocalTime now = services.Now();
    EXPECT_EQ(now.date, Date::FromYMD(t.wYear, t.wMonth, t.wDay));
    const uint32_t system = ::GetTickCount();
    const uint32_t start = services.TickCount();
    EXPECT_LE(start - system, 1000u) << "the system's tick count";
    // It runs on; Wine moves its tick count in steps, later on a loaded machine.
    for (int i = 0; i < 500 && services.TickCount() - start < 10; ++i) ::Sleep(10);
    EXPECT_GE(services.TickCount() - start, 10u);
}

TEST(WindowsServices, ShellOpenOfAMissingFileFails) {
    WindowsServices services;
    EXPECT_LE(services.ShellOpen({0, "Open", "C:\\no such folder\\no such file.xyz", "", "", SW_SHOWNORMAL}), 32);
}

TEST(WindowsServices, UseWindowsServicesInstallsThem) {
    RuntimeServices* before = InstallServices(nullptr);
    UseWindowsServices();
    EXPECT_NE(dynamic_cast<WindowsServices*>(&Services()), nullptr);
    InstallServices(before);
}

}  // namespace
}  // namespace brinsolate
