// LVFIND: "ListView Find Item": finds a value in one column of a list view
// and selects the row; Find Next goes on below the last row found. The
// first row's value in the chosen column decides which field takes the
// value: a text with its part (left, middle, right) for left-aligned text
// columns, a right-aligned text, a number with the column's decimals, or
// a date. A column of other values offers no field and no Find.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "listviews/list_view/list_view.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _PBCLOSE1;
class _PBFIND1;
class _PBFINDNEXT1;
class _SINGLELINEEDIT;
class FIXEDTEXT;
class LISTVIEWITEM;

class LVFIND : public _DIALOGWINDOW {
    DECLARE_CLASS(LVFIND, _DIALOGWINDOW)
    static constexpr int kIdColumnLabel = 101;
    static constexpr int kIdColumn = 102;
    static constexpr int kIdText = 103;
    static constexpr int kIdTextRight = 104;
    static constexpr int kIdNumber = 105;
    static constexpr int kIdDate = 106;
    static constexpr int kIdPart = 107;
    static constexpr int kIdMiddle = 108;
    static constexpr int kIdFind = 109;
    static constexpr int kIdFindNext = 110;
    static constexpr int kIdTutup = 111;

    LVFIND();
    ~LVFIND() override;

    // Modal over oOwner; aExtra: {the list view, its column objects}.
    bool INIT(const WindowOwner& oOwner, const Array& aExtra);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& aExtra) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    void CHECKCONTROL();
    void CHECKSTRINGEXSET();
    void BUTTONCARI();
    void BUTTONCARINEXT();

    FIXEDTEXT* ODCKOLOMTEXT = nullptr;
    _COMBOBOX* ODCLVCOLUMN = nullptr;
    _SINGLELINEEDIT* ODCCARISTRING = nullptr;
    _SINGLELINEEDIT* ODCCARISTRINGRIGHT = nullptr;
    _SINGLELINEEDIT* ODCCARINUMERIC = nullptr;
    _SINGLELINEEDIT* ODCCARIDATE = nullptr;
    _COMBOBOX* ODCCARISTRINGEXSET = nullptr;
    _SINGLELINEEDIT* ODCCARISTRINGEX2 = nullptr;
    _PBFIND1* OCCBUTTONCARI = nullptr;
    _PBFINDNEXT1* OCCBUTTONCARINEXT = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;

    _LISTVIEW* OLVSOURCE = nullptr;
    std::shared_ptr<LISTVIEWITEM> OFIRSTITEM;
    Symbol SYMFINDCOLUMN;
    std::string CFINDCOLUMN;
    Value UFINDVALUE;
    std::uint32_t DWFOUNDITEM = 0;

private:
    // The visible value field, in the order text, right text, number, date.
    _SINGLELINEEDIT* ValueField() const;
    // FINDVALUEEX for the last Find's value and column from row nStart on.
    std::uint32_t FindFrom(int nStart);
    void ShowNotFound();
};

}  // namespace brinsolate
