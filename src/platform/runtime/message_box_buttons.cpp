#include "platform/runtime/message_box_buttons.h"

#include <vector>

namespace brinsolate {

int DefaultButtonOf(uint32_t style) {
    // Button ids: IDOK 1, IDCANCEL 2, IDABORT 3, IDRETRY 4, IDIGNORE 5,
    // IDYES 6, IDNO 7, IDTRYAGAIN 10, IDCONTINUE 11.
    static const std::vector<int> kButtonSets[] = {
        {1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}, {2, 10, 11},
    };
    const uint32_t set = style & 0xFu;                  // MB_TYPEMASK
    const uint32_t defaultIndex = (style >> 8) & 0xFu;  // MB_DEFMASK: MB_DEFBUTTON2 is 0x100
    const std::vector<int>& buttons = set < std::size(kButtonSets) ? kButtonSets[set] : kButtonSets[0];
    return defaultIndex < buttons.size() ? buttons[defaultIndex] : buttons[0];
}

}  // namespace brinsolate
