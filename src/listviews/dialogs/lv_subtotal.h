// LVSUBTOTAL: "ListView Sub Total": groups a copy of a list view's rows by
// one column (texts by their first characters regardless of case, numbers
// and dates exactly) and lists one of the six list calculations over
// another column per group, with the group's row count. The list view
// itself is left as it is.
#pragma once

#include <memory>
#include <vector>

#include "listviews/list_view/list_view.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _CBCOLUMNTODO;
class _COMBOBOX;
class _PBCLOSE1;
class _PUSHBUTTONBITMAP;
class _SINGLELINEEDIT;
class LISTVIEWITEM;

class LVSUBTOTAL : public _DIALOGWINDOW {
    DECLARE_CLASS(LVSUBTOTAL, _DIALOGWINDOW)
    static constexpr int kIdGroupColumn = 101;
    static constexpr int kIdPrefix = 102;
    static constexpr int kIdPeriod = 103;
    static constexpr int kIdToDo = 104;
    static constexpr int kIdValueColumn = 105;
    static constexpr int kIdResult = 106;
    static constexpr int kIdSubTotal = 107;
    static constexpr int kIdTutup = 108;

    LVSUBTOTAL();
    ~LVSUBTOTAL() override;

    // Modal over oOwner; aExtra: {the list view, its column objects, its ACOLUMN}.
    bool INIT(const WindowOwner& oOwner, const Array& aExtra);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& aExtra) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    // The grouping column's value in the first row.
    Value LVCOLUMNVALUE() const;
    // The prefix field for a text column, the period box for a date column.
    void CHECKCONTROL();
    // The 1-based position of the column in ALVCOLUMN; 0 when it is not there.
    std::uint32_t GETLVCOLUMNPOS(Symbol symColumn) const;
    void LVSUBTOTALADD(const Value& uKey, const Value& nResult, std::uint32_t nCount);
    void BUTTONSUBTOTAL();

    _COMBOBOX* ODCLVCOLUMN = nullptr;
    _SINGLELINEEDIT* ODCSUBSTRING = nullptr;
    _COMBOBOX* ODCSUBDATE = nullptr;
    _CBCOLUMNTODO* ODCTODO = nullptr;
    _COMBOBOX* ODCLVCOLUMNTODO = nullptr;
    LISTVIEW* ODCLVSUBTOTAL = nullptr;
    _PUSHBUTTONBITMAP* OCCBUTTONSUBTOTAL = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;

    _LISTVIEW* OLVSOURCE = nullptr;
    std::shared_ptr<LISTVIEWITEM> OFIRSTITEM;
    std::vector<Value> ALVDATA;
    Array ALVCOLUMN;

private:
    // The column's position, or the error box naming it and 0.
    std::uint32_t KnownColumnPosition(Symbol symColumn);
};

}  // namespace brinsolate
