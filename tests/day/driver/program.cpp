#include "program.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include "screen.h"
#include "unix_command.h"

namespace brinsolate::day {

std::string Program::Folder() { return Environment("BRI_DAY_PROGRAM_FOLDER"); }

Program::Program(const std::string& arguments) : Program(arguments, Folder()) {}

Program::Program(const std::string& arguments, const std::string& folder) {
    if (folder.empty()) {
        ADD_FAILURE() << "no program folder: run the test with tests/day/with_counter.sh";
        return;
    }
    const std::string exe = folder + "\\Brinsolate.exe";
    std::string line = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                          &info)) {
        ADD_FAILURE() << "cannot start " << exe << " (error " << ::GetLastError() << ")";
        return;
    }
    ::CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
}

Program::~Program() {
    if (!process_) return;
    if (Running()) {
        ADD_FAILURE() << "the program was still running at the end of the test and is ended";
        Kill();
    }
    ::CloseHandle(process_);
}

bool Program::Running() const { return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Program::WaitForEnd(DWORD milliseconds) {
    return process_ && ::WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

void Program::Kill() {
    if (!Running()) return;
    ::TerminateProcess(process_, 9);
    ::WaitForSingleObject(process_, 10000);
}

DWORD Program::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (process_) ::GetExitCodeProcess(process_, &code);
    return code;
}

size_t Program::Memory() const {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return process_ && ::GetProcessMemoryInfo(process_, &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

HWND Program::WindowWhere(const std::function<bool(HWND)>& matches, DWORD milliseconds) const {
    HWND found = nullptr;
    WaitFor(
        [&] {
            for (HWND window : TopWindows(id_))
                if (matches(window)) {
                    found = window;
                    return true;
                }
            return false;
        },
        milliseconds);
    if (found) Activate(found);
    return found;
}

HWND Program::Window(const std::string& caption, DWORD milliseconds) const {
    // Only a window that holds its controls: under load a window of the
    // caption stands on the screen without them (one still being made or
    // one going), and what is read or clicked in it is not there.
    return WindowWhere(
        [&](HWND window) {
            return ::IsWindowEnabled(window) && ::GetWindow(window, GW_CHILD) && TextOf(window) == caption;
        },
        milliseconds);
}

namespace {

bool IsBox(HWND window) {
    char className[64] = {};
    ::GetClassNameA(window, className, sizeof className);
    // A message box is a dialog of the system's class with a static text
    // (Wine and Windows both give it id 0xFFFF) and no template of ours.
    return std::string(className) == "#32770" && ::GetDlgItem(window, 0xFFFF) && ::IsWindowEnabled(window);
}

}  // namespace

HWND Program::Box(DWORD milliseconds) const { return WindowWhere(IsBox, milliseconds); }

std::string Program::BoxText(HWND box) { return TextOf(::GetDlgItem(box, 0xFFFF)); }

std::string Program::AnswerBox(const std::string& button, DWORD milliseconds) const {
    HWND box = Box(milliseconds);
    if (!box) {
        ADD_FAILURE() << "no message box came to answer with " << button;
        return {};
    }
    const std::string text = BoxText(box);
    HWND answer = ChildWithText(box, button);
    if (!answer) {
        ADD_FAILURE() << "the box \"" << text << "\" has no button " << button;
        return text;
    }
    // Under load a click can reach the box before it takes input and be
    // lost: the button is clicked again while the box stays.
    for (int click = 0; click < 5 && ::IsWindow(box); ++click) {
        Click(answer);
        WaitFor([&] { return !::IsWindow(box); }, 4000);
    }
    if (::IsWindow(box)) ADD_FAILURE() << "the box \"" << text << "\" stays after " << button;
    return text;
}

}  // namespace brinsolate::day
