/*
 * Runs a grid that shows one server page at a time. BuildBar shortens the grid, creates the bar's
 * controls on the owner and binds the Ctrl keys. The bar buttons reach the grid through DOCLICK;
 * the buttons, the keys and server-sort caption clicks all end in HTTPLOADDATA. That call asks the
 * owner for an answer, lets state_ take its counts, has the owner fill the rows, and then
 * REFRESHSTATE rewords and enables the bar from state_. Between loads, NOTIFY keeps the record
 * count in step with rows edited in place.
 */
#include "data/grid/paged_browser.h"

#include "core/json/json_object.h"
#include "core/private_messages.h"
#include "data/grid/browser_http_loader.h"
#include "data/grid/go_to_page.h"
#include "platform/runtime/held_fill.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/canvas_coordinates.h"

namespace brinsolate {

DEFINE_CLASS(_PUSHBUTTONBROWSER)

DEFINE_CLASS(_BBROWSERHTTP)
DECLARE_METHODS(_BBROWSERHTTP, HTTPREFRESH, HTTPGOTOPAGE, HTTPFIRSTPAGE, HTTPPREVPAGE, HTTPNEXTPAGE, HTTPLASTPAGE,
                HTTPLOADDATA, REFRESHSTATE, HTTPRESIZEOBJECT, HTTPOBJECTCLOSE, ENABLESORTMAKER)

namespace {

// The bar is 32 pixels tall and its items 28, leaving 2 above and 2 below, which matches y = top +
// 2 in LayOutBar.
constexpr int kBarHeight = 32;
constexpr int kBarItemHeight = 28;
// The 305 adds up to a 5-pixel left margin, 5 × 35 for the glyph buttons, 50 for the page button
// and 70 for the page count, with 5 left over on the right; a 605-wide grid gives each elastic
// text 150.
constexpr int kBarFixedWidth = 305;  // the bar's fixed part: margin, six buttons, page count
constexpr int kGlyphButtonWidth = 35;
constexpr int kPageButtonWidth = 50;
constexpr int kPageCountWidth = 70;
constexpr const char* kPageTip = "Page  (Ctrl+F9)";

// One glyph button's spec: the member that stores it, its control id, both pictures, the command
// DOCLICK dispatches on and its tooltip.
struct PagedGlyphButton {
    std::unique_ptr<_PUSHBUTTONBROWSER> _BBROWSERHTTP::*field;
    unsigned id;
    std::shared_ptr<_BITMAP> symbol;
    std::shared_ptr<_BITMAP> disabledSymbol;
    const char* command;
    const char* tip;
};

// The elastic texts' width: the grid's width less the fixed part, halved.
int ElasticWidth(int gridWidth) { return (gridWidth - kBarFixedWidth) / 2; }

}  // namespace

_PUSHBUTTONBROWSER::_PUSHBUTTONBROWSER(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                       const std::string& cText, DWORD kStyle)
    : _PUSHBUTTONBITMAP(oOwner, xID, oPoint, oDimension, cText) {
    // The bitmap button is made with the default style, a tab stop.
    SETSTYLE(WS_TABSTOP, (kStyle & WS_TABSTOP) != 0);
    // The other style bits follow without WS_TABSTOP, which the line above has already decided.
    SETSTYLE(kStyle & ~DWORD(WS_TABSTOP));
}

void _PUSHBUTTONBROWSER::DOCLICK() {
    // Maps command symbols to grid methods; the first match is called and the scan ends there.
    static const struct {
        Symbol command;
        void (_BBROWSERHTTP::*method)();
    } kCommands[] = {
        {"REFRESH"_sym, &_BBROWSERHTTP::HTTPREFRESH},       {"SHOWPAGE"_sym, &_BBROWSERHTTP::HTTPGOTOPAGE},
        {"SHOWPREVIOUS"_sym, &_BBROWSERHTTP::HTTPPREVPAGE}, {"SHOWFIRST"_sym, &_BBROWSERHTTP::HTTPFIRSTPAGE},
        {"SHOWNEXT"_sym, &_BBROWSERHTTP::HTTPNEXTPAGE},     {"SHOWLAST"_sym, &_BBROWSERHTTP::HTTPLASTPAGE},
    };
    if (!OBBROWSER) return;
    for (const auto& entry : kCommands)
        if (entry.command == SYMCOMMAND) return (OBBROWSER->*entry.method)();
}

// Both constructors build the bar straight away, from the grid window's current rectangle.
_BBROWSERHTTP::_BBROWSERHTTP(WINDOW* owner, int id, POINT point, DIMENSION dimension, DWORD style)
    : _BBROWSER(owner, id, point, dimension, style) {
    BuildBar();
}

_BBROWSERHTTP::_BBROWSERHTTP(WINDOW* owner, int id) : _BBROWSER(owner, id) { BuildBar(); }

_BBROWSERHTTP::~_BBROWSERHTTP() = default;

void _BBROWSERHTTP::BuildBar() {
    // Each key runs the same method as its bar button, as the Ctrl+ tooltips announce.
    static constexpr struct {
        unsigned key;
        void (_BBROWSERHTTP::*method)();
    } kKeys[] = {{VK_F5, &_BBROWSERHTTP::HTTPREFRESH},     {VK_F9, &_BBROWSERHTTP::HTTPGOTOPAGE},
                 {VK_HOME, &_BBROWSERHTTP::HTTPFIRSTPAGE}, {VK_END, &_BBROWSERHTTP::HTTPLASTPAGE},
                 {VK_PRIOR, &_BBROWSERHTTP::HTTPPREVPAGE}, {VK_NEXT, &_BBROWSERHTTP::HTTPNEXTPAGE}};
    for (const auto& key : kKeys)
        KEYCOMMAND().ADD(std::make_shared<BKEYCOMMAND>(int(key.key), false, true, false, false,
                                                       [this, method = key.method] { (this->*method)(); }));
    // The state starts fresh: page 1, no totals, no filters.
    state_ = PagedListState{};

    // The bar's top is the grid's old bottom less 32: for a grid spanning 60 to 460, the grid now
    // ends at 428 and the bar fills 428 to 460.
    const RECT grid = RectOnCanvas(HANDLE());
    const int width = grid.right - grid.left;
    const int top = grid.bottom - kBarHeight;
    ::MoveWindow(HANDLE(), grid.left, grid.top, width, top - grid.top, TRUE);

    WINDOW* owner = OWNER();
    // Every control is created at POINT{}; only LayOutBar gives them their places.
    const int elastic = ElasticWidth(width);
    // The frame lies under the other nine and must not paint over them.
    ODCNAVBAR = std::make_unique<_FIXEDTEXT>(owner, msg::kIdPagedGridNavFirst, POINT{}, DIMENSION{width, kBarHeight},
                                             "", WS_BORDER | SS_CENTERIMAGE | WS_CLIPSIBLINGS);
    // The x-filled captions are placeholders, which the REFRESHSTATE call at the end of BuildBar
    // replaces along with the server time.
    ODCROWRANGE =
        std::make_unique<_FIXEDTEXT>(owner, msg::kIdPagedGridNavFirst + 1, POINT{}, DIMENSION{elastic, kBarItemHeight},
                                     "xxx - xxx / xxxxxxxxx", SS_CENTERIMAGE);
    // The symbols are pictures, not a symbol font's letters: a machine
    // without the font showed empty boxes.
    const PagedGlyphButton buttons[] = {
        {&_BBROWSERHTTP::OCCREFRESH, msg::kIdPagedGridNavFirst + 2, std::make_shared<BMPREFRESH>(),
         std::make_shared<BMPREFRESHDISABLE>(), "REFRESH", "Refresh  (Ctrl+F5)"},
        {&_BBROWSERHTTP::OCCFIRSTPAGE, msg::kIdPagedGridNavFirst + 3, std::make_shared<BMPGOPREVIOUS2>(),
         std::make_shared<BMPGOPREVIOUS2DISABLE>(), "SHOWFIRST", "First Page  (Ctrl+Home)"},
        {&_BBROWSERHTTP::OCCPREVPAGE, msg::kIdPagedGridNavFirst + 4, std::make_shared<BMPGOPREVIOUS>(),
         std::make_shared<BMPGOPREVIOUSDISABLE>(), "SHOWPREVIOUS", "Previous Page  (Ctrl+PageUp)"},
        {&_BBROWSERHTTP::OCCNEXTPAGE, msg::kIdPagedGridNavFirst + 5, std::make_shared<BMPGONEXT>(),
         std::make_shared<BMPGONEXTDISABLE>(), "SHOWNEXT", "Next Page  (Ctrl+PageDown)"},
        {&_BBROWSERHTTP::OCCLASTPAGE, msg::kIdPagedGridNavFirst + 6, std::make_shared<BMPGONEXT2>(),
         std::make_shared<BMPGONEXT2DISABLE>(), "SHOWLAST", "Last Page  (Ctrl+End)"},
    };
    // Each spec is written through its member pointer, so the five glyph buttons keep their own
    // named fields but share one creation path.
    for (const PagedGlyphButton& spec : buttons) {
        auto& button = this->*spec.field;
        button = std::make_unique<_PUSHBUTTONBROWSER>(owner, int(spec.id), POINT{},
                                                      DIMENSION{kGlyphButtonWidth, kBarItemHeight}, "", DWORD(BS_FLAT));
        // DOCLICK needs both OBBROWSER and SYMCOMMAND; a button lacking either does nothing.
        button->OBBROWSER = this;
        button->SYMCOMMAND = Symbol(spec.command);
        button->TOOLTIPTEXT(spec.tip);
        button->BITMAP(spec.symbol);
        button->BITMAPDISABLED(spec.disabledSymbol);
    }
    // The page button: a page beside the page number.
    OCCPAGE = std::make_unique<_PUSHBUTTONBROWSER>(owner, int(msg::kIdPagedGridNavFirst + 7), POINT{},
                                                   DIMENSION{kPageButtonWidth, kBarItemHeight}, "...",
                                                   DWORD(BS_FLAT | BS_RIGHT));
    OCCPAGE->OBBROWSER = this;
    // A click on the page button reaches HTTPGOTOPAGE, as Ctrl+F9 does.
    OCCPAGE->SYMCOMMAND = "SHOWPAGE"_sym;
    OCCPAGE->BITMAP(std::make_shared<BMPDOCUMENT>());
    OCCPAGE->BITMAPDISABLED(std::make_shared<BMPDOCUMENTDISABLE>());
    ODCPAGECOUNT =
        std::make_unique<_FIXEDTEXT>(owner, msg::kIdPagedGridNavFirst + 8, POINT{},
                                     DIMENSION{kPageCountWidth, kBarItemHeight}, " /xxxxxxxxx", SS_CENTERIMAGE);
    ODCSERVERTIME =
        std::make_unique<_FIXEDTEXT>(owner, msg::kIdPagedGridNavLast, POINT{}, DIMENSION{elastic, kBarItemHeight},
                                     "99-99-9999 99:99", SS_RIGHT | SS_CENTERIMAGE);
    // Uses `top`, the grid's new bottom, so the bar sits directly below the shortened grid.
    LayOutBar(grid.left, top, width);
    // The frame first, so that the texts and buttons lie above it.
    for (CONTROL* control : {static_cast<CONTROL*>(ODCNAVBAR.get()), static_cast<CONTROL*>(ODCROWRANGE.get()),
                             static_cast<CONTROL*>(OCCREFRESH.get()), static_cast<CONTROL*>(OCCFIRSTPAGE.get()),
                             static_cast<CONTROL*>(OCCPREVPAGE.get()), static_cast<CONTROL*>(OCCNEXTPAGE.get()),
                             static_cast<CONTROL*>(OCCLASTPAGE.get()), static_cast<CONTROL*>(OCCPAGE.get()),
                             static_cast<CONTROL*>(ODCPAGECOUNT.get()), static_cast<CONTROL*>(ODCSERVERTIME.get())})
        control->SHOW();
    // With a fresh state, the page, first, previous, next and last buttons start disabled; Refresh
    // stays enabled.
    REFRESHSTATE();
    RECALCULATE();
}

void _BBROWSERHTTP::LayOutBar(int left, int top, int width) {
    // Nothing to place once HTTPOBJECTCLOSE has released the controls.
    if (!ODCNAVBAR) return;
    const int elastic = ElasticWidth(width);
    ::SetWindowPos(ODCNAVBAR->HANDLE(), HWND_BOTTOM, left, top, width, kBarHeight, SWP_NOACTIVATE);
    int x = left + 5;
    const int y = top + 2;
    // Items go left to right, each advancing x by its width: at width 605 the row range spans
    // left+5 to left+155, the glyph buttons end at left+330, the page button at 380, the count at
    // 450 and the server time at 600.
    const auto place = [&](CONTROL& control, int controlWidth) {
        ::MoveWindow(control.HANDLE(), x, y, std::max(controlWidth, 0), kBarItemHeight, TRUE);
        x += controlWidth;
    };
    place(*ODCROWRANGE, elastic);
    for (auto* button : {OCCREFRESH.get(), OCCFIRSTPAGE.get(), OCCPREVPAGE.get(), OCCNEXTPAGE.get(), OCCLASTPAGE.get()})
        place(*button, kGlyphButtonWidth);
    place(*OCCPAGE, kPageButtonWidth);
    place(*ODCPAGECOUNT, kPageCountWidth);
    place(*ODCSERVERTIME, elastic);
}

bool _BBROWSERHTTP::ADDFILTER(const std::string& cName, const Value& uValue) {
    // Only stored; the filter is sent with the next load, not now.
    state_.AddFilter(cName, uValue);
    return true;
}

void _BBROWSERHTTP::ENABLESORTMAKER() {
    // From here on, caption clicks reorder through state_, and each load resets the column
    // markers.
    LSERVERSORT = true;
    MakeSortCaptions();
}

bool _BBROWSERHTTP::CAPTIONCLICK(BDATACOLUMN* column) {
    // The base click runs first, and its result is returned unchanged whatever the server sort
    // does.
    const bool result = _BBROWSER::CAPTIONCLICK(column);
    if (LSERVERSORT && column) {
        // A second click on the same field flips the order; each click reloads the current page,
        // not page 1.
        state_.SortBy(column->FIELDNAME());
        HTTPREFRESH();
    }
    return result;
}

// A refresh reloads the current page with the current sort and filters.
void _BBROWSERHTTP::HTTPREFRESH() { HTTPLOADDATA(); }

void _BBROWSERHTTP::MovePage(PageMove move) {
    const std::optional<uint32_t> page = state_.MoveTarget(move);
    // A failed guard, such as Previous on page 1, neither loads nor moves the data's position.
    if (!page) return;
    state_.DWCURRENTPAGE = *page;
    HTTPLOADDATA();
    // Runs only after a load, so the new page's rows are the ones GOTOP moves over.
    if (GridDataServer* data = Data()) data->GOTOP();
}

void _BBROWSERHTTP::HTTPFIRSTPAGE() { MovePage(PageMove::kFirst); }
void _BBROWSERHTTP::HTTPPREVPAGE() { MovePage(PageMove::kPrevious); }
void _BBROWSERHTTP::HTTPNEXTPAGE() { MovePage(PageMove::kNext); }
void _BBROWSERHTTP::HTTPLASTPAGE() { MovePage(PageMove::kLast); }

void _BBROWSERHTTP::HTTPGOTOPAGE() {
    // With one page or none there is nothing to choose, which matches the disabled page button;
    // Ctrl+F9 still reaches here and returns at once.
    if (state_.DWTOTALPAGE <= 1) return;
    const uint32_t page = GOTOPAGE(OWNER(), state_.DWCURRENTPAGE, state_.DWTOTALPAGE);
    // Cancelling returns the current page, as does confirming it, so neither of them reloads.
    if (page == state_.DWCURRENTPAGE) return;
    state_.DWCURRENTPAGE = page;
    HTTPLOADDATA();
    if (GridDataServer* data = Data()) data->GOTOP();
}

void _BBROWSERHTTP::HTTPLOADDATA() {
    WINDOW* owner = OWNER();
    // While this is set, NOTIFY leaves DWTOTALRECORD alone, so a fill that clears and adds rows
    // does not shift the server's count.
    loading_ = true;
    // A list that shrank below the current page is asked once more, for its new last page.
    for (int attempt = 0; owner && attempt < 2; ++attempt) {
        // The request is rebuilt on each pass, so the retry asks for the page that TakeAnswer has
        // just clamped.
        const std::shared_ptr<JSONOBJECT> answer = BROWSERHTTPLOADDATA(*owner, state_.Request(VISIBLEROWCOUNTEX()));
        // With no answer nothing is filled, but the bar is still refreshed below with the old
        // counts.
        if (!answer) break;
        // Example: on page 5 of a list now 3 pages long, the first answer moves the page to 3 and
        // the loop asks again; a clamp on the second pass is not retried, and that answer is
        // filled.
        if (state_.TakeAnswer(*answer) && attempt == 0) continue;
        if (auto* list = dynamic_cast<PagedListOwner*>(owner)) {
            // Only an owner that is a PagedListOwner fills rows; the HeldFill lasts exactly as
            // long as that fill.
            HeldFill held(dynamic_cast<FillDisplay*>(Data()));
            list->BROWSERHTTPLOADDATAEX(*answer);
        }
        if (LSERVERSORT) {
            // Every column gets a marker, empty for all but the sort field, so the previous sort
            // column loses its marker.
            for (const auto& column : COLUMNLIST()) SetMarker(*column, state_.SortMarker(column->FIELDNAME()));
            REDRAW("CAPTION"_sym);
        }
        break;
    }
    loading_ = false;
    // pageRows is the baseline NOTIFY compares against; it is taken after the fill, so the fill
    // itself never counts as a change.
    if (GridDataServer* data = Data()) state_.pageRows = data->LASTREC();
    REFRESHSTATE();
}

Value _BBROWSERHTTP::NOTIFY(int code, const Value& description) {
    const Value answer = _BBROWSER::NOTIFY(code, description);
    // Only file changes outside a load, with a bar and an address, are counted: deleting one of 20
    // rows shown on a 53-record list makes the bar read 52.
    if (code == grid_notify::kFileChange && !loading_ && ODCNAVBAR && !state_.CHTTPADDRESS.empty())
        if (GridDataServer* data = Data(); data && data->LASTREC() != state_.pageRows) {
            state_.PageRowsChanged(data->LASTREC());
            REFRESHSTATE();
        }
    return answer;
}

void _BBROWSERHTTP::REFRESHSTATE() {
    // Skipped once HTTPOBJECTCLOSE has released the bar.
    if (!ODCNAVBAR) return;
    // Uses the same page size as Request, so the row range matches the rows that were asked for.
    const PagedBarState bar = state_.Bar(VISIBLEROWCOUNTEX());
    ODCROWRANGE->CAPTION(bar.rowRange);
    OCCPAGE->CAPTION(bar.page);
    OCCPAGE->TOOLTIPTEXT(kPageTip);
    ODCPAGECOUNT->CAPTION(bar.pageCount);
    ODCSERVERTIME->CAPTION(bar.serverTime);
    ::EnableWindow(OCCPAGE->HANDLE(), bar.pageEnabled);
    ::EnableWindow(OCCFIRSTPAGE->HANDLE(), bar.firstPreviousEnabled);
    ::EnableWindow(OCCPREVPAGE->HANDLE(), bar.firstPreviousEnabled);
    ::EnableWindow(OCCNEXTPAGE->HANDLE(), bar.nextLastEnabled);
    ::EnableWindow(OCCLASTPAGE->HANDLE(), bar.nextLastEnabled);
}

void _BBROWSERHTTP::RESIZE(EVENT& e) {
    _BBROWSER::RESIZE(e);
    // After the base resize, the bar follows the grid's new bottom.
    HTTPRESIZEOBJECT();
}

void _BBROWSERHTTP::HTTPRESIZEOBJECT() {
    if (state_.CHTTPADDRESS.empty() || !ODCNAVBAR) return;
    const RECT grid = RectOnCanvas(HANDLE());
    // Here the grid's bottom is already the bar's top, because the grid was shortened when the bar
    // was built.
    LayOutBar(grid.left, grid.bottom, grid.right - grid.left);
    // The whole owner is repainted so that the strip where the bar stood before is redrawn.
    if (WINDOW* owner = OWNER()) ::InvalidateRect(owner->HANDLE(), nullptr, TRUE);
}

void _BBROWSERHTTP::HTTPOBJECTCLOSE() {
    // After this, REFRESHSTATE, LayOutBar, HTTPRESIZEOBJECT and NOTIFY find ODCNAVBAR empty and
    // leave the bar alone.
    ODCNAVBAR.reset();
    OCCREFRESH.reset();
    OCCFIRSTPAGE.reset();
    OCCPREVPAGE.reset();
    OCCNEXTPAGE.reset();
    OCCLASTPAGE.reset();
    OCCPAGE.reset();
    ODCROWRANGE.reset();
    ODCPAGECOUNT.reset();
    ODCSERVERTIME.reset();
}

void _BBROWSERHTTP::DESTROY() {
    // The bar controls are released before the grid's own window is destroyed.
    HTTPOBJECTCLOSE();
    ::DestroyWindow(HANDLE());
}

}  // namespace brinsolate
