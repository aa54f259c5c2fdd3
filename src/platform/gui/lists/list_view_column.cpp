/*
 * Stores a column's caption, width in characters and alignment, and passes each change straight to
 * the owning list view's Win32 column. Each setter stores its field and then calls Update with one
 * LVCF_ mask. Update builds a full LVCOLUMNA through Description but applies only the masked
 * field. A column with no owner just keeps the field.
 */
#include "platform/gui/lists/list_view_column.h"

#include "platform/gui/lists/list_view.h"

namespace brinsolate {

void LISTVIEWCOLUMN::CAPTION(std::string caption) {
    caption_ = std::move(caption);
    Update(LVCF_TEXT);
}

int LISTVIEWCOLUMN::WIDTH() const {
    if (!owner_) return width_;
    // ColumnPosition counts from 1 and Win32 counts from 0. The live pixel width is used so that a
    // width the user dragged is what gets reported.
    const int pixels = int(::SendMessageA(owner_->HANDLE(), LVM_GETCOLUMNWIDTH, owner_->ColumnPosition(*this) - 1, 0));
    const int perCharacter = owner_->CharacterWidth();
    // Rounds to the nearest character: 75 pixels at 8 per character gives (75+4)/8 = 9. With no
    // known character width, the stored width is returned instead.
    return perCharacter > 0 ? (pixels + perCharacter / 2) / perCharacter : width_;
}

void LISTVIEWCOLUMN::WIDTH(int characters) {
    width_ = characters;
    Update(LVCF_WIDTH);
}

void LISTVIEWCOLUMN::ALIGNMENT(int format) {
    alignment_ = format;
    Update(LVCF_FMT);
}

LVCOLUMNA LISTVIEWCOLUMN::Description(int pixelWidth) const {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = alignment_;
    column.cx = pixelWidth;
    column.pszText = const_cast<char*>(caption_.c_str());
    return column;
}

void LISTVIEWCOLUMN::Update(UINT mask) const {
    if (!owner_) return;
    // The stored character width is converted to pixels even when the mask leaves the width out,
    // because Description always needs one.
    LVCOLUMNA column = Description(owner_->PixelWidth(width_));
    column.mask = mask;
    ::SendMessageA(owner_->HANDLE(), LVM_SETCOLUMNA, owner_->ColumnPosition(*this) - 1, LPARAM(&column));
}

DEFINE_CLASS(LISTVIEWCOLUMN)
DECLARE_ACCESSES(LISTVIEWCOLUMN, NAMESYM, CAPTION, WIDTH, ALIGNMENT)

}  // namespace brinsolate
