#include "choices/list_box_delete/list_box_delete.h"

#include <vector>

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "data/tables/vo_navigation.h"
#include "platform/gui/pointer.h"
#include "platform/gui/window.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

constexpr std::uint16_t kNoByDefault = 2;

// An entry counts as chosen in the one-entry case only with a number above 0.
bool HasPositiveValue(const LISTBOX& listBox) {
    const Value value = listBox.VALUE();
    return value.IsNumeric() && value.AsFloat() > 0;
}

}  // namespace

template <class Pre, class Remove, class Ex>
bool ListBoxDeleteProtocol::Run(LISTBOX& listBox, const Texts& english, const Texts& indonesian, Pre pre, Remove remove,
                                Ex ex) {
    auto* window = dynamic_cast<WINDOW*>(this);
    const Texts& texts = LANGUAGEGET() == 2 ? english : indonesian;
    const bool several = listBox.SELECTEDCOUNT() > 1;
    bool answer = false;
    if (several || HasPositiveValue(listBox)) {
        answer = BOXASK(window, several ? texts.several : texts.one, kNoByDefault);
    }
    if (answer) {
        if (window) window->POINTER(POINTER(POINTER::kBusy));
        pre();
        std::vector<int> items;
        if (several) {
            for (int item = listBox.FIRSTSELECTED(); item > 0 && int(items.size()) < listBox.SELECTEDCOUNT();
                 item = listBox.NEXTSELECTED(item))
                items.push_back(item);
        } else {
            items.push_back(listBox.CURRENTITEMNO());
        }
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (remove(*item)) listBox.DELETEITEM(*item);
        listBox.SETFOCUSONSELECTEDITEM();
        ex();
        if (window) window->POINTER(POINTER(POINTER::kArrow));
    }
    listBox.SETFOCUS();
    return answer;
}

bool ListBoxDeleteProtocol::LBHAPUSRECORD(LISTBOX& oListBox, const Value& uAlias, const Value& uExtra) {
    return Run(
        oListBox, {"Delete current selected record ?", "Delete all selected record ?"},
        {"Apakah anda mau menghapus record ini ?", "Apakah anda ingin hapus semua record yang dipilih ini ?"},
        [&] { LBHAPUSRECORDPRE(); }, [&](int item) { return LBHAPUSRECORDDO(oListBox, uAlias, item, uExtra); },
        [&] { LBHAPUSRECORDEX(); });
}

bool ListBoxDeleteProtocol::LBHAPUSITEM(LISTBOX& oListBox) {
    return Run(
        oListBox, {"Delete current selected list-item ?", "Delete all selected list-item ?"},
        {"Apakah anda mau menghapus list-item ini ?", "Apakah anda ingin hapus semua list-item yang dipilih ini ?"},
        [&] { LBHAPUSITEMPRE(); }, [&](int item) { return LBHAPUSITEMDO(item); }, [&] { LBHAPUSITEMEX(); });
}

bool ListBoxDeleteProtocol::LBHAPUSRECORDDO(LISTBOX& oListBox, const Value& uAlias, int nItem, const Value& uExtra) {
    if (nItem <= 0 || nItem > oListBox.ITEMCOUNT()) return false;
    const Value record = oListBox.RETVALUES()[std::size_t(nItem - 1)];
    bool onRecord = false;
    InWorkArea(uAlias, [&](tables::WorkArea&) {
        onRecord = record.IsNumeric() && record.AsFloat() > 0 &&
                   VOGOTONODELETE(dynamic_cast<WINDOW*>(this), record.AsDword(), false);
    });
    return onRecord && LBHAPUSRECORDDOEX(uAlias, uExtra);
}

}  // namespace brinsolate
