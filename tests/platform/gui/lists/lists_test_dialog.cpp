/*
 * Builds the list controls' test dialog from its template and wraps each control id in an object
 * the dialog owns. The list-view hook logs every changing row and can veto the change, and the
 * tree hook logs the name of each expanded node.
 */
#include "lists_test_dialog.h"

namespace brinsolate::test {

bool LISTSDIALOG::Create() {
    if (!INIT(nullptr, "ListsTestDialog", false)) return false;
    pick = OwnControl(std::make_unique<LISTBOX>(this, ID_PICK));
    pickMany = OwnControl(std::make_unique<LISTBOX>(this, ID_PICKMANY));
    sorted = OwnControl(std::make_unique<LISTBOX>(this, ID_SORTED));
    choice = OwnControl(std::make_unique<COMBOBOX>(this, ID_CHOICE));
    typed = OwnControl(std::make_unique<COMBOBOX>(this, ID_TYPED));
    rows = OwnControl(std::make_unique<LISTVIEW>(this, ID_ROWS));
    tree = OwnControl(std::make_unique<TREEVIEW>(this, ID_TREE));
    return true;
}

void LISTSDIALOG::LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& e) {
    changing.push_back(e.ITEMINDEX());
    // This hook never refuses a change to a zero new state. It refuses nothing at all while
    // refuseDisabledRows is off.
    if (!refuseDisabledRows || e.NEWSTATE() == 0) return;
    // A return value of 1 refuses the change, and a row without attributes is let through.
    if (auto row = rows->GETITEMATTRIBUTES(e.ITEMINDEX()); row && row->DISABLED()) EVENTRETURNVALUE = 1;
}

void LISTSDIALOG::TREEVIEWITEMEXPANDED(TREEVIEWEVENT& e) {
    if (auto node = tree->GETITEMATTRIBUTES(e.ITEMHANDLE())) expanded.push_back(node->NAMESYM());
}

DEFINE_CLASS(LISTSDIALOG)

}  // namespace brinsolate::test
