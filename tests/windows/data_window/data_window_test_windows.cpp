#include "data_window_test_windows.h"

#include "core/private_messages.h"
#include "platform/gui/controls/push_button.h"

namespace brinsolate::test {

// Returns false and adds no controls when INIT fails. Otherwise the two buttons get symbol names,
// and the list view gets the name ROWS, which the list hooks receive.
bool CUSTOMERWINDOW::Create(const WindowOwner& owner, int controlId) {
    if (!INIT(owner, "CustomerForm", controlId)) return false;
    OwnControl(std::make_unique<PUSHBUTTON>(this, ID_ADD))->NAMESYM("BUTTONADD"_sym);
    OwnControl(std::make_unique<PUSHBUTTON>(this, ID_HIDDEN))->NAMESYM("BUTTONHIDDEN"_sym);
    code = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_CODE));
    code->CAPTION("C001");  // the mandatory field starts filled in
    rows = OwnControl(std::make_unique<_LISTVIEW>(this, ID_ROWS));
    rows->NAMESYM("ROWS"_sym);
    return true;
}

// Counts kListViewItemChanged and answers 1 without passing it on; every other message goes to
// LISTVIEW.
LRESULT _LISTVIEW::DISPATCH(EVENT& e) {
    if (e.MESSAGE() != msg::kListViewItemChanged) return LISTVIEW::DISPATCH(e);
    ++selectionNotices;
    return 1;
}

DEFINE_CLASS(_SINGLELINEEDIT)
DEFINE_CLASS(_LISTVIEW)
DEFINE_CLASS(CUSTOMERWINDOW)
DEFINE_CLASS(BROWSEWINDOW)
DEFINE_CLASS(_DWDATABROWSER)
DECLARE_METHODS(CUSTOMERWINDOW, BUTTONTAMBAH, BROWSERTAMBAH, BUTTONADD, BUTTONHIDDEN, CHECKSYSMENUEXTRA1,
                CHECKSYSMENUEXTRA3, BUTTONTAMBAHPILIHAN, BTNTAMBAHPILIHAN, BUTTONHELPCALL)
DECLARE_METHODS(BROWSEWINDOW, BROWSERTAMBAH)

}  // namespace brinsolate::test
