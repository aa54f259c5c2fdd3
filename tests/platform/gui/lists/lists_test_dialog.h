// The dialog the list controls' tests drive: one of each list control bound
// to its template item, and the owner hooks recording what reached them.
#pragma once

#include <vector>

#include "platform/gui/dialog_window.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/gui/lists/list_box.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/tree_view.h"
#include "lists_test_ids.h"

namespace brinsolate::test {

class LISTSDIALOG : public DIALOGWINDOW, public ListSortOrder {
    DECLARE_CLASS(LISTSDIALOG, DIALOGWINDOW)
    // Creates the dialog, modeless and hidden, with its controls.
    bool Create();

    void LISTBOXSELECT(CONTROLEVENT& e) override { selections.push_back(e.CONTROLID()); }
    void EDITCHANGE(CONTROLEVENT& e) override { edits.push_back(e.CONTROLID()); }
    void LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& e) override;
    void LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT& e) override { changed.push_back(e.ITEMINDEX()); }
    void LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT& e) override { columnClicks.push_back(e.COLUMNINDEX()); }
    void LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& e) override { mouseRows.push_back(e.ITEMINDEX()); }
    void TREEVIEWITEMEXPANDED(TREEVIEWEVENT& e) override;
    Symbol CSORTCOLUMN() const override { return sortColumn; }
    bool LASCEN() const override { return ascending; }

    LISTBOX* pick = nullptr;
    LISTBOX* pickMany = nullptr;
    LISTBOX* sorted = nullptr;
    COMBOBOX* choice = nullptr;
    COMBOBOX* typed = nullptr;
    LISTVIEW* rows = nullptr;
    TREEVIEW* tree = nullptr;

    std::vector<int> selections;
    std::vector<int> edits;
    std::vector<int> changing;
    std::vector<int> changed;
    std::vector<int> columnClicks;
    std::vector<int> mouseRows;
    std::vector<Symbol> expanded;
    // Refuses every change of a disabled row, as the owning windows do.
    bool refuseDisabledRows = true;
    // The order the list view's LISTVIEWSORT compares by.
    Symbol sortColumn;
    bool ascending = true;
};

}  // namespace brinsolate::test
