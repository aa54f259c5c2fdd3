// The list-view additions that the framework's list view replaces, and the
// column sizing they use: virtual members are defined with their class, so
// every program that makes a list view links them.
#include <algorithm>

#include "platform/gui/lists/list_view.h"

namespace brinsolate {
int ColumnFormat(const Value& alignmentCode) {
    if (alignmentCode.IsNumeric() && alignmentCode.AsLong() == 1) return LVCFMT_LEFT;
    if (alignmentCode.IsNumeric() && alignmentCode.AsLong() == 2) return LVCFMT_CENTER;
    return LVCFMT_RIGHT;
}

Array LISTVIEW::NEWLVCOLUMNEX(Symbol name, const std::string& caption, int width, const Value& alignment,
                              std::optional<int> position) {
    auto column = std::make_shared<LISTVIEWCOLUMN>(width, caption, name, ColumnFormat(alignment));
    if (position) INSERTCOLUMN(column, *position);
    else ADDCOLUMN(column);
    return Array{Value(name), Value(caption), Value(width), alignment};
}

Array LISTVIEW::NEWLVCOLUMN(Symbol name, const std::string& caption, int width, const Value& alignment) {
    return NEWLVCOLUMNEX(name, caption, width, alignment, std::nullopt);
}

void LISTVIEW::AUTOSIZE() {
    for (int n = 1; n <= COLUMNCOUNT(); ++n)
        if (const auto column = GETCOLUMN(n); column->NAMESYM() != "RECNO"_sym) column->AUTOSIZE();
}

int LISTVIEWCOLUMN::WIDTHPIXEL() const {
    if (!owner_) return 0;
    return int(::SendMessageA(owner_->HANDLE(), LVM_GETCOLUMNWIDTH, owner_->ColumnPosition(*this) - 1, 0));
}

int LISTVIEWCOLUMN::WIDTHPIXEL(int pixels) {
    if (owner_ && owner_->CURRENTVIEW() == "REPORTVIEW"_sym)
        TCLISTVIEW_SETCOLUMNWIDTH(owner_->HANDLE(), owner_->ColumnPosition(*this) - 1, pixels);
    const int perCharacter = owner_ ? owner_->CharacterWidth() : 0;
    width_ = perCharacter > 0 ? (pixels + perCharacter / 2) / perCharacter : width_;
    return pixels;
}

void LISTVIEWCOLUMN::AUTOSIZE() {
    if (!owner_) return;
    const HWND list = owner_->HANDLE();
    const int index = owner_->ColumnPosition(*this) - 1;
    TCLISTVIEW_SETCOLUMNWIDTH(list, index, LVSCW_AUTOSIZE);
    const int contents = WIDTHPIXEL();
    TCLISTVIEW_SETCOLUMNWIDTH(list, index, LVSCW_AUTOSIZE_USEHEADER);
    const int header = WIDTHPIXEL();
    TCLISTVIEW_SETCOLUMNWIDTH(list, index, std::max(contents, header));
}

// Renaming goes through the hyperlabel, which subclasses load their
// remembered look from; every window that names its list views links it.
Symbol LISTVIEW::NAMESYM(Symbol name) {
    const HYPERLABEL& old = HyperLabel();
    HyperLabel(HYPERLABEL(name, old.CAPTION, old.DESCRIPTION, old.HELPCONTEXT));
    return name;
}

bool TCLISTVIEW_SETCOLUMNWIDTH(HWND hListView, int column, int width) {
    return ::SendMessageA(hListView, LVM_SETCOLUMNWIDTH, WPARAM(column), MAKELPARAM(width, 0)) != 0;
}

}  // namespace brinsolate
