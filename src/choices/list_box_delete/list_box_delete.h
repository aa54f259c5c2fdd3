// The list-box delete protocol: after a question (No by default) the
// selected entries go, from the bottom up, to the window's hooks, and only
// those a hook agreed to leave the list box. LBHAPUSRECORD is for entries
// whose return values are record numbers of a table, LBHAPUSITEM for plain
// entries. A window takes part by deriving from ListBoxDeleteProtocol and
// overriding the hooks it needs.
#pragma once

#include "choices/list_box_delete/delete_steps.h"
#include "platform/gui/lists/list_box.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class WINDOW;

class ListBoxDeleteProtocol {
public:
    virtual ~ListBoxDeleteProtocol() = default;

    // TRUE when the user answered Yes; FALSE after No, or when no entry with
    // a return value above 0 is selected.
    virtual bool LBHAPUSRECORD(LISTBOX& oListBox, const Value& uAlias, const Value& uExtra);
    virtual bool LBHAPUSITEM(LISTBOX& oListBox);

    // --- Hooks: PRE once, DO per entry (TRUE removes it), EX once after --------
    virtual void LBHAPUSRECORDPRE() {}
    // Moves the alias's work area to the entry's record, refusing one marked
    // deleted, then asks DOEX.
    virtual bool LBHAPUSRECORDDO(LISTBOX& oListBox, const Value& uAlias, int nItem, const Value& uExtra);
    virtual bool LBHAPUSRECORDDOEX(const Value& uAlias, const Value& uExtra) { return true; }
    virtual void LBHAPUSRECORDEX() {}
    virtual void LBHAPUSITEMPRE() {}
    virtual bool LBHAPUSITEMDO(int nItem) { return nItem > 0 && LBHAPUSITEMDOEX(nItem); }
    virtual bool LBHAPUSITEMDOEX(int nItem) { return true; }
    virtual void LBHAPUSITEMEX() {}

private:
    // Asks, runs the hooks over the selected entries from the bottom up and
    // removes those `remove` agreed to.
    template <class Pre, class Remove, class Ex>
    bool Run(LISTBOX& listBox, DeleteForm form, Pre pre, Remove remove, Ex ex);
};

}  // namespace brinsolate
