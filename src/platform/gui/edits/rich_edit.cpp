/*
 * Sets up the rich edit: its library is loaded once, both constructors turn on ENM_CHANGE so text
 * changes are reported, and the alignment and text-colour setters reach the whole text. ALIGNMENT
 * maps the control's paragraph alignment to and from 1, 2 and 3.
 */
#include "platform/gui/edits/rich_edit.h"

namespace brinsolate {
namespace {

// The rich edit reports text changes only when asked to.
void ReportChanges(HWND edit) {
    ::SendMessageA(edit, EM_SETEVENTMASK, 0, ::SendMessageA(edit, EM_GETEVENTMASK, 0, 0) | ENM_CHANGE);
}

}  // namespace

bool LoadRichEditLibrary() {
    // Kept for the life of the process: windows of its class may exist until the end.
    static const HMODULE library = ::LoadLibraryA("riched20.dll");
    return library != nullptr;
}

RICHEDIT::RICHEDIT(WINDOW* owner, int id) : EDIT(owner, id) { ReportChanges(HANDLE()); }

RICHEDIT::RICHEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : EDIT(owner, id, origin, size, style, LoadRichEditLibrary() ? RICHEDIT_CLASSA : "") {
    ReportChanges(HANDLE());
}

int RICHEDIT::ALIGNMENT() const {
    PARAFORMAT format{};
    format.cbSize = sizeof format;
    format.dwMask = PFM_ALIGNMENT;
    ::SendMessageA(HANDLE(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    switch (format.wAlignment) {
        case PFA_RIGHT: return 2;
        case PFA_CENTER: return 3;
        // Any other alignment, justified included, reads as 1.
        default: return 1;
    }
}

void RICHEDIT::ALIGNMENT(int alignment) {
    PARAFORMAT format{};
    format.cbSize = sizeof format;
    format.dwMask = PFM_ALIGNMENT;
    format.wAlignment = alignment == 2 ? PFA_RIGHT : alignment == 3 ? PFA_CENTER : PFA_LEFT;
    // The selection is kept, the whole text selected so the format reaches every paragraph, and
    // the selection then put back.
    const class SELECTION kept = SELECTION();
    SELECTION({0, -1});
    ::SendMessageA(HANDLE(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    SELECTION(kept);
}

void RICHEDIT::TEXTCOLOR(const class COLOR& color) {
    EDIT::TEXTCOLOR(color);
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = color.Value();
    ::SendMessageA(HANDLE(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

DEFINE_CLASS(RICHEDIT)
DECLARE_ACCESSES(RICHEDIT, ALIGNMENT)

}  // namespace brinsolate
