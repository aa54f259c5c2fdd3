#include "data_window_test_windows.h"

#include "platform/gui/controls/push_button.h"

namespace brinsolate::test {

bool CUSTOMERWINDOW::Create(const WindowOwner& owner, int controlId) {
    if (!INIT(owner, "CustomerForm", controlId)) return false;
    OwnControl(std::make_unique<PUSHBUTTON>(this, ID_ADD))->NAMESYM("BUTTONADD"_sym);
    OwnControl(std::make_unique<PUSHBUTTON>(this, ID_HIDDEN))->NAMESYM("BUTTONHIDDEN"_sym);
    return true;
}

}  // namespace brinsolate::test
