// F1 lists the edit's keys; "c" in a number opens the calculator, whose Ins
// writes its result back into the edit.
#include "edits/single_line/single_line_edit.h"
#include "utility/calculator/calculator_window.h"
#include "utility/key_help/key_help.h"
#include "windows/app/form_windows.h"

namespace brinsolate {

void _SINGLELINEEDIT::ShowKeyHelp() {
    KEYHELP help;
    if (help.INIT(OWNER(), KEYLIST())) help.SHOW();
}

// An in-place editor of a grid is a child of the grid: the calculator then
// belongs to the grid's owner window.
void _SINGLELINEEDIT::OpenCalculator() {
    CONTROL* grid = GridAround(HANDLE());
    WINCALCULATOR calculator;
    if (calculator.INIT(grid ? grid->OWNER() : OWNER(), this)) calculator.SHOW();
}

}  // namespace brinsolate
