// _LISTBOXICON: an owner-drawn framework list box that shows a small icon
// and tab-separated text columns per item, in a font of the item's own when
// it has one. Each item's data holds its icon number (low word) and font
// number (high word); 0 stands for no icon and the list box's own font.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "choices/list_box/framework_list_box.h"
#include "platform/gui/font.h"
#include "platform/gui/icon.h"

namespace brinsolate {

class _LISTBOXICON : public _LISTBOX {
    DECLARE_CLASS(_LISTBOXICON, _LISTBOX)
    // The window's template gives the owner-drawn style.
    _LISTBOXICON(WINDOW* oOwner, int xID);

    // Icon n of an item is element n; the nine of the framework to start with.
    std::vector<std::shared_ptr<ICON>> AICONS;
    // Font n of an item is element n; emptied with the items.
    std::vector<std::shared_ptr<class FONT>> AFONTS;
    // The x positions in pixels of text columns 2, 3, ...
    std::vector<int> ASETCOLUMNTABS;
    int ICONWIDTH = 16;
    int ICONHEIGHT = 16;

    // nIcon: NIL gives icon 1; NOICON gives none. A font is appended to AFONTS.
    int ADDITEM(const std::string& cText, int nPosition = 0, const Value& uReturnValue = Value(),
                const Value& nIcon = Value(), std::shared_ptr<class FONT> oFont = nullptr);
    void CLEAR();
    // The icon's handle; null for 0 and for a number outside AICONS (that
    // one is reported once, outside painting).
    HICON IMAGEHANDLE(int nIcon);
    bool NOICON() const { return noIcon_; }
    // Items added afterwards get no icon; the icon size becomes 0 either way.
    void NOICON(bool lNoIcon);
    using _LISTBOX::SETTABS;
    void SETTABS(const std::vector<int>& aPositions) { ASETCOLUMNTABS = aPositions; }
    // nCount positions from nFirst, nStep apart (one when nCount <= 1).
    void AUTOSETTABS(int nFirst, int nStep, int nCount);
    // Appends a ruler item: "T" and, per column, a tab and the column's last digit.
    void SHOWTABS(int nCount);
    // Moves the caret of a multiple-selection list without changing the selection.
    void PROCESSKEYDOWN(WPARAM nKey);

    std::optional<LRESULT> Reflected(const EVENT& oNotification) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    void DRAWITEM(const DRAWITEMSTRUCT& oRecord);

protected:
    void FillItems(const Array& aItems) override;

private:
    bool noIcon_ = false;
    bool badIconReported_ = false;
};

// Draws the whole text at the point; the result of TextOut.
bool VOTEXTOUT(HDC hDC, int nX, int nY, const std::string& cText);

}  // namespace brinsolate
