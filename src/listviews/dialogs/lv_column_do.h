// LVCOLUMNDO: "ListView Column Do...": one of the six list calculations over
// one column of the selected rows, shown in a box and put on the
// clipboard; the dialog stays open for the next.
#pragma once

#include "listviews/list_view/list_view.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _CBCOLUMNTODO;
class _COMBOBOX;
class _PBCLOSE1;
class _PBOK1;

class LVCOLUMNDO : public _DIALOGWINDOW {
    DECLARE_CLASS(LVCOLUMNDO, _DIALOGWINDOW)
    static constexpr int kIdToDo = 101;
    static constexpr int kIdColumn = 102;
    static constexpr int kIdOk = 103;
    static constexpr int kIdTutup = 104;

    // Modal over oOwner; aExtra: {the list view, its column objects}.
    bool INIT(const WindowOwner& oOwner, const Array& aExtra);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& aExtra) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Ok only while a column is chosen.
    void CHECKSTATE();
    void BUTTONOK();

    _CBCOLUMNTODO* ODCTODO = nullptr;
    _COMBOBOX* ODCLVCOLUMN = nullptr;
    _PBOK1* OCCBUTTONOK = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;
    _LISTVIEW* OLVSOURCE = nullptr;
};

}  // namespace brinsolate
