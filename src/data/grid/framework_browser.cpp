/*
 * The framework grid's behaviour on top of the grid component. A left press below the caption arms
 * a drag; the first mouse move then runs MYMOUSEMOVE's own message loop, which turns movement into
 * line scrolls until the button is released. LDRAGGING is the shared state: button-down sets it,
 * while button-up, loss of capture, focus change and row resizing clear it. Owner hooks are called
 * only when the owner implements the contract. The file also covers the F3 column-width box,
 * context-menu items added and removed by menu number, and the append, cell-select and
 * auto-number-column helpers.
 */
#include "data/grid/framework_browser.h"

#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/window.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {
namespace {

constexpr int kInfoKey = VK_F3;
constexpr int kDragColumnStep = 15;  // pixels across before a drag scrolls one column

// Unlike PtInRect, the right and bottom edges count as inside.
bool InsideEdgesIncluded(const RECT& r, const ::POINT& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

_BBROWSER::_BBROWSER(WINDOW* owner, int id, POINT point, DIMENSION dimension, DWORD style)
    : BBROWSER(owner, id, point, dimension, style) {
    AddInfoKey();
}

_BBROWSER::_BBROWSER(WINDOW* owner, int id) : BBROWSER(owner, id) { AddInfoKey(); }

void _BBROWSER::AddInfoKey() {
    KEYCOMMAND().ADD(
        std::make_shared<BKEYCOMMAND>(kInfoKey, false, true, true, false, [this] { BROWSERINFOCOLUMN(); }));
}

_BBROWSER::~_BBROWSER() = default;

// --- Drag-to-scroll and the next-cell message ---------------------------------------------

LRESULT _BBROWSER::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_LBUTTONDOWN: {
            ::POINT cursor{};
            RECT window{};
            ::GetCursorPos(&cursor);
            ::GetWindowRect(HANDLE(), &window);
            // Screen coordinates: the drag arms only for a press at or below the caption's height
            // from the window's top.
            if (cursor.y >= window.top + ICAPTIONHEIGHT() && cursor.y <= window.bottom) {
                LDRAGGING = true;
                IDRAGX = cursor.x;
                IDRAGY = cursor.y;
            }
            break;
        }
        case WM_MOUSEMOVE:
            // The base DISPATCH runs only after the drag loop has returned.
            if (LDRAGGING && !LROWRESIZING && !INEDIT()) MYMOUSEMOVE();
            break;
        case WM_LBUTTONUP: LDRAGGING = false; break;
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the drag cannot see the release any more.
            if (inDragLoop_ && HWND(e.LPARAM()) != HANDLE()) LDRAGGING = false;
            break;
        default:
            // Goes to the owner's hook when it has one, else to the grid's own; the base never
            // sees this message.
            if (e.MESSAGE() == msg::kGridNextCell) {
                if (auto* owner = dynamic_cast<GridNextCellHook*>(OWNER())) owner->BROWSERGONEXTCELL();
                else BROWSERGONEXTCELL();
                return 0;
            }
            break;
    }
    return BBROWSER::DISPATCH(e);
}

void _BBROWSER::MYMOUSEMOVE() {
    ::SetCapture(HANDLE());
    inDragLoop_ = true;
    MSG m{};
    while (LDRAGGING) {
        // 0 means WM_QUIT and −1 means an error; both end the drag.
        const BOOL got = ::GetMessageA(&m, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: the outer loop must see WM_QUIT too.
            ::PostQuitMessage(int(m.wParam));
            LDRAGGING = false;
            break;
        }
        if (got < 0) {
            LDRAGGING = false;
            break;
        }
        if (m.message == WM_LBUTTONUP) {
            LDRAGGING = false;
            break;
        }
        if (m.message != WM_MOUSEMOVE) {
            ::DispatchMessageA(&m);
            continue;
        }
        if (!(m.wParam & MK_LBUTTON)) {  // the release went elsewhere
            LDRAGGING = false;
            break;
        }
        ::POINT cursor{};
        RECT window{};
        ::GetCursorPos(&cursor);
        ::GetWindowRect(HANDLE(), &window);
        // Moves outside the window are ignored, but the drag stays on.
        if (!InsideEdgesIncluded(window, cursor)) continue;
        if (cursor.y != IDRAGY) {
            const int dy = IDRAGY - cursor.y;
            // Scrolling needs more than one row height of the first visible row. With rows of 18,
            // moving 20 px up gives dy 20, a SB_LINEDOWN carrying 20 in its high word, and the
            // start point resets.
            const int h = GETROWHEIGHT(FIRSTVISIBLERECNO());
            if (dy > h || dy < -h) {
                ::SendMessageA(HANDLE(), WM_VSCROLL, MAKEWPARAM(dy > 0 ? SB_LINEDOWN : SB_LINEUP, std::abs(dy)), 0);
                IDRAGY = cursor.y;
            }
        }
        if (cursor.x != IDRAGX) {
            const int dx = IDRAGX - cursor.x;
            // A column step needs more than 15 px either way; the start point resets after each
            // one.
            if (dx > kDragColumnStep || dx < -kDragColumnStep) {
                ::SendMessageA(HANDLE(), WM_HSCROLL, MAKEWPARAM(dx > 0 ? SB_LINERIGHT : SB_LINELEFT, std::abs(dx)), 0);
                IDRAGX = cursor.x;
            }
        }
    }
    inDragLoop_ = false;
    // Capture is released only if this window still holds it.
    if (::GetCapture() == HANDLE()) ::ReleaseCapture();
}

// --- Owner hooks ---------------------------------------------------------------------

void _BBROWSER::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    BBROWSER::FOCUSCHANGE(e);
    LDRAGGING = false;
    if (GridOwner* owner = Owner()) owner->BROWSERFOCUSCHANGE(CONTROLID(), e.GOTFOCUS());
}

GridOwner* _BBROWSER::Owner() const { return dynamic_cast<GridOwner*>(OWNER()); }

Value _BBROWSER::NOTIFY(int code, const Value& description) {
    if (GridOwner* owner = Owner()) {
        const Value answer = owner->NOTIFYBBROWSER(CONTROLID(), code, description);
        // Only an explicit false from the owner vetoes; any other answer still goes to the base.
        if (answer.IsLogic() && !answer.AsLogic()) return Value(false);
    }
    return BBROWSER::NOTIFY(code, description);
}

Value _BBROWSER::RESIZEROW(const Value& row, const Value& height, const Value& option) {
    LDRAGGING = false;
    // The flag keeps mouse moves from entering the drag loop while the base resizes.
    LROWRESIZING = true;
    const Value result = BBROWSER::RESIZEROW(row, height, option);
    LROWRESIZING = false;
    return result;
}

void _BBROWSER::BROWSERINFOCOLUMN() {
    std::string text;
    // Open columns are numbered from 1; each line starts with CRLF, so the text opens with a line
    // break.
    for (int i = 1; i <= COLUMNOPENCOUNT(); ++i)
        if (const BDATACOLUMN* column = GETOPENCOLUMN(i))
            text += "\r\n" + column->NAMESYM.Name() + "   : " + std::to_string(column->WIDTH);
    BOXINFO(OWNER(), "Info", text);
}

// --- Context menus ---------------------------------------------------------------------

std::shared_ptr<class MENU> _BBROWSER::ContextMenuAt(const Value& number, bool make) {
    if (number.IsNil()) {
        if (!CONTEXTMENU() && make) CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
        return CONTEXTMENU();
    }
    const int n = number.AsLong();
    // Only numbers 1 to 5 are made. The vector has n slots with only the last filled.
    if (!GETCONTEXTMENU(n) && make && n >= 1 && n <= 5) {
        std::vector<std::shared_ptr<class MENU>> places(static_cast<size_t>(n));
        places.back() = std::make_shared<LVMENUEMPTY>();
        SETCONTEXTMENU(places);
    }
    return GETCONTEXTMENU(n);
}

void _BBROWSER::MENUCONTEXTADD(bool lSeparator, int nItemID, const HYPERLABEL& label, const Value& number) {
    const auto menu = ContextMenuAt(number, true);
    // Items go into the first submenu; with no popup, nothing is added.
    const HMENU popupHandle = menu ? menu->GETSUBMENU(0) : nullptr;
    MENU* popup = popupHandle ? WCGetMenuByHandle_(popupHandle) : nullptr;
    if (!popup) return;
    if (lSeparator) popup->APPENDITEM(-1);
    popup->APPENDITEM(nItemID, label);
    menu->RESTRUCTURE(popupHandle);
}

void _BBROWSER::MENUCONTEXTDELETE(int nItemID, const Value& number) {
    const auto menu = ContextMenuAt(number, false);
    const HMENU popupHandle = menu ? menu->GETSUBMENU(0) : nullptr;
    // Deleting never creates a menu; a missing one is left alone.
    if (!popupHandle) return;
    menu->CLEARITEM(nItemID);
    menu->RESTRUCTURE(popupHandle);
}

void _BBROWSER::MENUEVENT(int nItemID) {
    // Only kCmdListFirst is handled; other item ids are ignored here.
    if (nItemID == int(msg::kCmdListFirst)) RETURNORIGINALSORTING();
}

// --- Rows and columns ------------------------------------------------------------------

bool _BBROWSER::APPEND() {
    SKIPTOCELL(Symbol("FIRST"), Symbol("EDITABLE"), 5, false, true, false);
    return BBROWSER::APPEND();
}

void _BBROWSER::SELECTCELL(const Value& column) {
    const int n = GETOPENCOLUMNNO(column);
    // A column that is not open (number 0 or less) is ignored.
    if (n <= 0) return;
    SELECTIONCHANGE(5, n, CURRENTROW(), CURRENTRECNO());
    SETCURRENTCOLUMN(n);
    CELLSELECT();
}

void _BBROWSER::NEWCOLUMNAUTONO(int nPosition, int nWidth) {
    auto column = std::make_shared<BAUTONUMBERCOLUMN>(this, SERVER());
    column->HYPERLABEL = std::make_shared<class HYPERLABEL>(Symbol("AUTONO"), "No.");
    column->NAMESYM = Symbol("AUTONO");
    column->CAPTION = Value("No.");
    column->GRID = std::make_shared<BGRID>(Value(5));
    column->DATAVIEW->ALIGNMENT = grid_alignment::kRight | grid_alignment::kMiddle;  // 770
    column->WIDTH = nWidth;
    column->SELECTABLE = false;
    ADDCOLUMN(column);
    OPENCOLUMN(column.get(), nPosition);
}

DEFINE_CLASS(_BBROWSER)
DECLARE_METHODS(_BBROWSER, BROWSERINFOCOLUMN, BROWSERCHECKCOLUMN, SELECTCELL, NEWCOLUMNAUTONO, ENABLESORTMAKER,
                RESETSORT, RETURNORIGINALSORTING, RETURNORIGINALSORTINGEX, SETCHECKBOXES, CHECKCOLUMNSTATE)
DECLARE_ACCESSES(_BBROWSER, CHECKBOXES, CHECKBOXESSELECTEDRECORD, CHECKBOXESSELECTEDCOUNT)

}  // namespace brinsolate
