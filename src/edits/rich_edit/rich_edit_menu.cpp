/*
 * Builds the rich edit's context menu and handles its commands. The menu's constructor fills one
 * popup from a table of command ids and texts in English or Indonesian, with the three alignment
 * items in a submenu. Each _RICHEDIT gets its own menu. Before WM_CONTEXTMENU reaches the
 * platform, the item of the current alignment is checked and the other two are unchecked. The font
 * and colour commands open standard dialogs over the owner window.
 */
#include "edits/rich_edit/rich_edit_menu.h"

#include <memory>

#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "platform/gui/standard_dialogs.h"

namespace brinsolate {
namespace {

// The six command ids are consecutive from kCmdRichEditFirst, in the same order as the table
// below.
constexpr int kSetFont = msg::kCmdRichEditFirst;
constexpr int kSetTextColor = kSetFont + 1;
constexpr int kAlignLeft = kSetFont + 2;
constexpr int kAlignCenter = kSetFont + 3;
constexpr int kAlignRight = kSetFont + 4;
constexpr int kPaste = kSetFont + 5;

struct RichEditItem {
    int id;
    const char* name;
    const char* english;
    const char* indonesian;
};

// The constructor relies on the row order: rows 0 and 1 go into the popup, rows 2 to 4 into the
// alignment submenu, and row 5 comes last.
constexpr RichEditItem kRichEditItems[] = {
    {kSetFont, "RICHEDIT_SET_FONT", "Set Text Font", "Set Huruf Text"},
    {kSetTextColor, "RICHEDIT_SET_TEXTCOLOR", "Set Text Color", "Set Warna Text"},
    {kAlignLeft, "RICHEDIT_SET_ALIGNLEFT", "Left Alignment", "Rata Kiri"},
    {kAlignCenter, "RICHEDIT_SET_ALIGNCENTER", "Center Alignment", "Rata Tengah"},
    {kAlignRight, "RICHEDIT_SET_ALIGNRIGHT", "Right Alignment", "Rata Kanan"},
    {kPaste, "RICHEDIT_PASTE", "Paste", "Paste"},
};

void AppendRichEditItem(MENU& menu, const RichEditItem& item, bool english) {
    menu.APPENDITEM(item.id, HYPERLABEL(Symbol(item.name), english ? item.english : item.indonesian));
}

}  // namespace

RICHEDITMENU1::RICHEDITMENU1() {
    auto popup = std::make_shared<_CONTEXTMENU>();
    const long language = LANGUAGEGET();
    // Any language other than 1 or 2 leaves the popup empty, though the popup is still appended.
    if (language == 1 || language == 2) {
        const bool english = language == 2;
        AppendRichEditItem(*popup, kRichEditItems[0], english);
        AppendRichEditItem(*popup, kRichEditItems[1], english);
        popup->APPENDITEM(-1);
        auto alignment = std::make_shared<_CONTEXTMENU>();
        for (int i = 2; i <= 4; ++i) AppendRichEditItem(*alignment, kRichEditItems[i], english);
        // The submenu's caption is the same in both languages.
        popup->APPENDITEM(alignment, "Set Alignment");
        popup->APPENDITEM(-1);
        AppendRichEditItem(*popup, kRichEditItems[5], english);
    }
    APPENDITEM(popup, "RichEditMenu1");
}

_RICHEDIT::_RICHEDIT(WINDOW* owner, int id) : RICHEDIT(owner, id) { CONTEXTMENU(std::make_shared<RICHEDITMENU1>()); }

_RICHEDIT::_RICHEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : RICHEDIT(owner, id, origin, size, style) {
    CONTEXTMENU(std::make_shared<RICHEDITMENU1>());
}

void _RICHEDIT::MENUSETFONT() {
    STANDARDFONTDIALOG dialog(OWNER());
    if (dialog.SHOW() && dialog.FONT()) FONT(dialog.FONT());
}

void _RICHEDIT::MENUSETTEXTCOLOR() {
    PALETTEDIALOG dialog(OWNER());
    if (dialog.SHOW()) TEXTCOLOR(COLOR(dialog.COLORRED(), dialog.COLORGREEN(), dialog.COLORBLUE()));
}

LRESULT _RICHEDIT::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_CONTEXTMENU && CONTEXTMENU()) {
        MENU& menu = *CONTEXTMENU();
        const int alignment = ALIGNMENT();
        // The ALIGNMENT codes are 1 left, 2 right and 3 center, as the MENUALIGN methods set them;
        // any other code checks the left item.
        const int checked = alignment == 2 ? kAlignRight : alignment == 3 ? kAlignCenter : kAlignLeft;
        for (int item : {kAlignLeft, kAlignCenter, kAlignRight})
            item == checked ? menu.CHECKITEM(item) : menu.UNCHECKITEM(item);
    }
    return RICHEDIT::DISPATCH(e);
}

DEFINE_CLASS(RICHEDITMENU1)
DEFINE_CLASS(_RICHEDIT)

}  // namespace brinsolate
