/*
 * Run carries both protocols: it asks the question and, on Yes, runs the PRE hook, the per-entry
 * remover and the EX hook under the wait pointer. The two public entries differ only in the
 * question's wording and in which virtual hooks their lambdas call, so overrides in the window
 * take effect.
 */
#include "choices/list_box_delete/list_box_delete.h"

#include <vector>

#include "choices/list_box_delete/delete_steps.h"
#include "platform/gui/window.h"
#include "table_functions/vo_navigation.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

// An entry counts as chosen in the one-entry case only with a number above 0.
bool HasPositiveValue(const LISTBOX& listBox) {
    const Value value = listBox.VALUE();
    return value.IsNumeric() && value.AsFloat() > 0;
}

}  // namespace

template <class Pre, class Remove, class Ex>
bool ListBoxDeleteProtocol::Run(LISTBOX& listBox, DeleteForm form, Pre pre, Remove remove, Ex ex) {
    // Null when the object is not a WINDOW; the question and the pointer then get null.
    auto* window = dynamic_cast<WINDOW*>(this);
    const bool several = listBox.SELECTEDCOUNT() > 1;
    bool answer = false;
    if (several || HasPositiveValue(listBox)) answer = AskDeleteQuestion(window, form, several);
    if (answer) {
        DeleteWaitPointer wait(window);
        pre();
        const std::vector<int> items = several ? SelectedEntries(listBox) : std::vector<int>{listBox.CURRENTITEMNO()};
        // Bottom up, so removing an entry does not renumber those still to come: with {2, 5, 7}, 7
        // goes before 5 and 5 before 2, whereas removing 2 first would turn 5 into 4.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (remove(*item)) listBox.DELETEITEM(*item);
        listBox.SETFOCUSONSELECTEDITEM();
        ex();
    }
    // Focus returns to the list box after No as well.
    listBox.SETFOCUS();
    return answer;
}

bool ListBoxDeleteProtocol::LBHAPUSRECORD(LISTBOX& oListBox, const Value& uAlias, const Value& uExtra) {
    return Run(
        oListBox, DeleteForm::Record, [&] { LBHAPUSRECORDPRE(); },
        [&](int item) { return LBHAPUSRECORDDO(oListBox, uAlias, item, uExtra); }, [&] { LBHAPUSRECORDEX(); });
}

bool ListBoxDeleteProtocol::LBHAPUSITEM(LISTBOX& oListBox) {
    return Run(
        oListBox, DeleteForm::Item, [&] { LBHAPUSITEMPRE(); }, [&](int item) { return LBHAPUSITEMDO(item); },
        [&] { LBHAPUSITEMEX(); });
}

bool ListBoxDeleteProtocol::LBHAPUSRECORDDO(LISTBOX& oListBox, const Value& uAlias, int nItem, const Value& uExtra) {
    if (nItem <= 0 || nItem > oListBox.ITEMCOUNT()) return false;
    const Value record = oListBox.RETVALUES()[std::size_t(nItem - 1)];
    bool onRecord = false;
    InWorkArea(uAlias, [&](tables::WorkArea&) {
        onRecord = record.IsNumeric() && record.AsFloat() > 0 &&
                   VOGOTONODELETE(dynamic_cast<WINDOW*>(this), record.AsDword(), false);
    });
    // DOEX is asked only after a successful move, and only after InWorkArea has returned.
    return onRecord && LBHAPUSRECORDDOEX(uAlias, uExtra);
}

}  // namespace brinsolate
