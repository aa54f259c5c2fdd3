// _RICHEDIT: the rich edit with its ready-made context menu RICHEDITMENU1:
// text font and colour, paragraph alignment (the current one checked when
// the menu opens) and paste. The dialog base routes the commands 9201 to
// 9206 to it; a data window shows the menu but runs none of them.
#pragma once

#include "platform/gui/edits/rich_edit.h"
#include "windows/menus/context_menu.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class RICHEDITMENU1 : public _CONTEXTMENU {
    DECLARE_CLASS(RICHEDITMENU1, _CONTEXTMENU)
    // One popup "RichEditMenu1" in the user-interface language (empty in a
    // language without texts).
    RICHEDITMENU1();
};

class _RICHEDIT : public RICHEDIT, public RichEditMenuHooks {
    DECLARE_CLASS(_RICHEDIT, RICHEDIT)
    _RICHEDIT(WINDOW* owner, int id);
    _RICHEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size,
              DWORD style = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);

    // The standard font and colour dialogs, over the edit's owner; a cancel changes nothing.
    void MENUSETFONT() override;
    void MENUSETTEXTCOLOR() override;
    void MENUALIGNLEFT() override { ALIGNMENT(1); }
    void MENUALIGNCENTER() override { ALIGNMENT(3); }
    void MENUALIGNRIGHT() override { ALIGNMENT(2); }
    void MENUPASTE() override { ::SendMessageA(HANDLE(), WM_PASTE, 0, 0); }

    // Checks the current alignment's item before the menu opens.
    LRESULT DISPATCH(EVENT& e) override;
};

}  // namespace brinsolate
