/*
 * Passes the table functions' error box and program end on to the core, and answers the
 * call-stack, file-existence, file-size and erase questions itself. The call stack is read from
 * the runtime frame stack, and the file questions go through std::filesystem with error codes
 * instead of exceptions.
 */
#include "data/tables/table_core_services.h"

#include <cstring>
#include <filesystem>

#include "core/boxes/message_boxes.h"
#include "core/system/program_end.h"
#include "platform/runtime/frame_stack.h"

namespace brinsolate::table_services {

void ErrorBox(VOBJECT* owner, const std::string& text) { BOXERROR(owner, text); }

std::string CallStack(uint16_t skip) {
    std::string text = "\r\n";
    // Level 0 is the routine that asks: CallStack(1) lists it first.
    for (std::size_t level = skip ? skip - 1u : 0u;; ++level) {
        const Activation a = ActivationAt(level);
        // A line of 0 marks the first level past the active routines.
        if (a.line == 0) break;
        text += a.module + ": " + a.routine + " (Line: " + std::to_string(a.line) + ")\r\n";
    }
    return text;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

int64_t FileSize(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing or unreadable file gives 0 through the error code.
    return ec ? 0 : int64_t(size);
}

bool EraseFile(VOBJECT* owner, const std::string& path) {
    // A file that is already absent counts as erased, and no box is shown.
    if (!FileExists(path)) return true;
    std::error_code ec;
    if (std::filesystem::remove(path, ec)) return true;
    ErrorBox(owner, "Failed deleting file : " + path + " !\r\nDOS Error: " + ec.message());
    return false;
}

// Error number 0 gives an empty text instead of strerror's text for it.
std::string OsErrorText(int osError) { return osError ? std::strerror(osError) : std::string(); }

void Quit() { VOQUIT(); }

}  // namespace brinsolate::table_services
