/*
 * Writes and reads plain ANSI text on the system clipboard, closing it on every return path
 * through a scope guard.
 */
#include "platform/gui/clipboard.h"

#include <cstring>

#include "platform/win32/handles.h"

namespace brinsolate {

namespace {

// Closes the clipboard on every path.
struct OpenClipboardScope {
    // A null owner opens the clipboard for the current task.
    bool open = ::OpenClipboard(nullptr) != FALSE;
    ~OpenClipboardScope() {
        if (open) ::CloseClipboard();
    }
};

}  // namespace

bool WriteClipboardText(const std::string& text) {
    OpenClipboardScope clipboard;
    if (!clipboard.open) return false;
    ::EmptyClipboard();
    // One extra byte carries the terminating zero that CF_TEXT needs.
    GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1));
    if (!memory) return false;
    void* bytes = ::GlobalLock(memory.get());
    if (bytes == nullptr) return false;
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory.get());
    // On failure the block is still held by memory, not by the clipboard.
    if (::SetClipboardData(CF_TEXT, memory.get()) == nullptr) return false;
    (void)memory.release();  // the clipboard owns it now
    return true;
}

std::optional<std::string> ReadClipboardText() {
    // Checked before opening, so a missing text format leaves the clipboard untouched.
    if (!::IsClipboardFormatAvailable(CF_TEXT)) return std::nullopt;
    OpenClipboardScope clipboard;
    if (!clipboard.open) return std::nullopt;
    std::string result;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    // A missing data handle or a failed lock gives an empty string, not nullopt.
    if (data == nullptr) return result;
    if (const char* text = static_cast<const char*>(::GlobalLock(data))) {
        // Copies up to the first zero byte.
        result = text;
        ::GlobalUnlock(data);
    }
    return result;
}

}  // namespace brinsolate
