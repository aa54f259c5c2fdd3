#include "platform/gui/clipboard.h"

#include <cstring>

#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

// Closes the clipboard on every path.
struct OpenClipboardScope {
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
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    if (memory == nullptr) return false;
    void* bytes = ::GlobalLock(memory);
    if (bytes == nullptr) {
        ::GlobalFree(memory);
        return false;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory);
    if (::SetClipboardData(CF_TEXT, memory) == nullptr) {
        ::GlobalFree(memory);  // still ours: the clipboard did not take it
        return false;
    }
    return true;
}

std::optional<std::string> ReadClipboardText() {
    if (!::IsClipboardFormatAvailable(CF_TEXT)) return std::nullopt;
    OpenClipboardScope clipboard;
    if (!clipboard.open) return std::nullopt;
    std::string result;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    if (data == nullptr) return result;
    if (const char* text = static_cast<const char*>(::GlobalLock(data))) {
        result = text;
        ::GlobalUnlock(data);
    }
    return result;
}

}  // namespace brinsolate
