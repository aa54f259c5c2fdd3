// F1 lists the edit's keys; "c" in a number opens the calculator, whose Ins
// writes its result back into the edit.
#include "edits/single_line/edit_key_windows.h"
#include "edits/single_line/single_line_edit.h"
#include "windows/app/form_windows.h"

namespace brinsolate {
namespace {

EditKeyWindows*& Installed() {
    static EditKeyWindows* windows = nullptr;
    return windows;
}

}  // namespace

void SetEditKeyWindows(EditKeyWindows* windows) { Installed() = windows; }

void _SINGLELINEEDIT::ShowKeyHelp() {
    if (Installed()) Installed()->ShowKeyHelp(OWNER(), KEYLIST());
}

// An in-place editor of a grid is a child of the grid: the calculator then
// belongs to the grid's owner window.
void _SINGLELINEEDIT::OpenCalculator() {
    CONTROL* grid = GridAround(HANDLE());
    if (Installed()) Installed()->OpenCalculator(grid ? grid->OWNER() : OWNER(), this);
}

}  // namespace brinsolate
