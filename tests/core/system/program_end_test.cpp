/*
 * Runs the program end and the wait under RecordingServices, which records exit codes and supplies
 * the tick count. VOQUIT must close the open table, run each added exit procedure once, record
 * exit code 0 and throw ProgramEnded. DELAY must count elapsed ticks across the 32-bit wrap,
 * dispatch posted window messages and leave WM_QUIT queued.
 */
#include "core/system/program_end.h"

#include <gtest/gtest.h>

#include "core/system/delay.h"
#include "platform/runtime/program_end.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/win32/windows_api.h"
#include "table_functions/table_driver.h"

namespace brinsolate {
namespace {

// Kept in a global because an exit procedure takes no arguments.
int exitProcedureRuns = 0;
void CountExitProcedure() { ++exitProcedureRuns; }

TEST(ProgramEnd, QuitClosesTheTablesRunsTheExitProceduresAndEnds) {
    RecordingServices seam;
    const testing::ScratchFolder folder("program_end");
    const std::string table = folder / "QUITTEST.DBF";
    // Makes and opens a one-field table so VOQUIT has a current table to close.
    TableAreas().Create(table, {{"NAMA", 'C', 10, 0}});
    TableAreas().Use(table, "", false, false);
    ASSERT_NE(CurrentTable(), nullptr);

    AddExitProcedure(CountExitProcedure);
    EXPECT_THROW(VOQUIT(), ProgramEnded);
    EXPECT_EQ(CurrentTable(), nullptr);
    EXPECT_EQ(exitProcedureRuns, 1);
    EXPECT_EQ(seam.exitCodes, std::vector<int>{0});
}

// A window that counts the messages it is sent while a wait is running.
LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window's extra memory at offset 0 holds a pointer to the test's counter.
    if (message == WM_APP) ++*reinterpret_cast<int*>(::GetWindowLongPtrA(window, 0));
    return ::DefWindowProcA(window, message, wParam, lParam);
}

TEST(Delay, WaitsOnTheTickCountWhileWindowsKeepWorking) {
    RecordingServices seam;
    seam.ticks = 0xFFFFFF00u;  // the tick count wraps during the wait
    seam.tickStep = 25;
    EXPECT_EQ(DELAY(0), 0u);

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CountingProcedure;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "DelayCountingWindow";
    ASSERT_NE(::RegisterClassA(&windowClass), 0);
    // HWND_MESSAGE makes a message-only window, which receives posted messages without being
    // shown.
    HWND window = ::CreateWindowA("DelayCountingWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    int handled = 0;
    ::SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(&handled));
    ::PostMessageA(window, WM_APP, 0, 0);
    ::PostMessageA(window, WM_APP, 0, 0);

    // Starting 256 ticks below the wrap, a 500-tick wait must cross it, and the result must still
    // fall between 500 and 549.
    const uint32_t passed = DELAY(500);
    EXPECT_GE(passed, 500u);
    EXPECT_LT(passed, 550u);
    // Both posted WM_APP messages must have been dispatched during the wait.
    EXPECT_EQ(handled, 2);
    ::DestroyWindow(window);
    ::UnregisterClassA("DelayCountingWindow", windowClass.hInstance);
}

TEST(Delay, LeavesTheQuitMessageForTheLoopThatOwnsIt) {
    RecordingServices seam;
    ::PostQuitMessage(7);
    DELAY(100);
    MSG message;
    ASSERT_TRUE(::PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
}  // namespace brinsolate
