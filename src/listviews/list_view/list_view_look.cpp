// The look of _LISTVIEW kept under its registry key (mark colour,
// background, font), the dialogs that change it, and the custom drawing of
// row and column colours and fonts.
#include "core/helpers/casting_helpers.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "listviews/list_view/list_view.h"
#include "listviews/list_view/owner_pointer.h"
#include "listviews/store/row_layout.h"
#include "platform/gui/standard_dialogs.h"

namespace brinsolate {
namespace {

// A colour part read from the registry is usable from 0 to 255.
bool IsColorPart(std::int32_t part) { return part >= 0 && part <= 255; }

// Marks the flag on the first face the enumeration reports, and returns 0 so the enumeration stops
// there.
int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Whether the system has a font of that face.
bool FaceExists(const std::string& face) {
    // An empty face name would make the enumeration list every family, so any font would seem to
    // exist. A name of LF_FACESIZE characters or more leaves no room for the terminator.
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // copy writes no terminator; the zero-initialised LOGFONTA already holds one after the name.
    face.copy(wanted.lfFaceName, face.size());
    bool found = false;
    const WindowDc screen(nullptr);
    ::EnumFontFamiliesExA(screen.get(), &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

}  // namespace

// The stored look is read again each time a label is set, after the base class has taken it.
void _LISTVIEW::HyperLabel(HYPERLABEL label) {
    LISTVIEW::HyperLabel(std::move(label));
    SETFROMREGISTRY();
}

// A stored value of the wrong type or out of range leaves its setting as it
// was. Without a registry object nothing is stored: the readers' zeros
// would paint a black list.
void _LISTVIEW::SETFROMREGISTRY() {
    if (!OREGISTRYHKCU) return;
    const std::string key = ControlRegistryKey(*this);
    QZREGCREATEKEY(key);
    const std::uint32_t mark = QZREGGETDWORD(key, "LVMarkColor");
    // Only a value within 24 bits, 0 to 0xFFFFFF, replaces the mark colour.
    if (QZREGSUCCESS() && mark <= 0xFFFFFF) markColor_ = mark;
    const std::int32_t red = QZREGGETINT(key, "BackgroundRed");
    const std::int32_t green = QZREGGETINT(key, "BackgroundGreen");
    const std::int32_t blue = QZREGGETINT(key, "BackgroundBlue");
    // One part out of 0..255 leaves the whole background as it was.
    if (QZREGSUCCESS() && IsColorPart(red) && IsColorPart(green) && IsColorPart(blue))
        BACKGROUNDCOLOR(COLOR(red, green, blue));
    const std::string face = QZREGGETSTRING(key, "FontName");
    // With no stored face, the other font values are not read and the font is left alone.
    if (!QZREGSUCCESS()) return;
    const std::int32_t size = QZREGGETINT(key, "FontSize");
    const bool bold = QZREGGETINT(key, "FontBold") != 0;
    const bool italic = QZREGGETINT(key, "FontItalic") != 0;
    // A size of zero or less, or a face this system lacks, keeps the current font.
    if (size <= 0 || !FaceExists(face)) return;
    FONT(std::make_shared<class FONT>(size, face, bold, italic));
    // LSETFONTFROMREGISTRY is set only once a stored font has actually been applied.
    LSETFONTFROMREGISTRY = true;
}

void _LISTVIEW::USERSETMARKCOLOR() {
    PALETTEDIALOG dialog(OWNER());
    if (!dialog.SHOW()) return;
    // A cancelled dialog changes nothing; otherwise the colour takes effect in memory and is then
    // stored.
    markColor_ = TCRGB(dialog.COLORRED(), dialog.COLORGREEN(), dialog.COLORBLUE());
    QZREGWRITEDWORD(ControlRegistryKey(*this), "LVMarkColor", markColor_);
}

void _LISTVIEW::USERSETITEMBACKGROUND() {
    PALETTEDIALOG dialog(OWNER());
    if (dialog.SHOW())
        USERSETITEMBACKGROUNDEX(Value(int64_t(TCRGB(dialog.COLORRED(), dialog.COLORGREEN(), dialog.COLORBLUE()))));
}

void _LISTVIEW::USERSETITEMBACKGROUNDEX(const Value& nColor) {
    OwnerPointer busy(OWNER());
    int start = 0;
    // Walks the rows from position 0 downward, each search starting at the index of the row just
    // changed, until GETNEXTITEM finds none; every row found gets nColor as its back colour.
    while (const auto item = GETNEXTITEM(LVNI_BELOW, false, false, false, true, start)) {
        SETITEMATTRIBUTES(*item, Value(), nColor);
        start = item->ITEMINDEX();
    }
}

void _LISTVIEW::USERSETBACKGROUND() {
    PALETTEDIALOG dialog(OWNER());
    if (!dialog.SHOW()) return;
    const std::string key = ControlRegistryKey(*this);
    // The three parts are stored first and then applied, followed by a full redraw.
    QZREGWRITEINT(key, "BackgroundRed", dialog.COLORRED());
    QZREGWRITEINT(key, "BackgroundGreen", dialog.COLORGREEN());
    QZREGWRITEINT(key, "BackgroundBlue", dialog.COLORBLUE());
    BACKGROUNDCOLOR(COLOR(dialog.COLORRED(), dialog.COLORGREEN(), dialog.COLORBLUE()));
    REDRAWCONTROL(true);
}

void _LISTVIEW::USERSETFONT() {
    STANDARDFONTDIALOG dialog(OWNER());
    // Cancelling, or closing with no font chosen, leaves both the registry and the font as they
    // were.
    if (!dialog.SHOW() || !dialog.FONT()) return;
    const auto& font = dialog.FONT();
    const std::string key = ControlRegistryKey(*this);
    QZREGWRITESTRING(key, "FontName", font->FONTFACENAME_());
    QZREGWRITEINT(key, "FontSize", font->POINTSIZE_());
    QZREGWRITEINT(key, "FontBold", font->BOLD() ? 1 : 0);
    QZREGWRITEINT(key, "FontItalic", font->ITALIC() ? 1 : 0);
    FONT(font);
}

// Column colours over row colours over the list's background; a disabled
// list view, or one whose store is out of step with the control, paints
// with the control's own colours.
LRESULT _LISTVIEW::CUSTOMDRAW(NMLVCUSTOMDRAW& draw) {
    const DWORD stage = draw.nmcd.dwDrawStage;
    // Asking for item notifications here is what brings the later calls for each row.
    if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    // Subitem stages also carry the CDDS_ITEMPREPAINT bit, so they pass this test and run the code
    // below once per column.
    if ((stage & CDDS_ITEMPREPAINT) == 0) return CDRF_DODEFAULT;
    const std::size_t index = std::size_t(draw.nmcd.dwItemSpec);
    // dwItemSpec is the 0-based row index and indexes the store directly.
    if (std::size_t(ITEMCOUNT()) != rows_.size() || !::IsWindowEnabled(HANDLE()) || index >= rows_.size())
        return CDRF_DODEFAULT;
    const Array row = rows_[index].AsArray();
    const RowLayout layout{Columns()};
    const auto slot = [&](std::size_t i) { return StoredSlot(row, i); };
    // The text colour is replaced only by a usable stored colour, while the back colour falls back
    // to the list's background colour.
    if (UsableColor(slot(layout.TextColor()))) draw.clrText = COLORREF(slot(layout.TextColor()).AsDword());
    draw.clrTextBk = UsableColor(slot(layout.BackColor())) ? COLORREF(slot(layout.BackColor()).AsDword())
                                                           : BACKGROUNDCOLOR().Value();
    if (const Value font = slot(layout.Font()); font.IsObject())
        if (const auto shown = std::dynamic_pointer_cast<class FONT>(font.AsObject()))
            ::SelectObject(draw.nmcd.hdc, shown->HANDLE());
    // At the subitem stage the column's own colours and font override the row's. An index outside
    // the column definitions keeps the row's look.
    if (draw.iSubItem >= 0 && std::size_t(draw.iSubItem) < columnDefinitions_.size()) {
        const ColumnDefinition& column = columnDefinitions_[std::size_t(draw.iSubItem)];
        if (UsableColor(column.textColor)) draw.clrText = COLORREF(column.textColor.AsDword());
        if (UsableColor(column.backColor)) draw.clrTextBk = COLORREF(column.backColor.AsDword());
        if (column.font) ::SelectObject(draw.nmcd.hdc, column.font->HANDLE());
    }
    // Requests the subitem stage for this row, so each column gets its own pass through this
    // method.
    return CDRF_NOTIFYSUBITEMDRAW;
}

std::optional<LRESULT> _LISTVIEW::Reflected(const EVENT& notification) {
    if (notification.MESSAGE() == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(notification.LPARAM());
        // Only custom-draw notices that this list view itself sent are painted here; every other
        // notification goes to the base class.
        if (header->hwndFrom == HANDLE() && header->code == UINT(NM_CUSTOMDRAW))
            return CUSTOMDRAW(*reinterpret_cast<NMLVCUSTOMDRAW*>(header));
    }
    return LISTVIEW::Reflected(notification);
}

}  // namespace brinsolate
