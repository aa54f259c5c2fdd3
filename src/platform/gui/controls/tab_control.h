// TABCONTROL: a row of tabs, each named by a symbol, with an optional page
// (a child window of the owner) that shows in the tabs' display area while
// its tab is selected. Tabs have captions, pictures from the control's
// IMAGELIST and tool tips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/controls/tool_tip.h"

namespace brinsolate {

class IMAGELIST;

class TABCONTROL : public CONTROL {
    DECLARE_CLASS(TABCONTROL, CONTROL)
    TABCONTROL(WINDOW* owner, int id) : CONTROL(owner, id) {}
    TABCONTROL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP)
        : CONTROL(owner, id, origin, size, WC_TABCONTROLA, style | WS_VISIBLE) {}

    // Adds a tab at the end. `page` may be null (a tab without page); a page
    // made shared is kept alive by the page list.
    // `image` is a 1-based position in IMAGELIST, 0 for none.
    void APPENDTAB(Symbol name, const std::string& caption, WINDOW* page = nullptr, int image = 0);
    // The name of the selected tab; the null symbol when none is.
    Symbol SELECTEDTAB() const;
    // Selects the tab and shows its page; FALSE when no tab has the name.
    bool SELECTTAB(Symbol name);

    // The page list, one entry per tab in tab order: {name, page, tip text}.
    const Array& TABPAGES() const { return pages_; }
    // The 0-based position of the tab named `name`; -1 when none is.
    int GetIndexFromSymbol_(Symbol name) const;

    // The tip shown over the tab; "" shows none.
    void CHANGETIPTEXT(Symbol name, const std::string& text);
    std::string TipText(Symbol name) const;

    void IMAGELIST(std::shared_ptr<class IMAGELIST> images);
    const std::shared_ptr<class IMAGELIST>& IMAGELIST() const { return images_; }
    // Shows picture `image` (1-based, 0 none) of IMAGELIST on the tab.
    void SETTABIMAGE(Symbol name, int image);

    std::optional<LRESULT> Reflected(const EVENT& notification) override;
    LRESULT DISPATCH(EVENT& e) override;

    // --- What the framework asks of every tab control (tab_steps.cpp) -------
    bool ISTABEXIST(Symbol symTab) const { return GetIndexFromSymbol_(symTab) != -1; }
    // Select the tab before or after the selected one; tabs do not wrap around.
    void GOTOPREVTAB();
    void GOTONEXTTAB();
    // The tab's caption as the control holds it; "" when no tab has the name.
    std::string GETTABCAPTION(Symbol symTab) const;
    // Renames a tab; answers its 1-based position, 0 when no tab has symOld.
    int SETTABSYMBOL(Symbol symOld, Symbol symNew);
    // The tab's caption, and its tip without "&"; FALSE when no tab has the
    // name or the control refused the caption.
    bool SETTABCAPTION(Symbol symTab, const std::string& cCaption);

private:
    void ShowSelectedPage();
    void PlacePage(HWND page) const;
    void MoveTips();

    Array pages_;
    // The page windows by tab, shown and hidden through their handles, so a
    // page that has gone is passed over.
    std::vector<HWND> pageWindows_;
    std::shared_ptr<class IMAGELIST> images_;
    ToolTip toolTip_;
};

}  // namespace brinsolate
