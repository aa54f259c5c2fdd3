/*
 * Starts the report programs without waiting for them, and reports a failed start in an error box.
 */
#include "members/reports/external_program.h"

#include "core/boxes/message_boxes.h"
#include "platform/runtime/error_texts.h"
#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

bool StartReportProgram(VOBJECT* owner, const std::string& program, const std::string& commandLine) {
    std::string line = commandLine;  // CreateProcessA may write into it
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // No handles are inherited and the child gets its own console; it takes our current directory
    // and environment.
    if (!::CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr,
                          &startup, &started)) {
        // Read at once, before the box's calls can change the last error.
        const DWORD error = ::GetLastError();
        BOXERROR(owner, "Failed starting program : " + program + "\r\n" + OsErrorText(error));
        return false;
    }
    // Nobody waits for it: both handles go at once.
    KernelHandle process(started.hProcess), thread(started.hThread);
    return true;
}

}  // namespace brinsolate
