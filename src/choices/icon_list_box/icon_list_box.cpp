/*
 * Builds the icon list box's items and answers its drawing, keyboard and posted messages. ADDITEM
 * adds the text through the framework list box and packs the icon and font numbers into the item
 * data, which DRAWITEM later unpacks. CLEAR empties the fonts together with the items, so font
 * numbers keep matching their items. A bad icon number met while painting is posted back to the
 * box itself and reported from DISPATCH once painting is over.
 */
#include "choices/icon_list_box/icon_list_box.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/app.h"
#include "platform/runtime/held_fill.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {
namespace {

// Posted to the list box itself: the box about a bad icon number waits
// until painting is over.
constexpr UINT kShowBadIconBox = WM_APP + 0x121;

}  // namespace

_LISTBOXICON::_LISTBOXICON(WINDOW* oOwner, int xID) : _LISTBOX(oOwner, xID) {
    // These are icons 1 to 9 of every new box, in this order. Items refer to an icon by its
    // position, so reordering the list changes every item's picture.
    AICONS = {std::make_shared<ICON_BOOK>(),   std::make_shared<ICON_BOOKDISABLED>(), std::make_shared<ICON_BOOKRED>(),
              std::make_shared<ICON_CANCEL>(), std::make_shared<ICON_BOOKOPEN>(),     std::make_shared<ICON_CONFIRM>(),
              std::make_shared<ICON_BLANK>(),  std::make_shared<ICON_REPORT>(),       std::make_shared<ICON_SKIP>()};
}

int _LISTBOXICON::ADDITEM(const std::string& cText, int nPosition, const Value& uReturnValue, const Value& nIcon,
                          std::shared_ptr<class FONT> oFont) {
    const int item = _LISTBOX::ADDITEM(cText, nPosition, uReturnValue);
    // NOICON overrides any number given. NIL falls back to icon 1, the first entry, ICON_BOOK.
    const int icon = noIcon_ ? 0 : nIcon.IsNil() ? 1 : nIcon.AsLong();
    int font = 0;
    if (oFont) {
        AFONTS.push_back(std::move(oFont));
        // A font's number is its 1-based position in AFONTS. The first font added is 1, which
        // leaves 0 for the box's own font.
        font = int(AFONTS.size());
    }
    // The item number is 1-based and only a positive one is stored. LB_SETITEMDATA takes a 0-based
    // index. MAKELPARAM puts the icon in the low word and the font in the high word, so each must
    // fit 16 bits.
    if (item > 0) ::SendMessageA(HANDLE(), LB_SETITEMDATA, WPARAM(item - 1), MAKELPARAM(icon, font));
    return item;
}

// Refills the box while held. An array element gives its first entry as text, an empty array is
// skipped, and any other element is its own text. Each item gets the default icon.
void _LISTBOXICON::FillItems(const Array& aItems) {
    HeldFill held(this);
    CLEAR();
    for (const Value& element : aItems.Items()) {
        const Array pair = element.AsArray();
        if (element.IsArray() && pair.IsEmpty()) continue;
        const Value text = element.IsArray() ? pair[0] : element;
        ADDITEM(text.AsString(), 0, ItemReturnValue(element));
    }
}

void _LISTBOXICON::CLEAR() {
    // The fonts are emptied together with the items, so font numbers start again at 1.
    AFONTS.clear();
    DELETEALL();
}

HICON _LISTBOXICON::IMAGEHANDLE(int nIcon) {
    // 0 is the agreed number for no icon, not an error.
    if (nIcon == 0) return nullptr;
    if (nIcon > 0 && nIcon <= int(AICONS.size())) return AICONS[std::size_t(nIcon - 1)]->HANDLE();
    // Ending the program from inside painting would lose the operator's
    // work for a caller's slip: no icon, one box after painting, go on.
    if (!badIconReported_) {
        // The flag is never reset. Only the first bad number in the box's life is reported; later
        // ones draw without an icon and raise no message.
        badIconReported_ = true;
        PostToQueue(HANDLE(), kShowBadIconBox, WPARAM(nIcon), 0);
    }
    return nullptr;
}

void _LISTBOXICON::NOICON(bool lNoIcon) {
    noIcon_ = lNoIcon;
    // The size is zeroed even when icons are switched back on, so a caller must set ICONWIDTH and
    // ICONHEIGHT again. With width 0, DRAWITEM starts the text at x=3.
    ICONWIDTH = 0;
    ICONHEIGHT = 0;
}

void _LISTBOXICON::AUTOSETTABS(int nFirst, int nStep, int nCount) {
    ASETCOLUMNTABS.clear();
    // AUTOSETTABS(40, 60, 3) gives 40, 100, 160. A count of 0 or less still gives the single
    // position nFirst.
    for (int i = 0; i < std::max(nCount, 1); ++i) ASETCOLUMNTABS.push_back(nFirst + i * nStep);
}

void _LISTBOXICON::SHOWTABS(int nCount) {
    std::string ruler = "T";
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    // For nCount 12 the ruler reads T, then tabbed 1 to 9, 0, 1, 2, so each column shows the last
    // digit of its number.
    for (int i = 1; i <= nCount; ++i) ruler += "\t" + std::to_string(i % 10);
#pragma GCC diagnostic pop
    ADDITEM(ruler, 0, Value(0), Value(1));
}

void _LISTBOXICON::PROCESSKEYDOWN(WPARAM nKey) {
    const LRESULT caret = ::SendMessageA(HANDLE(), LB_GETCARETINDEX, 0, 0);
    // Only the caret moves and the selection stays as it is. FALSE scrolls the new caret item
    // fully into view. The caret stops at the first and last items.
    if (nKey == VK_DOWN && caret + 1 < ITEMCOUNT()) ::SendMessageA(HANDLE(), LB_SETCARETINDEX, caret + 1, FALSE);
    if (nKey == VK_UP && caret > 0) ::SendMessageA(HANDLE(), LB_SETCARETINDEX, caret - 1, FALSE);
}

std::optional<LRESULT> _LISTBOXICON::Reflected(const EVENT& oNotification) {
    if (oNotification.MESSAGE() != WM_DRAWITEM) return _LISTBOX::Reflected(oNotification);
    // The lParam of a reflected WM_DRAWITEM points to the list box's DRAWITEMSTRUCT.
    const auto& record = *reinterpret_cast<const DRAWITEMSTRUCT*>(oNotification.LPARAM());
    // Full draws and selection changes repaint the whole item. A focus-only change just draws the
    // focus rectangle, which DrawFocusRect XORs, so a second call erases it.
    if (record.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) DRAWITEM(record);
    else if (record.itemAction & ODA_FOCUS) ::DrawFocusRect(record.hDC, &record.rcItem);
    return TRUE;
}

LRESULT _LISTBOXICON::DISPATCH(EVENT& oEvent) {
    // This arrives from the message posted by IMAGEHANDLE, with the bad number in wParam.
    // CALLSTACK(1) appends the call stack to the message.
    if (oEvent.MESSAGE() == kShowBadIconBox) {
        BOXERROR(OWNER(), "ListBoxIcon: " + NAMESYM().Name() + "\r\nInvalid data input 'nImageIndex'='" +
                              std::to_string(oEvent.WPARAM()) + "' IN _ListBoxIcon:ImageHandle()" + CALLSTACK(1));
        return 0;
    }
    return _LISTBOX::DISPATCH(oEvent);
}

bool VOTEXTOUT(HDC hDC, int nX, int nY, const std::string& cText) {
    // The length is passed, so TextOutA draws exactly the string's bytes. The result is false when
    // the call fails.
    return ::TextOutA(hDC, nX, nY, cText.c_str(), int(cText.size())) != FALSE;
}

DEFINE_CLASS(_LISTBOXICON)

}  // namespace brinsolate
