// Filling the dialog's list from a work area through the dialog's own
// GETDATA: one row added or refreshed, the whole list, or the owning
// browse dialog's list.
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/list_view_item.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/table_fill.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

// The row whose RECNO column holds the work area's current record, when
// the list view keeps one and can look it up.
std::shared_ptr<LISTVIEWITEM> RowOfCurrentRecord(LISTVIEW& listView, const Value& uAlias) {
    auto* hooks = dynamic_cast<ListViewHooks*>(&listView);
    if (!listView.GETCOLUMN("RECNO"_sym) || !hooks) return nullptr;
    uint32_t record = 0;
    InWorkArea(uAlias, [&](tables::WorkArea& area) { record = area.RecNo(); });
    const int index = hooks->FINDVALUEEX(Value(int32_t(record)), Value("RECNO"_sym), false);
    return index > 0 ? listView.GETITEMATTRIBUTES(index) : nullptr;
}

}  // namespace

void _DIALOGWINDOW::LVUPDATE(const Value& uAlias, bool lNew, LISTVIEWITEM* oItem, const Value& uExtra,
                             LISTVIEW* oListView) {
    if (!oListView) return;
    if (lNew) {
        TakeRecordIntoList(*this, Value(), uAlias, Value(), uExtra);
        oListView->ENSUREVISIBLE(oListView->ITEMCOUNT());
        return;
    }
    std::shared_ptr<LISTVIEWITEM> found;
    if (!oItem) {
        found = RowOfCurrentRecord(*oListView, uAlias);
        if (!found && !oListView->GETCOLUMN("RECNO"_sym)) found = oListView->GETSELECTEDITEM();
        oItem = found.get();
    }
    if (oItem) {
        oItem->FOCUSED(true);
        TakeRecordIntoList(*this, Value(RefTo(oItem)), uAlias);
        oListView->ENSUREVISIBLE(oItem->ITEMINDEX());
    } else {
        TakeRecordIntoList(*this, Value(), uAlias);
        oListView->ENSUREVISIBLE(oListView->ITEMCOUNT());
    }
}

void _DIALOGWINDOW::LVUPDATEOWNERBROWSER() {
    WINDOW* owner = OWNER();
    if (!owner) return;
    if (auto* browse = dynamic_cast<BrowseWindow*>(owner)) browse->GETDATA(true);
    else if (auto* hook = dynamic_cast<OwnerListUpdateHook*>(owner)) hook->LVUPDATEOWNERBROWSEROWNER();
}

void _DIALOGWINDOW::LVSHOWALLDATA(const Value& uAlias, const std::string& cOrder, FIXEDTEXT* oInfoText,
                                  PROGRESSBAR* oProgressBar, const Value& uScopeKey) {
    const TableFillWindow target{*this, LCONTINUEPROCESS, [this] { return DIALOGENDED(); }};
    FillListFromTable(target, uAlias, cOrder, oInfoText, oProgressBar, uScopeKey);
}

}  // namespace brinsolate
