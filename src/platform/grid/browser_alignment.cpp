// What the framework asks of every grid of the component.
#include "platform/grid/browser.h"
#include "platform/grid/grid_data_server.h"

namespace brinsolate {

// Stores the alignment in the caption view, which PaintCaptions uses for any column whose own
// caption view has none. It then redraws only the caption band and answers the value it was given.
int BBROWSER::CAPTIONALIGNMENT(int nAlignment) {
    CAPTIONVIEW()->ALIGNMENT = nAlignment;
    REDRAW(Symbol("CAPTION"));
    return nAlignment;
}

int BBROWSER::COLUMNALIGNMENT(int nAlignment) {
    DATAVIEW()->ALIGNMENT = nAlignment;
    REDRAW();
    return nAlignment;
}

int BBROWSER::BROWSERNEXTCONTROL() {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_TAB;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
    return 0;
}

int BBROWSER::MYGETROWNO() {
    if (!Data()) return 0;
    const int position = GETVISIBLEPOSFROMRECNO(Data()->RECNO());
    if (position <= 0) return 0;
    // Visible positions are 1-based, hence the minus one into AURECORD. Element 6 of that entry is
    // answered as a long.
    return AURECORD()[size_t(position - 1)].AsArray()[6].AsLong();
}

}  // namespace brinsolate
