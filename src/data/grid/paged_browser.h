// _BBROWSERHTTP: the framework grid as a view of one page of a list that
// lives on the web server, with its navigation bar (ten controls on the
// grid's owner, directly below the grid), the Ctrl page keys and sorting on
// the server. Each load builds a HTTPLOADDATAPARAM, hands it to the owner's
// BROWSERHTTPLOADDATA and the answer to the owner's BROWSERHTTPLOADDATAEX,
// which fills the rows.
//
//   auto grid = std::make_unique<MyPagedGrid>(this, 117, POINT{10, 60}, DIMENSION{600, 400});
//   grid->HTTPADDRESS("luntiplist.php");
//   grid->SORTCOLUMN("ID");
//   grid->HTTPREFRESH();
#pragma once

#include <memory>
#include <string>

#include "choices/buttons/bitmap_button.h"
#include "core/objects/should_destroy.h"
#include "data/grid/framework_browser.h"
#include "data/grid/paged_list_state.h"

namespace brinsolate {

class _BBROWSERHTTP;
class _FIXEDTEXT;

// A button of the bar: its click sends the grid the method of SYMCOMMAND.
// Its symbol is a picture beside the caption (a bitmap button), so it shows
// whatever fonts the machine has and takes the bitmap buttons' grey form
// while disabled.
class _PUSHBUTTONBROWSER : public _PUSHBUTTONBITMAP, public ButtonClickHook {
    DECLARE_CLASS(_PUSHBUTTONBROWSER, _PUSHBUTTONBITMAP)
    _PUSHBUTTONBROWSER(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                       DWORD kStyle = WS_TABSTOP);

    // REFRESH, SHOWPAGE, SHOWPREVIOUS, SHOWFIRST, SHOWNEXT or SHOWLAST; any
    // other symbol, or no grid, does nothing.
    void DOCLICK() override;

    _BBROWSERHTTP* OBBROWSER = nullptr;
    Symbol SYMCOMMAND;
};

class _BBROWSERHTTP : public _BBROWSER, public PagedGridKeys, public Destroyable {
    DECLARE_CLASS(_BBROWSERHTTP, _BBROWSER)
    // The grid shrinks by the bar's 32 pixels; the bar takes its place.
    _BBROWSERHTTP(WINDOW* owner, int id, POINT point, DIMENSION dimension, DWORD style = WS_BORDER | WS_TABSTOP);
    // Bound to the item `id` of the owner's template.
    _BBROWSERHTTP(WINDOW* owner, int id);
    ~_BBROWSERHTTP() override;

    void HTTPADDRESS(const std::string& cAddress) { state_.CHTTPADDRESS = cAddress; }
    void SORTCOLUMN(const std::string& cField) { state_.CSORTFIELD = cField; }
    void SORTORDER(int nOrder) { state_.LSORTDESCENDING = nOrder > 0; }
    bool ADDFILTER(const std::string& cName, const Value& uValue);
    // The page size: the rows the grid can show less one. Counted from the
    // grid's height, not from the rows it holds now, so that a short or
    // empty page does not shrink the next one.
    int32_t VISIBLEROWCOUNTEX() const { return RowsThatFit() - 1; }

    // Caption clicks sort on the server; no local sort, no menu entry.
    void ENABLESORTMAKER();
    bool CAPTIONCLICK(BDATACOLUMN* column) override;

    void HTTPREFRESH() override;
    void HTTPGOTOPAGE() override;
    void HTTPFIRSTPAGE() override;
    void HTTPPREVPAGE() override;
    void HTTPNEXTPAGE() override;
    void HTTPLASTPAGE() override;
    void HTTPLOADDATA();
    void REFRESHSTATE();

    // Rows added to or taken from the page in place count in the bar's range.
    Value NOTIFY(int code, const Value& description = {}) override;
    void RESIZE(EVENT& e) override;
    // Lays the bar out below the grid; nothing while there is no address.
    void HTTPRESIZEOBJECT();
    void HTTPOBJECTCLOSE();
    void DESTROY() override;

    const PagedListState& State() const { return state_; }
    // The page button, whose tip REFRESHSTATE sets.
    _PUSHBUTTONBROWSER* OCCPAGE_() const { return OCCPAGE.get(); }

private:
    void BuildBar();
    void LayOutBar(int left, int top, int width);
    void MovePage(PageMove move);

    bool LSERVERSORT = false;
    bool loading_ = false;  // the rows that change now are the page's answer
    PagedListState state_;
    std::unique_ptr<_FIXEDTEXT> ODCNAVBAR;
    std::unique_ptr<_FIXEDTEXT> ODCROWRANGE;
    std::unique_ptr<_FIXEDTEXT> ODCPAGECOUNT;
    std::unique_ptr<_FIXEDTEXT> ODCSERVERTIME;
    std::unique_ptr<_PUSHBUTTONBROWSER> OCCREFRESH;
    std::unique_ptr<_PUSHBUTTONBROWSER> OCCFIRSTPAGE;
    std::unique_ptr<_PUSHBUTTONBROWSER> OCCPREVPAGE;
    std::unique_ptr<_PUSHBUTTONBROWSER> OCCNEXTPAGE;
    std::unique_ptr<_PUSHBUTTONBROWSER> OCCLASTPAGE;
    std::unique_ptr<_PUSHBUTTONBROWSER> OCCPAGE;
};

}  // namespace brinsolate
