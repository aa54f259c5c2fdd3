/*
 * Implements the browse grid as a window that shows a data server's records in rows and its fields
 * in columns, where the current row is the server's current record. USE binds a server and builds
 * the column list; the open columns, the frozen count and the first scrolled column fix what
 * appears across, while top_ fixes the first position shown down. Keys, clicks and scroll messages
 * from DISPATCH go through MoveTo and ScrollTo, which move the server or the view and keep the
 * scroll bars in step. Server notices arrive through ServerChanged and NOTIFY, and they only set
 * flags (followCurrent_, barsStale_) or invalidate. The next WM_PAINT acts on those flags once, so
 * a loop that moves or appends many records costs one repaint.
 */
#include "platform/grid/browser.h"

#include <algorithm>

#include "platform/grid/grid_control.h"
#include "platform/gui/window.h"
#include "platform/runtime/scoped_flag.h"
#include "platform/tables/dbf_layout.h"

namespace brinsolate {
namespace {

// The grid's own window class: double clicks, no background erase (the
// grid paints every pixel through a memory bitmap).
const char* GridWindowClass() {
    // The function-local static runs the registration once, on the first call, and every later
    // call returns the stored name. The result of RegisterClassExA is not consulted: the name
    // comes back either way.
    static const char* const name = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcA;  // the object's DISPATCH is put in front once bound
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = BBROWSER::kWindowClass;
        ::RegisterClassExA(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

// Registered at start, so that dialog templates can hold grids.
[[maybe_unused]] const char* const kGridClassAtStart = GridWindowClass();

// The high bit of GetKeyState means the key was down when the message now being handled was
// queued, not at the moment of the call.
bool HeldDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

}  // namespace

DEFINE_CLASS(BCOLORCONDITIONLIST)

BBROWSER::BBROWSER(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : CONTROL(owner, id, origin, size, GridWindowClass(), style | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN),
      captionView_(std::make_shared<BVIEWSTYLE>()),
      dataView_(std::make_shared<BVIEWSTYLE>()),
      selectionInactive_(std::make_shared<BVIEWSTYLE>()),
      grid_(std::make_shared<BGRID>()) {
    // The scroll bars and WS_CLIPCHILDREN are forced on whatever style the caller passes, so an
    // in-place editor child is not painted over by the grid.
    Prepare();
}

// Binds to a control that already exists in the owner's template; the window may not exist yet,
// hence the HANDLE() test.
BBROWSER::BBROWSER(WINDOW* owner, int id)
    : CONTROL(owner, id),
      captionView_(std::make_shared<BVIEWSTYLE>()),
      dataView_(std::make_shared<BVIEWSTYLE>()),
      selectionInactive_(std::make_shared<BVIEWSTYLE>()),
      grid_(std::make_shared<BGRID>()) {
    // Styles added after creation take effect only with SWP_FRAMECHANGED, which makes the system
    // lay out the non-client area again with the new scroll bars.
    if (HANDLE()) {
        const LONG_PTR style = ::GetWindowLongPtrA(HANDLE(), GWL_STYLE);
        ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, style | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN);
        ::SetWindowPos(HANDLE(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    Prepare();
}

// Shared by both constructors. UpdateScrollBars returns at once when there is no window yet.
void BBROWSER::Prepare() {
    captionView_->ALIGNMENT = grid_alignment::kMiddle;
    dataView_->ALIGNMENT = grid_alignment::kMiddle;
    UpdateScrollBars();
}

// The editor goes first, then the grid stops listening so the server cannot call back into a
// destroyed grid.
BBROWSER::~BBROWSER() {
    editor_.reset();
    if (data_) data_->RemoveListener(this);
}

// --- Data server and columns ---------------------------------------------------------

bool BBROWSER::USE(ObjectRef server, const Value& fields, const Value& openFields, const Value& captions) {
    // Any other object is refused before anything changes, so a failed USE leaves the old server,
    // columns and position in place.
    auto* data = dynamic_cast<GridDataServer*>(server.get());
    if (!data) return false;
    // An open edit belongs to the old server's record and is dropped without writing.
    EndEdit(false);
    if (data_) data_->RemoveListener(this);
    server_ = std::move(server);
    data_ = data;
    data_->AddListener(this);
    // Columns are rebuilt from scratch; the freeze count is reset because the old frozen columns
    // are gone.
    columns_.clear();
    open_.clear();
    freeze_ = 0;
    std::vector<std::string> names;
    // Field names may come as symbols or texts. Without a field array, every field of the server
    // gets a column, in the server's order.
    if (fields.IsArray())
        for (const Value& f : fields.AsArray().Items())
            names.push_back(f.IsSymbol() ? f.AsSymbol().Name() : f.AsString());
    else
        for (const auto& f : data_->Fields()) names.push_back(f.name);
    // Captions are matched to columns by index; extra captions are ignored and columns past the
    // list keep their own.
    const Array captionList = captions.AsArray();
    for (size_t i = 0; i < names.size(); ++i) {
        auto column = std::make_shared<BDATACOLUMN>(this, server_, names[i]);
        if (i < captionList.Size()) column->CAPTION = captionList[i];
        ADDCOLUMN(column);
    }
    // With openFields NIL every column opens. Otherwise a column opens when its FIELDNAME equals
    // an entry's name in upper case, so "name" and #NAME both match.
    const Array openList = openFields.AsArray();
    for (const auto& column : columns_)
        if (openFields.IsNil() || std::any_of(openList.Items().begin(), openList.Items().end(), [&](const Value& f) {
                return tables::UpperName(f.IsSymbol() ? f.AsSymbol().Name() : f.AsString()) == column->FIELDNAME();
            }))
            open_.push_back(column.get());
    // A new server always starts at the first position with no column scrolled out. The current
    // column is 0 only when nothing is open.
    top_ = 1;
    firstScrolled_ = 0;
    currentColumn_ = open_.empty() ? 0 : 1;
    RECALCULATE();
    return true;
}

// Null and a column already in the list are ignored, so the list never holds a duplicate pointer
// or a null.
void BBROWSER::ADDCOLUMN(std::shared_ptr<BDATACOLUMN> column) {
    if (column && std::find(columns_.begin(), columns_.end(), column) == columns_.end())
        columns_.push_back(std::move(column));
}

// Only a listed column that is not yet open can be opened, so open_ holds no duplicates or nulls.
bool BBROWSER::OPENCOLUMN(BDATACOLUMN* column, int position) {
    const bool listed = std::any_of(columns_.begin(), columns_.end(), [&](const auto& c) { return c.get() == column; });
    if (!listed || GETOPENCOLUMNNO(column)) return false;
    // Position is 1-based. For example, position 2 gives index 1, while 0 or anything past the end
    // appends.
    const size_t at = position >= 1 && size_t(position) <= open_.size() ? size_t(position - 1) : open_.size();
    open_.insert(open_.begin() + std::ptrdiff_t(at), column);
    // Keeps the same column current. For example, with current 2 and the insertion at index 1 (new
    // column number 2), the current column becomes 3. With nothing open before, the new column
    // becomes current.
    if (currentColumn_ == 0) currentColumn_ = 1;
    else if (int(at) < currentColumn_) ++currentColumn_;
    RECALCULATE();
    return true;
}

// Closing the column being edited drops the edit unwritten, since its cell goes away.
bool BBROWSER::CLOSECOLUMN(BDATACOLUMN* column) {
    const int number = GETOPENCOLUMNNO(column);
    if (!number) return false;
    if (editColumn_ == column) EndEdit(false);
    open_.erase(open_.begin() + (number - 1));
    // The current column follows its column left when one before it closes. It also steps back
    // when it was the last column: closing column 3 of 3 while it is current makes 2 current, and
    // closing the only column leaves 0.
    if (currentColumn_ > number || currentColumn_ > int(open_.size())) --currentColumn_;
    // The freeze count can never exceed the open count.
    freeze_ = std::min(freeze_, int(open_.size()));
    RECALCULATE();
    return true;
}

// Numbers are 1-based; anything outside 1..open count gives null.
BDATACOLUMN* BBROWSER::GETOPENCOLUMN(int number) const {
    return number >= 1 && number <= int(open_.size()) ? open_[size_t(number - 1)] : nullptr;
}

int BBROWSER::GETOPENCOLUMNNO(const BDATACOLUMN* column) const {
    const auto found = std::find(open_.begin(), open_.end(), column);
    return found == open_.end() ? 0 : int(found - open_.begin()) + 1;
}

// A number counts only when it is a valid open position. An object that is no column casts to
// null, and null never matches because open_ holds no nulls.
int BBROWSER::GETOPENCOLUMNNO(const Value& column) const {
    if (column.IsNumeric()) return column.AsLong() >= 1 && column.AsLong() <= int(open_.size()) ? column.AsLong() : 0;
    // Other values are read as a name and compared with each open column's NAMESYM.
    if (column.IsObject()) return GETOPENCOLUMNNO(dynamic_cast<const BDATACOLUMN*>(column.AsObject().get()));
    const Symbol name = column.IsSymbol() ? column.AsSymbol() : Symbol(column.AsString());
    for (size_t i = 0; i < open_.size(); ++i)
        if (open_[i]->NAMESYM == name) return int(i) + 1;
    return 0;
}

// Unlike GETOPENCOLUMNNO, a number here indexes the whole column list, open or not.
BDATACOLUMN* BBROWSER::GETCOLUMN(const Value& column) const {
    if (column.IsNumeric())
        return column.AsLong() >= 1 && column.AsLong() <= int(columns_.size())
                   ? columns_[size_t(column.AsLong() - 1)].get()
                   : nullptr;
    const Symbol name = column.IsSymbol() ? column.AsSymbol() : Symbol(column.AsString());
    for (const auto& c : columns_)
        if (c->NAMESYM == name) return c.get();
    return nullptr;
}

// Clamped to 0..open count. The scrolled part restarts at its first column because the set of
// columns that scroll has changed.
void BBROWSER::FREEZE(int count) {
    freeze_ = std::clamp(count, 0, int(open_.size()));
    firstScrolled_ = 0;
    RECALCULATE();
}

// --- Look ---------------------------------------------------------------------

void BBROWSER::GRID(std::shared_ptr<BGRID> grid) {
    // A null grid is replaced by a new one, so grid_ is never null for GETCOLUMNGRID.
    grid_ = grid ? std::move(grid) : std::make_shared<BGRID>(Value(0));
    REDRAW();
}

void BBROWSER::VIEWLOGICAS(Symbol as) {
    SYMVIEWLOGICAS = as;
    REDRAW();
}

void BBROWSER::CAPTIONHEIGHT(int height) {
    captionHeight_ = std::max(0, height);
    RECALCULATE();
}

// The row height has a floor of 1 because it is the divisor in FullRows, RowsThatFit and RowAt.
void BBROWSER::ROWHEIGHT(int height) {
    rowHeight_ = std::max(1, height);
    RECALCULATE();
}

// The data view's font is used when it has one, else the control's own font.
std::shared_ptr<class FONT> BBROWSER::GETDEFAULTFONT() const { return dataView_->FONT ? dataView_->FONT : FONT(); }

std::shared_ptr<BGRID> BBROWSER::GETCOLUMNGRID(Symbol, const BDATACOLUMN* column) const {
    return column && column->GRID ? column->GRID : grid_;
}

// Any area other than #CAPTION counts as data. The column's view font for that area wins;
// otherwise the grid's view font for the same area is used.
std::shared_ptr<class FONT> BBROWSER::GETCOLUMNFONT(Symbol area, const BDATACOLUMN* column) const {
    const bool caption = area == Symbol("CAPTION");
    if (column) {
        const auto& own = caption ? column->CAPTIONVIEW->FONT : column->DATAVIEW->FONT;
        if (own) return own;
    }
    return caption ? captionView_->FONT : dataView_->FONT;
}

int BBROWSER::GETCOLUMNOPTIONS(Symbol, const BDATACOLUMN* column) const {
    return column ? column->PROPERTYGET(Symbol("OPTIONS"), Value(0)).AsLong() : 0;
}

// The stored value wins. VIEWLOGICVALUES has a built-in default of F and T, and it applies only
// while nothing is stored under that name.
Value BBROWSER::PROPERTYGET(Symbol name, const Value& otherwise) const {
    for (const auto& [key, value] : properties_)
        if (key == name) return value;
    if (name == Symbol("VIEWLOGICVALUES")) return Array{Value("F"), Value("T")};
    return otherwise;
}

// The first entry with the name is replaced, else a new one is appended; the grid redraws in both
// cases.
void BBROWSER::PROPERTYPUT(Symbol name, const Value& value) {
    for (auto& [key, stored] : properties_)
        if (key == name) {
            stored = value;
            return REDRAW();
        }
    properties_.emplace_back(name, value);
    REDRAW();
}

// Number 1 is the control's own menu, 2 to 5 map to moreMenus_ 0 to 3, and any other number gives
// null.
std::shared_ptr<class MENU> BBROWSER::GETCONTEXTMENU(int number) const {
    if (number == 1) return CONTEXTMENU();
    return number >= 2 && number <= 5 ? moreMenus_[size_t(number - 2)] : nullptr;
}

void BBROWSER::SETCONTEXTMENU(const std::vector<std::shared_ptr<class MENU>>& menus) {
    // Entries past the fifth are ignored.
    for (size_t i = 0; i < menus.size() && i < 5; ++i) {
        if (!menus[i]) continue;
        if (i == 0) CONTEXTMENU(menus[0]);
        else moreMenus_[i - 1] = menus[i];
    }
}

// --- Rows and the current cell ------------------------------------------------------

int BBROWSER::DataHeight() const {
    // Before the window exists GetClientRect leaves the rectangle zero, so the data height is 0.
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    return std::max(0, int(client.bottom) - captionHeight_);
}

// The rows fully visible, never below 1. For example, a data height of 205 with rows of 20 gives
// 10.
int BBROWSER::FullRows() const { return std::max(1, DataHeight() / rowHeight_); }

// Rounds up so a partly shown last row counts: 205 with rows of 20 gives 11.
int BBROWSER::RowsThatFit() const { return (DataHeight() + rowHeight_ - 1) / rowHeight_; }

int BBROWSER::VISIBLEROWCOUNT() const {
    if (!data_) return 0;
    const int fit = RowsThatFit();
    // Records from top_ to the end, clamped by what fits. For example, 25 positions, top_ 20 and
    // 11 fitting rows give 6.
    const int64_t left = int64_t(data_->PositionCount()) - int64_t(top_) + 1;
    return int(std::clamp<int64_t>(left, 0, fit));
}

uint32_t BBROWSER::FIRSTVISIBLERECNO() const { return data_ ? data_->RecnoAt(top_) : 0; }

// Maps a record to its position in the server's order, then to a 1-based screen row.
int BBROWSER::GETVISIBLEPOSFROMRECNO(uint32_t recno) const {
    if (!data_) return 0;
    const uint32_t position = data_->PositionOf(recno);
    // Position 0 is treated as "not in the order"; positions above the top are scrolled out.
    if (position < top_ || position == 0) return 0;
    const uint32_t row = position - top_ + 1;
    return row <= uint32_t(VISIBLEROWCOUNT()) ? int(row) : 0;
}

// Without a server VISIBLEROWCOUNT is 0, so the loop never touches data_.
Array BBROWSER::AURECORD() const {
    Array rows;
    // Position 0 at end of file matches no row, because positions start at 1.
    const uint32_t current = CurrentPosition();
    for (int row = 1; row <= VISIBLEROWCOUNT(); ++row) {
        const uint32_t position = top_ + uint32_t(row) - 1;
        const uint32_t recno = data_->RecnoAt(position);
        // Row pixels start below the captions. For example, captions of 22 and rows of 20 put row
        // 3 at 62..82.
        const int top = captionHeight_ + (row - 1) * rowHeight_;
        int holds = 0;
        const auto& conditions = colorConditions_.Conditions();
        // The first condition that holds wins and is reported 1-based; later conditions are not
        // evaluated for that row.
        for (size_t i = 0; i < conditions.size() && !holds; ++i)
            if (conditions[i]->Holds(*data_, recno)) holds = int(i) + 1;
        rows.Add(Array{Value(int64_t(recno)), Value(top), Value(rowHeight_), Value(top + rowHeight_),
                       Value(position == current), Value(holds), Value(int64_t(position))});
    }
    return rows;
}

long BBROWSER::LASTRECNO() const { return data_ ? long(data_->RecnoAt(data_->PositionCount())) : 0; }

// Zero at end of file, so callers can test for "no current record" with a plain zero check.
uint32_t BBROWSER::CurrentPosition() const { return data_ && !data_->EOF_() ? data_->PositionOf(data_->RECNO()) : 0; }

uint32_t BBROWSER::CURRENTRECNO() const { return data_ && !data_->EOF_() ? data_->RECNO() : 0; }

int BBROWSER::CURRENTROW() const { return GETVISIBLEPOSFROMRECNO(CURRENTRECNO()); }

// Out-of-range numbers are ignored and nothing is redrawn.
void BBROWSER::SETCURRENTCOLUMN(int number) {
    if (number < 1 || number > int(open_.size())) return;
    currentColumn_ = number;
    CELLSELECT();
}

// The row argument is not used. A record of 0 changes only the column; MoveTo redraws the rows,
// and the REDRAW here covers a column-only change.
void BBROWSER::SELECTIONCHANGE(int, int column, int, uint32_t recno) {
    if (column >= 1 && column <= int(open_.size())) currentColumn_ = column;
    if (data_ && recno) MoveTo(data_->PositionOf(recno));
    REDRAW();
}

// Vertical first: the current record is scrolled into the full rows.
void BBROWSER::CELLSELECT() {
    ShowPosition(CurrentPosition());
    // Bring the current column into view when it scrolls.
    if (currentColumn_ > freeze_) {
        // Index of the current column among the unfrozen ones, 0-based. For example, with freeze 1
        // and current 5 it is 3.
        const int scrolled = currentColumn_ - freeze_ - 1;
        if (scrolled < firstScrolled_) firstScrolled_ = scrolled;
        RECT client{};
        ::GetClientRect(HANDLE(), &client);
        int left = 0, right = 0;
        // Scrolls right one column at a time until the current column is shown with its right edge
        // inside the client area. It stops once the current column is the first scrolled column,
        // even if it is still too wide.
        while (firstScrolled_ < scrolled && (!ColumnSpan(currentColumn_, left, right) || right > client.right))
            ++firstScrolled_;
    }
    UpdateScrollBars();
    REDRAW();
}

// #EDITABLE also needs both the grid and the column to be editable. Every other kind needs only
// the column's SelectableAt for that record.
bool BBROWSER::Selectable(const BDATACOLUMN* column, Symbol kind, uint32_t recno) const {
    if (!column || !data_ || !column->SelectableAt(*data_, recno)) return false;
    return kind != Symbol("EDITABLE") || (EDITABLE && column->EDITABLE);
}

// Walks column by column from the current cell and stops at the first cell of the wanted kind.
// Without wrap it gives up at the row's end; with wrap it may cross into the next or previous row.
bool BBROWSER::SKIPTOCELL(Symbol direction, Symbol kind, int mode, bool wrap, bool show, bool edit) {
    const int count = int(open_.size());
    if (!count || !data_) return false;
    const bool forward = direction == Symbol("FIRST") || direction == Symbol("NEXT");
    // Starting one step outside the row makes the first step land on column 1 (#FIRST) or on the
    // last column (#LAST).
    int column = direction == Symbol("FIRST") ? 0 : direction == Symbol("LAST") ? count + 1 : currentColumn_;
    uint32_t position = CurrentPosition();
    // The bound allows one full row, or two with wrap, plus one step to cross the row edge.
    for (int tried = 0; tried <= count * (wrap ? 2 : 1); ++tried) {
        column += forward ? 1 : -1;
        // Leaving the row fails without wrap, and also when there is no current record or the
        // neighbouring row is outside 1..count.
        if (column < 1 || column > count) {
            if (!wrap || !position) return false;
            const uint32_t next = forward ? position + 1 : position - 1;
            if (next < 1 || next > data_->PositionCount()) return false;
            position = next;
            column = forward ? 1 : count;
        }
        if (Selectable(open_[size_t(column - 1)], kind, data_->RecnoAt(position))) {
            SELECTIONCHANGE(mode, column, 0, data_->RecnoAt(position));
            if (show) CELLSELECT();
            if (edit) EDIT();
            return true;
        }
    }
    return false;
}

// --- Moving and scrolling -----------------------------------------------------------

void BBROWSER::ShowPosition(uint32_t position) {
    // Nothing to show for position 0 (end of file or no record).
    if (!position) return;
    // A row above the screen becomes the top row; a row below the full rows becomes the last full
    // row. For example, with top_ 1 and 10 full rows, position 15 scrolls to top 6.
    if (position < top_) ScrollTo(position);
    else if (position >= top_ + uint32_t(FullRows())) ScrollTo(position - uint32_t(FullRows()) + 1);
}

// Clamps to the last position, then refuses the whole move, without searching further, when the
// target cell in the current column is not selectable.
void BBROWSER::MoveToSelectable(uint32_t position) {
    const uint32_t last = data_->PositionCount();
    if (position > last) position = last;
    const BDATACOLUMN* current = currentColumn_ >= 1 ? GETOPENCOLUMN(currentColumn_) : nullptr;
    if (position && current && !current->SelectableAt(*data_, data_->RecnoAt(position))) return;
    MoveTo(position);
}

// An empty server has no positions, so the clamp to 1..count would be meaningless.
void BBROWSER::MoveTo(uint32_t position) {
    if (!data_ || data_->PositionCount() == 0) return;
    position = std::clamp<uint32_t>(position, 1, data_->PositionCount());
    // An open edit is written back before the record under it changes.
    if (INEDIT()) EndEdit(true);
    {
        const ScopedFlag moving(moving_);  // the server's notice of this move is no move to follow
        data_->GOTO(data_->RecnoAt(position));
    }
    ShowPosition(position);
    REDRAW();
}

// The top is clamped so the last full page stays filled. For example, 100 positions and 10 full
// rows give a highest top of 91.
void BBROWSER::ScrollTo(uint32_t top) {
    const uint32_t count = data_ ? data_->PositionCount() : 0;
    // With no more records than full rows, the only top is 1.
    const uint32_t last = count > uint32_t(FullRows()) ? count - uint32_t(FullRows()) + 1 : 1;
    top = std::clamp<uint32_t>(top, 1, last);
    if (top == top_) return;
    if (INEDIT()) EndEdit(true);
    const int64_t rows = int64_t(top) - int64_t(top_);
    top_ = top;
    SCROLLINFO position{sizeof position, SIF_POS, 0, 0, 0, int(top_) - 1, 0};
    ::SetScrollInfo(HANDLE(), SB_VERT, &position, TRUE);
    // A whole-window repaint is already pending and will draw the new rows, so pixel scrolling is
    // skipped.
    if (wholeInvalid_) return;
    // A few lines: the rows on the screen move and only the uncovered ones are drawn.
    RECT area{};
    ::GetClientRect(HANDLE(), &area);
    area.top = captionHeight_;
    // Small moves shift the rows on screen by -rows*rowHeight_ pixels and only the strip uncovered
    // gets drawn. Moves over half a page repaint the whole data area.
    if (std::abs(rows) <= FullRows() / 2)
        ::ScrollWindowEx(HANDLE(), 0, int(-rows * rowHeight_), &area, &area, nullptr, nullptr, SW_INVALIDATE);
    else ::InvalidateRect(HANDLE(), &area, FALSE);
}

// Vertical units are positions, 0-based. The page is the full rows, so the thumb size shows the
// visible share of the records.
void BBROWSER::UpdateScrollBars() {
    if (!HANDLE()) return;
    const uint32_t count = data_ ? data_->PositionCount() : 0;
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    // Scroll bar positions are ints: far beyond any record count the grid shows.
    info.nMax = count ? int(count) - 1 : 0;
    // A page of FullRows lets the system's own range stop at the highest top ScrollTo allows.
    info.nPage = UINT(FullRows());
    info.nPos = int(top_) - 1;
    ::SetScrollInfo(HANDLE(), SB_VERT, &info, TRUE);
    const int scrolling = std::max(0, int(open_.size()) - freeze_);
    // Horizontal units are unfrozen columns, one per unit with a page of 1, matching
    // firstScrolled_. SIF_DISABLENOSCROLL keeps both bars shown but disabled when nothing scrolls.
    SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    across.nMax = std::max(0, scrolling - 1);
    across.nPage = 1;
    across.nPos = firstScrolled_;
    ::SetScrollInfo(HANDLE(), SB_HORZ, &across, TRUE);
}

// Handles only the window's own vertical bar. Every path goes through ScrollTo, which clamps and
// ends edits.
bool BBROWSER::Vertical(int code, int thumb) {
    if (!data_) return false;
    // A page keeps one row of overlap, never below 1, so paging always moves.
    const uint32_t page = uint32_t(std::max(1, FullRows() - 1));
    switch (code) {
        case SB_LINEUP: ScrollTo(top_ > 1 ? top_ - 1 : 1); break;
        case SB_LINEDOWN: ScrollTo(top_ + 1); break;
        case SB_PAGEUP: ScrollTo(top_ > page ? top_ - page : 1); break;
        case SB_PAGEDOWN: ScrollTo(top_ + page); break;
        case SB_TOP: ScrollTo(1); break;
        case SB_BOTTOM: ScrollTo(data_->PositionCount()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // SB_THUMBTRACK reads the 32-bit track position, while SB_THUMBPOSITION uses the
            // 16-bit thumb value from the message. Bar positions are 0-based and positions
            // 1-based, hence the +1.
            SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(HANDLE(), SB_VERT, &info);
            ScrollTo(uint32_t(std::max(code == SB_THUMBTRACK ? info.nTrackPos : thumb, 0)) + 1);
            break;
        }
        default: return false;
    }
    return true;
}

// Line and page steps both move one column, because the unit is a column.
bool BBROWSER::Horizontal(int code) {
    const int scrolling = std::max(0, int(open_.size()) - freeze_);
    int first = firstScrolled_;
    switch (code) {
        case SB_LINELEFT:
        case SB_PAGELEFT: --first; break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT: ++first; break;
        case SB_LEFT: first = 0; break;
        case SB_RIGHT: first = scrolling - 1; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(HANDLE(), SB_HORZ, &info);
            first = info.nTrackPos;
            break;
        }
        default: return false;
    }
    // The result is clamped to 0..scrolling-1 whatever the message asked. The edit ends only when
    // the column view really changes.
    first = std::clamp(first, 0, std::max(0, scrolling - 1));
    if (first != firstScrolled_) {
        if (INEDIT()) EndEdit(true);
        firstScrolled_ = first;
        UpdateScrollBars();
        REDRAW();
    }
    return true;
}

// Used by WM_GETDLGCODE to claim a key, and checks the same way RunKeyCommand does, but without
// the in-edit filter.
bool BBROWSER::HasKeyCommand(int key) const {
    const bool shift = HeldDown(VK_SHIFT), ctrl = HeldDown(VK_CONTROL), alt = HeldDown(VK_MENU);
    for (const auto& command : keyCommands_.Commands())
        if (command->Matches(key, shift, ctrl, alt) && command->Runnable()) return true;
    return false;
}

// The first command in list order that matches the key, the modifiers held down and, during an
// edit, is flagged INEDIT, runs; later matches are skipped.
bool BBROWSER::RunKeyCommand(int key, bool inEdit) {
    const bool shift = HeldDown(VK_SHIFT), ctrl = HeldDown(VK_CONTROL), alt = HeldDown(VK_MENU);
    for (const auto& command : keyCommands_.Commands()) {
        if (!command->Matches(key, shift, ctrl, alt) || (inEdit && !command->INEDIT) || !command->Runnable()) continue;
        command->Run();
        return true;
    }
    return false;
}

// Key commands are tried first, so a command bound to an arrow or Enter overrides the grid's own
// handling.
bool BBROWSER::Key(int key) {
    if (RunKeyCommand(key, false)) return true;
    if (!data_) return false;
    const bool ctrl = HeldDown(VK_CONTROL);
    const uint32_t position = CurrentPosition();
    const uint32_t page = uint32_t(std::max(1, FullRows() - 1));
    // Cell mode is #CELL or bit 0x02. With the default 0x31 it is off, so Left and Right scroll
    // the columns instead of moving the current cell.
    const bool cells = CURRENTMODE == Value(Symbol("CELL")) || (CURRENTMODE.AsLong() & 0x02) != 0;
    switch (key) {
        case VK_UP: MoveToSelectable(position > 1 ? position - 1 : 1); return true;
        case VK_DOWN: MoveToSelectable(position + 1); return true;
        case VK_PRIOR: MoveToSelectable(position > page ? position - page : 1); return true;
        case VK_NEXT: MoveToSelectable(position + page); return true;
        case VK_HOME:
            if (ctrl || !cells) MoveTo(1);
            else SKIPTOCELL(Symbol("FIRST"), Symbol("SELECTABLE"));
            return true;
        case VK_END:
            if (ctrl || !cells) MoveTo(data_->PositionCount());
            else SKIPTOCELL(Symbol("LAST"), Symbol("SELECTABLE"));
            return true;
        case VK_LEFT:
            if (cells) SKIPTOCELL(Symbol("PREVIOUS"), Symbol("SELECTABLE"));
            else Horizontal(SB_LINELEFT);
            return true;
        case VK_RIGHT:
            if (cells) SKIPTOCELL(Symbol("NEXT"), Symbol("SELECTABLE"));
            else Horizontal(SB_LINERIGHT);
            return true;
        case VK_F2:
        case VK_RETURN: return EDIT();
        default: return false;
    }
}

// --- Mouse ---------------------------------------------------------------------

bool BBROWSER::ColumnSpan(int number, int& left, int& right) const {
    // Frozen columns are laid out from x 0, then the unfrozen ones from firstScrolled_ on. For
    // example, widths 50, 80, 60 and 70 with freeze 1 and firstScrolled_ 1 give column 1 0..50,
    // column 2 hidden, column 3 50..110 and column 4 110..180.
    if (number < 1 || number > int(open_.size())) return false;
    // The right edge is not checked against the client width, so a span may lie partly or wholly
    // past the window.
    int x = 0;
    for (int i = 1; i <= int(open_.size()); ++i) {
        if (i > freeze_ && i - freeze_ - 1 < firstScrolled_) {
            if (i == number) return false;  // scrolled out to the left
            continue;
        }
        if (i == number) {
            left = x;
            right = x + open_[size_t(i - 1)]->WIDTH;
            return true;
        }
        x += open_[size_t(i - 1)]->WIDTH;
    }
    return false;
}

// The left edge is inclusive and the right edge exclusive, so a pixel on a shared edge belongs to
// the right-hand column.
int BBROWSER::ColumnAt(int x) const {
    for (int i = 1; i <= int(open_.size()); ++i) {
        int left = 0, right = 0;
        if (ColumnSpan(i, left, right) && x >= left && x < right) return i;
    }
    return 0;
}

// Returns 0 anywhere in the caption strip.
int BBROWSER::RowAt(int y) const {
    if (y < captionHeight_) return 0;
    // A y in the blank area below the last record's row gives -1.
    const int row = (y - captionHeight_) / rowHeight_ + 1;
    return row <= VISIBLEROWCOUNT() ? row : -1;
}

// The coordinates are read as signed shorts so that negative client coordinates stay negative.
void BBROWSER::Click(LPARAM point, bool twice) {
    const int x = short(LOWORD(point)), y = short(HIWORD(point));
    const int column = ColumnAt(x), row = RowAt(y);
    if (row == 0) {
        // A quick second click on a caption is another click, not a double click.
        if (column && captionClick_) CAPTIONCLICK(GETOPENCOLUMN(column));
        return;
    }
    if (row < 0 || !column || !data_) return;
    const BDATACOLUMN* target = GETOPENCOLUMN(column);
    const uint32_t position = top_ + uint32_t(row) - 1;
    // A click on a cell that cannot be selected is ignored entirely, but a column that is not
    // SELECTABLE still lets the row move without becoming current.
    if (target->SELECTABLE && !target->SelectableAt(*data_, data_->RecnoAt(position))) return;
    if (target->SELECTABLE) currentColumn_ = column;
    MoveTo(position);
    CELLSELECT();
    if (twice) CELLDOUBLECLICK();
    else CELLCLICK();
}

// --- Hooks ---------------------------------------------------------------------

bool BBROWSER::CAPTIONCLICK(BDATACOLUMN*) { return true; }

// The default handlers take the click and do nothing more.
bool BBROWSER::CELLCLICK() { return true; }

// When the owner is not a GridDoubleClickOwner and the grid is not editable, a double click does
// nothing beyond the click.
void BBROWSER::CELLDOUBLECLICK() {
    if (auto* owner = dynamic_cast<GridDoubleClickOwner*>(OWNER())) owner->CELLDOUBLECLICK();
    else if (EDITABLE) EDIT();
}

Value BBROWSER::NOTIFY(int code, const Value&) {
    // Walks over the server (ticking every record) move it often: the view follows once, when painted.
    if (code == grid_notify::kRecordChange && !moving_) followCurrent_ = true;
    if (code == grid_notify::kFileChange) {
        const uint32_t count = data_ ? data_->PositionCount() : 0;
        // top_ is lowered only when it lies past the new count, so the screen is not left empty.
        // For example, 5 positions with 10 full rows give top 1.
        if (top_ > count) top_ = std::max<uint32_t>(1, count > uint32_t(FullRows()) ? count - FullRows() + 1 : 1);
        barsStale_ = true;  // set at the next paint: a loop of appends sets them once
    }
    REDRAW();
    return Value(true);
}

void BBROWSER::ServerChanged(ServerChange change) {
    // An edit is dropped on any change except a fields change, unless the grid is itself in the
    // middle of writing it (LINPROCESS).
    if (INEDIT() && !LINPROCESS && change != ServerChange::Fields) EndEdit(false);
    switch (change) {
        case ServerChange::Fields: NOTIFY(grid_notify::kFieldChange); break;
        case ServerChange::Position: NOTIFY(grid_notify::kRecordChange); break;
        case ServerChange::Records:
        case ServerChange::Order: NOTIFY(grid_notify::kFileChange); break;
    }
}

// A numeric height wins over a row. A row outside the visible rows, or a non-numeric row, does
// nothing, and the call answers TRUE in every case.
Value BBROWSER::RESIZEROW(const Value& row, const Value& height, const Value&) {
    if (height.IsNumeric()) ROWHEIGHT(height.AsLong());
    else if (row.IsNumeric() && row.AsLong() >= 1 && row.AsLong() <= VISIBLEROWCOUNT()) ResizeRowWithMouse();
    return Value(true);
}

// The bars are set at once rather than at the next paint, because the new record must be scrolled
// into view now.
bool BBROWSER::APPEND() {
    if (!data_ || !data_->APPEND()) return false;
    ShowPosition(CurrentPosition());
    UpdateScrollBars();
    REDRAW();
    return true;
}

// --- Painting requests ----------------------------------------------------------

void BBROWSER::REFRESH() { REDRAW(); }

void BBROWSER::RECALCULATE() {
    // After the record count shrinks, a top past the end restarts at 1 instead of being clamped.
    if (data_ && top_ > std::max<uint32_t>(1, data_->PositionCount())) top_ = 1;
    UpdateScrollBars();
    REDRAW();
}

// Once the whole window is invalid, later calls return at once until WM_PAINT clears the flag.
void BBROWSER::REDRAW(Symbol area) {
    // Loops over the server redraw often: one invalidation until the next paint.
    if (!HANDLE() || wholeInvalid_) return;
    // The caption strip alone does not set wholeInvalid_, so a following full REDRAW still
    // invalidates everything.
    if (area == Symbol("CAPTION")) {
        RECT captions{};
        ::GetClientRect(HANDLE(), &captions);
        captions.bottom = captionHeight_;
        ::InvalidateRect(HANDLE(), &captions, FALSE);
    } else {
        ::InvalidateRect(HANDLE(), nullptr, FALSE);
        wholeInvalid_ = true;
    }
}

// Same as a full REDRAW: the rows are not repainted one by one.
void BBROWSER::RowsChanged() { REDRAW(); }

// --- Messages ---------------------------------------------------------------------

LRESULT BBROWSER::DISPATCH(EVENT& e) {
    // Only the messages handled here return early; the rest, and those not taken, fall through to
    // CONTROL::DISPATCH.
    switch (e.MESSAGE()) {
        case WM_PAINT: {
            // Deferred work runs before the paint cycle opens, so the rows drawn use the final
            // top_ and bar range.
            if (barsStale_) {
                barsStale_ = false;
                UpdateScrollBars();
            }
            if (followCurrent_) {
                followCurrent_ = false;
                ShowPosition(CurrentPosition());
            }
            const PaintCycle paint(HANDLE());
            // Cleared as soon as the cycle opens, so a REDRAW made during or after Paint
            // invalidates again.
            wholeInvalid_ = false;
            Paint(paint.get(), paint.area());
            return 0;
        }
        // Reports the background as erased, since the grid paints every pixel itself.
        case WM_ERASEBKGND: return 1;
        // Rows that fit change with the height, so the bar page and top limit are reset before the
        // RESIZE hook and default handling.
        case WM_SIZE:
            UpdateScrollBars();
            REDRAW();
            RESIZE(e);
            break;
        case WM_GETDLGCODE: {
            // A key bound to a key command (Enter to pick, say) is the grid's,
            // not the dialog manager's default button or Cancel.
            const auto* pending = reinterpret_cast<const MSG*>(e.LPARAM());
            // DLGC_WANTMESSAGE claims only a pending key-down that some key command takes with the
            // modifiers now held.
            const bool commandKey = pending && pending->message == WM_KEYDOWN && HasKeyCommand(int(pending->wParam));
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (commandKey ? DLGC_WANTMESSAGE : 0);
        }
        case WM_KEYDOWN:
            if (Key(int(e.WPARAM()))) return 0;
            break;
        case WM_SYSKEYDOWN:  // a key with Alt: only the key commands take it
            if (RunKeyCommand(int(e.WPARAM()), false)) return 0;
            break;
        case WM_VSCROLL:
            // A nonzero lParam comes from a separate scroll bar control, which the grid leaves to
            // the default handling.
            if (!e.LPARAM() && Vertical(LOWORD(e.WPARAM()), HIWORD(e.WPARAM()))) return 0;
            break;
        case WM_HSCROLL:
            if (!e.LPARAM() && Horizontal(LOWORD(e.WPARAM()))) return 0;
            break;
        case WM_MOUSEWHEEL: {
            // A notch is WHEEL_DELTA; wheeling away from the user gives a positive delta and
            // scrolls up. For example, 2 notches at 3 lines move the top up 6.
            const int notches = GET_WHEEL_DELTA_WPARAM(e.WPARAM()) / WHEEL_DELTA;
            UINT lines = 3;
            ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            // Computed in 64 bits and floored at 1 so a scroll past the top cannot wrap the
            // unsigned position.
            const int64_t top = int64_t(top_) - int64_t(notches) * int64_t(lines);
            ScrollTo(uint32_t(std::max<int64_t>(1, top)));
            return 0;
        }
        case WM_SETCURSOR:
            // Returning TRUE keeps the sizing cursor; other areas and child windows get the
            // default cursor.
            if (HWND(e.WPARAM()) == HANDLE() && LOWORD(e.LPARAM()) == HTCLIENT && SetSizingCursor()) return TRUE;
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // Takes the focus on a click, so keys reach the grid afterwards.
            if (::GetFocus() != HANDLE()) ::SetFocus(HANDLE());
            const SizingEdge edge = SizingEdgeAt(short(LOWORD(e.LPARAM())), short(HIWORD(e.LPARAM())));
            // Edges are tested before cell clicks, so a press on a column's right edge in the
            // captions or a row's lower edge resizes instead of selecting.
            if (edge.kind == SizingEdge::kColumn) ResizeColumnWithMouse(edge.index, short(LOWORD(e.LPARAM())));
            else if (edge.kind == SizingEdge::kRow) RESIZEROW(Value(edge.index), Value());
            else Click(e.LPARAM(), e.MESSAGE() == WM_LBUTTONDBLCLK);
            return 0;
        }
        case WM_CONTEXTMENU: ShowContextMenu(e.LPARAM()); return 0;
        // Focus changes the selection colours, hence the full redraw. The hook then gets a
        // WM_COMMAND-style event carrying EN_SETFOCUS or EN_KILLFOCUS with the grid's id and
        // window.
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            REDRAW();
            const UINT code = e.MESSAGE() == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS;
            const EVENT focus(e.Handle(), WM_COMMAND, MAKEWPARAM(CONTROLID(), code), LPARAM(HANDLE()));
            FOCUSCHANGEEVENT change(focus, this, HANDLE(), code);
            FOCUSCHANGE(change);
            break;
        }
        default:
            // The posted end-of-edit message is handled here, outside the editor's own message
            // processing, with wParam telling whether to write.
            if (e.MESSAGE() == kGridEndEdit) {
                EditEnded(e.WPARAM());
                return 0;
            }
            break;
    }
    return CONTROL::DISPATCH(e);
}

DEFINE_CLASS(BBROWSER)
DECLARE_METHODS(BBROWSER, USE, REFRESH, RECALCULATE, REDRAW, FIRSTVISIBLERECNO, VISIBLEROWCOUNT, GETVISIBLEPOSFROMRECNO,
                AURECORD, CURRENTRECNO, SETCURRENTCOLUMN, CELLSELECT, SKIPTOCELL, CELLCLICK, CELLDOUBLECLICK, APPEND,
                EDIT, ENABLECAPTIONCLICK)
DECLARE_ACCESSES(BBROWSER, COLUMNOPENCOUNT, CURRENTCOLUMN, CURRENTROW, INEDIT)

}  // namespace brinsolate
