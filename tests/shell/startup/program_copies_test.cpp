// Copies of the program started from one folder on drive C: with
// CreateProcess: the second copy ends silently at the lock while the first
// runs on. The first is startup_held_copy.exe (the start-up with the test's
// windows, which stay until closed), or Brinsolate.exe itself, which stays
// at its login window until that is closed.
#include <gtest/gtest.h>

#include <string>

#include "core/system/program_path.h"
#include "platform/win32/handles.h"
#include "shell/startup/lock_file.h"

namespace brinsolate {
namespace {

constexpr DWORD kPatience = 30000;  // ms; a copy that shows a box never ends on its own
constexpr char kOperatorCopy[] = "Brinsolate held copy: operator";
constexpr char kBalanceCheckCopy[] = "Brinsolate held copy: balance check";

struct Copy {
    KernelHandle process;
    bool started = false;
    Copy() = default;
    Copy(Copy&&) = default;
    // A copy still running when the test ends would hold the lock for the next.
    ~Copy() {
        if (process && ::WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT) ::TerminateProcess(process.get(), 1);
    }
};

Copy StartCopy(const std::string& program, const std::string& arguments = "") {
    std::string commandLine;
    commandLine.append("\"").append(ProgramFolder()).append(program).append("\"");
    if (!arguments.empty()) commandLine.append(" ").append(arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    Copy copy;
    copy.started = ::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                    ProgramFolder().c_str(), &startup, &info);
    if (copy.started) {
        KernelHandle thread(info.hThread);
        copy.process.reset(info.hProcess);
    }
    return copy;
}

// The copy's exit code once it has ended; -1 when it did not end in time.
long long ExitCodeAfterEnd(const Copy& copy) {
    if (::WaitForSingleObject(copy.process.get(), kPatience) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(copy.process.get(), &code);
    return code;
}

HWND WaitForWindow(const char* caption) {
    for (DWORD waited = 0; waited < kPatience; waited += 50) {
        if (HWND window = ::FindWindowA(nullptr, caption)) return window;
        ::Sleep(50);
    }
    return nullptr;
}

bool LockIsFree() {
    return static_cast<bool>(FileHandle(::CreateFileA(AppLockFileName().c_str(), GENERIC_READ, 0, nullptr,
                                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

TEST(ProgramCopies, TheSecondCopyFromTheSameFolderEndsSilentlyAndTheFirstRunsOn) {
    Copy first = StartCopy("startup_held_copy.exe");
    ASSERT_TRUE(first.started);
    HWND firstWindow = WaitForWindow(kOperatorCopy);
    ASSERT_TRUE(firstWindow) << "the first copy never opened its main window";

    Copy second = StartCopy("startup_held_copy.exe");
    ASSERT_TRUE(second.started);
    EXPECT_EQ(ExitCodeAfterEnd(second), 0) << "the second copy did not end by itself";
    Copy program = StartCopy("Brinsolate.exe");
    ASSERT_TRUE(program.started);
    EXPECT_EQ(ExitCodeAfterEnd(program), 0) << "Brinsolate.exe did not end by itself";

    EXPECT_EQ(::WaitForSingleObject(first.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the first copy was disturbed";
    EXPECT_TRUE(::IsWindow(firstWindow));
    EXPECT_FALSE(LockIsFree());

    ::PostMessageA(firstWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitCodeAfterEnd(first), 0);
    EXPECT_TRUE(LockIsFree()) << "the lock outlives the first copy";
}

TEST(ProgramCopies, TheSwitchInAnyCaseStartsTheBalanceCheckStation) {
    Copy copy = StartCopy("startup_held_copy.exe", "/cekSaldo");
    ASSERT_TRUE(copy.started);
    HWND window = WaitForWindow(kBalanceCheckCopy);
    ASSERT_TRUE(window) << "no balance-check main window";
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitCodeAfterEnd(copy), 0);
}

TEST(ProgramCopies, TheProgramWaitsAtItsLoginASecondCopyEndsAndClosingTheLoginEndsIt) {
    const std::string reportData = ProgramFolder().substr(0, 3) + "Temp_Pay\\Rep_DB";
    ::RemoveDirectoryA(reportData.c_str());
    Copy program = StartCopy("Brinsolate.exe");
    ASSERT_TRUE(program.started);
    HWND login = WaitForWindow("User Login");
    ASSERT_TRUE(login) << "no login window";
    EXPECT_NE(::GetFileAttributesA(reportData.c_str()), INVALID_FILE_ATTRIBUTES) << "the checks did not run";
    EXPECT_FALSE(LockIsFree());

    Copy second = StartCopy("Brinsolate.exe");
    ASSERT_TRUE(second.started);
    EXPECT_EQ(ExitCodeAfterEnd(second), 0) << "the second copy did not end by itself";
    EXPECT_TRUE(::IsWindow(login)) << "the first copy was disturbed";

    ::PostMessageA(login, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitCodeAfterEnd(program), 0);
    EXPECT_TRUE(LockIsFree());
}

}  // namespace
}  // namespace brinsolate
