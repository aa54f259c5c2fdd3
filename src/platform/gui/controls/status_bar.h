// STATUSBAR: the bar at the bottom of a window, divided into named items.
// Items after the first keep their widths at the right end of the bar; the
// first item takes the room they leave, so the later items stay in sight
// whatever the window's width. DISPLAYTIME adds an item that shows the
// local time, kept current every second.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace brinsolate {

// One item of a status bar: its name, width in pixels and SBT_* style.
class STATUSBARITEM : public VOBJECT {
    DECLARE_CLASS(STATUSBARITEM, VOBJECT)
    STATUSBARITEM(Symbol name, int width, int style = 0) : NAMESYM(name), WIDTH(width), STYLE(style) {}
    Symbol NAMESYM;
    int WIDTH;
    int STYLE;
};

class STATUSBAR : public CONTROL {
    DECLARE_CLASS(STATUSBAR, CONTROL)
    // Made at the bottom of the owner's surface.
    explicit STATUSBAR(WINDOW* owner, int id = 0, DWORD style = 0);

    void ADDITEM(const STATUSBARITEM& item);
    // The text of the item named `item`; an unknown name changes nothing.
    void SETTEXT(const std::string& text, Symbol item);
    std::string GETTEXT(Symbol item) const;
    // Adds the time item (once).
    void DISPLAYTIME();

    LRESULT DISPATCH(EVENT& e) override;

private:
    int IndexOf(Symbol item) const;
    void LayOutItems();
    void ShowTime();

    std::vector<STATUSBARITEM> items_;
    int timeItem_ = -1;
};

}  // namespace brinsolate
