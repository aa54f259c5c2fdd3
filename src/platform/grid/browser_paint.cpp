// The grid's drawing: into a memory bitmap, then one copy to the screen.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/grid/browser.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// ratio is the weight of under, from 0 to 255. At 255 the result is under, and at 0 it is over.
// For a channel with under 200, over 100 and ratio 128: (200*128 + 100*127) / 255 = 150.
COLORREF Blend(COLORREF under, COLORREF over, int ratio) {
    const auto mix = [&](int a, int b) { return (a * ratio + b * (255 - ratio)) / 255; };
    return RGB(mix(GetRValue(under), GetRValue(over)), mix(GetGValue(under), GetGValue(over)),
               mix(GetBValue(under), GetBValue(over)));
}

// ETO_OPAQUE with no text paints the rectangle in the background colour. The new background colour
// stays selected in dc.
void Fill(HDC dc, const RECT& rect, COLORREF color) {
    ::SetBkColor(dc, color);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

HFONT FontOf(const std::shared_ptr<FONT>& font, HFONT otherwise) { return font ? font->HANDLE() : otherwise; }

// A caption's text keeps this much from either side of its cell (the edge inside).
constexpr int kCaptionInset = 3;

// Gives "" for an all-blank text, because npos + 1 wraps to 0.
std::string TextWithoutTrailingBlanks(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

// Each character's advance in one font. Cell texts are drawn at these:
// Wine places the glyphs at their unrounded advances, so a text could run a
// pixel past its measured width and lose the edge of its last glyph to the
// cell's clip (the last digit of a right-aligned amount).
using CharAdvances = std::array<INT, 256>;

namespace {

// Measures codes 0 to 255 with font selected in dc. SelectedObject puts the previous font back
// when it goes out of scope.
CharAdvances AdvancesOf(HDC dc, HFONT font) {
    CharAdvances advances{};
    const SelectedObject measured(dc, font);
    ::GetCharWidth32A(dc, 0, UINT(advances.size() - 1), advances.data());
    return advances;
}

// The width a text is drawn in: the sum of its characters' advances.
int DrawnWidth(const CharAdvances& advances, const std::string& text) {
    int width = 0;
    // The cast to unsigned char makes bytes above 127 index 128 to 255 rather than a negative
    // slot.
    for (const char c : text) width += advances[static_cast<unsigned char>(c)];
    return width;
}

}  // namespace

// What every row of one paint shares: the columns on the screen and the state of the grid.
struct BBROWSER::PaintPlan {
    // One entry for each open column that starts inside the client width. number is the 1-based
    // open index, and left and right come from ColumnSpan.
    struct Column {
        int number;
        int left, right;
        const BDATACOLUMN* column;
        const BINNERSPACE* space;
        bool checkBox;
        bool numeric;
        // Points into PaintPlan::advances. std::map nodes do not move on insertion, so these
        // pointers stay valid as further fonts are added.
        const CharAdvances* advances;  // of the font the column's texts are drawn in
    };
    std::vector<Column> columns;
    // One table for each distinct font, measured once for each paint and shared by every column
    // drawn in that font.
    std::map<HFONT, CharAdvances> advances;
    int width = 0;
    int textHeight = 0;
    bool focused = false;
    // The current record's position, compared against each row's position in PaintRow.
    uint32_t current = 0;
};

// Check columns always show a box. Otherwise the column's own VIEWVALUEAS decides when it is set.
// Failing that, only logical columns follow the grid-wide SYMVIEWLOGICAS.
bool BBROWSER::ShowsCheckBox(const BDATACOLUMN& column) const {
    if (dynamic_cast<const BCHECKCOLUMN*>(&column)) return true;
    const Symbol check("CHECK"), checkBox("CHECKBOX");
    if (!column.VIEWVALUEAS.IsNull()) return column.VIEWVALUEAS == check || column.VIEWVALUEAS == checkBox;
    return column.VALTYPE() == "L" && (SYMVIEWLOGICAS == check || SYMVIEWLOGICAS == checkBox);
}

// Logical values index VIEWLOGICVALUES: 1 for true and 0 for false. When that array is too short,
// "T" or "F" is used. Kinds not listed give an empty text.
std::string BBROWSER::CellText(const BDATACOLUMN& column, const Value& value) const {
    switch (value.Kind()) {
        case ValueKind::STRING: return TextWithoutTrailingBlanks(value.AsString());
        case ValueKind::LONG:
        case ValueKind::FLOAT: return column.PICTURE.empty() ? NumberText(value) : FormatPicture(value, column.PICTURE);
        case ValueKind::DATE: return DateToText(value.AsDate());
        case ValueKind::LOGIC: {
            const Array texts = PROPERTYGET(Symbol("VIEWLOGICVALUES")).AsArray();
            const size_t index = value.AsLogic() ? 1 : 0;
            return index < texts.Size() ? texts[index].AsString() : std::string(value.AsLogic() ? "T" : "F");
        }
        default: return {};
    }
}

// Without focus, the inactive selection background is used, or the button face if it has none.
// With ALPHABLENDRATIO 0 or less, the plain selection colour is used. Higher ratios are capped at
// 255 and passed to Blend as the weight of the cell's own colour.
COLORREF BBROWSER::SelectionColor(COLORREF under, bool focused) const {
    const COLORREF selection = focused                          ? ::GetSysColor(COLOR_HIGHLIGHT)
                               : selectionInactive_->BACKGROUND ? selectionInactive_->BACKGROUND->COLOR()
                                                                : ::GetSysColor(COLOR_BTNFACE);
    return ALPHABLENDRATIO > 0 ? Blend(under, selection, std::min(ALPHABLENDRATIO, 255)) : selection;
}

// Priority order: the data view's background, then the grid's own background, then the system
// window colour.
COLORREF BBROWSER::DataBackground() const {
    if (dataView_->BACKGROUND) return dataView_->BACKGROUND->COLOR();
    if (BACKGROUND()) return BACKGROUND()->COLOR();
    return ::GetSysColor(COLOR_WINDOW);
}

// Answers the widest of the caption and every value. Each value is measured as CellText plus the
// inner space on its left and right. A 50-pixel caption gives 50 + 2*3 = 56.
int BBROWSER::WidthToShow(const BDATACOLUMN& column, const std::vector<Value>& values) const {
    const WindowDc dc(HANDLE());
    const HFONT gridFont = FONT() ? FONT()->HANDLE() : HFONT(::GetStockObject(DEFAULT_GUI_FONT));
    int width = 0;
    if (column.CAPTION.IsString()) {
        const std::string& caption = column.CAPTION.AsString();
        const SelectedObject captionFont(dc.get(),
                                         FontOf(column.CAPTIONVIEW->FONT, FontOf(captionView_->FONT, gridFont)));
        ::SIZE extent{};
        ::GetTextExtentPoint32A(dc.get(), caption.data(), int(caption.size()), &extent);
        width = int(extent.cx) + 2 * kCaptionInset;
    }
    // Measured as the rows draw them: a sum of advances, no call to the system per text.
    const CharAdvances advances = AdvancesOf(dc.get(), FontOf(column.DATAVIEW->FONT, gridFont));
    const BINNERSPACE* space = GETCOLUMNGRID(Symbol("DATA"), &column)->INNERSPACE.get();
    for (const Value& value : values)
        width = std::max(width, DrawnWidth(advances, CellText(column, value)) + space->LEFT + space->RIGHT);
    return width;
}

void BBROWSER::Paint(HDC screen, const RECT& area) {
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    // A zero-sized client area, such as a minimized window, draws nothing.
    if (client.right <= 0 || client.bottom <= 0) return;
    // The back buffer is reused across paints and recreated only when the client size changes.
    if (!backBuffer_ || backSize_.cx != client.right || backSize_.cy != client.bottom) {
        // A DIB section: drawing into it stays in the process (a device bitmap may go to the display server).
        BITMAPINFO format{};
        // The negative height makes a top-down DIB, so its first row is the top of the client
        // area.
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        backBuffer_.reset(::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        backSize_ = {client.right, client.bottom};
    }
    {
        // Everything is drawn into the back buffer. Only the damaged area is then copied to the
        // screen, before the canvas scope ends.
        const MemoryContext canvas(screen, backBuffer_.get());
        const HDC dc = canvas.get();
        const HFONT defaultFont = FONT() ? FONT()->HANDLE() : HFONT(::GetStockObject(DEFAULT_GUI_FONT));
        const SelectedObject font(dc, defaultFont);
        const COLORREF window = DataBackground();
        // The data area starts below the caption band, whatever area.top is.
        const RECT data{area.left, std::max<LONG>(area.top, captionHeight_), area.right, area.bottom};
        if (data.top < data.bottom) Fill(dc, data, window);
        ::SetBkMode(dc, 1);  // transparent text background
        // Only the rows in the damaged band: a scrolled line draws one row.
        const int rows = data_ ? VISIBLEROWCOUNT() : 0;
        // Rows are 1-based. With captionHeight_ 20, rowHeight_ 18 and damage from y 56 to 74,
        // fromRow is (56-20)/18 + 1 = 3 and toRow is (74-20-1)/18 + 1 = 3, so one row is painted.
        const int fromRow = std::max(1, (int(data.top) - captionHeight_) / rowHeight_ + 1);
        // Clamped to the rows that hold data. Without data_ this is 0, so no row is painted.
        const int toRow = std::min(rows, (int(data.bottom) - captionHeight_ - 1) / rowHeight_ + 1);
        PaintPlan plan;
        plan.width = client.right;
        for (int i = 1; i <= int(open_.size()); ++i) {
            int left = 0, right = 0;
            // Columns whose left edge is at or past the client's right edge are left out of the
            // plan.
            if (!ColumnSpan(i, left, right) || left >= client.right) continue;
            const BDATACOLUMN* column = open_[size_t(i - 1)];
            const HFONT textFont = FontOf(column->DATAVIEW->FONT, defaultFont);
            // Each font's advances are measured only on its first use in this paint.
            auto advances = plan.advances.find(textFont);
            if (advances == plan.advances.end())
                advances = plan.advances.emplace(textFont, AdvancesOf(dc, textFont)).first;
            plan.columns.push_back({i, left, right, column, GETCOLUMNGRID(Symbol("DATA"), column)->INNERSPACE.get(),
                                    ShowsCheckBox(*column), column->VALTYPE() == "N", &advances->second});
        }
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(dc, &metrics);
        plan.textHeight = metrics.tmHeight;
        // The grid also counts as focused while its editor holds focus, so the selection keeps its
        // focused colours during an edit.
        plan.focused = ::GetFocus() == HANDLE() || (editor_ && ::GetFocus() == editor_->HANDLE());
        plan.current = CurrentPosition();
        // Screen row r shows the record at position top_ + r - 1.
        for (int row = fromRow; row <= toRow; ++row) PaintRow(dc, plan, row, top_ + uint32_t(row) - 1);
        // With GRIDINEMPTYAREA, the lines go on through empty rows below the data, down to the
        // damaged bottom.
        PaintLines(dc, fromRow,
                   GRIDINEMPTYAREA ? std::max(toRow, (int(data.bottom) - captionHeight_) / rowHeight_ + 1) : toRow,
                   client.bottom, client.right);
        // Captions are drawn after the rows and lines, so nothing covers them. They are drawn only
        // when the damage reaches the caption band.
        if (captionHeight_ > 0 && area.top < captionHeight_) PaintCaptions(dc, client.right);
        ::BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, dc, area.left, area.top,
                 SRCCOPY);
    }
}

// Every segment is collected first and then drawn with one PolyPolyline call and one pen.
void BBROWSER::PaintLines(HDC dc, int fromRow, int toRow, int bottom, int width) {
    if (toRow < fromRow) return;
    std::vector<::POINT> points;
    std::vector<DWORD> counts;
    const auto segment = [&](int x1, int y1, int x2, int y2) {
        points.push_back({x1, y1});
        points.push_back({x2, y2});
        counts.push_back(2);
    };
    const int top = captionHeight_ + (fromRow - 1) * rowHeight_;
    // Vertical lines stop at the client bottom even when toRow extends beyond it.
    const int end = std::min(bottom, captionHeight_ + toRow * rowHeight_);
    int right = 0;
    for (int i = 1; i <= int(open_.size()); ++i) {
        int left = 0, columnRight = 0;
        if (!ColumnSpan(i, left, columnRight) || left >= width) continue;
        // right ends as the right edge of the last column on screen, so horizontal lines stop
        // where the columns end.
        right = columnRight;
        // The vertical line sits on the column's last pixel, the one GETEDITRECT leaves uncovered.
        if (GETCOLUMNGRID(Symbol("DATA"), open_[size_t(i - 1)])->DrawsVertical())
            segment(columnRight - 1, top, columnRight - 1, end);
    }
    if (grid_->DrawsHorizontal())
        for (int row = fromRow; row <= toRow; ++row) {
            // The last pixel row of each row: with captionHeight_ 20 and rowHeight_ 18, row 1
            // gives y = 37.
            const int y = captionHeight_ + row * rowHeight_ - 1;
            if (y < bottom) segment(0, y, right, y);
        }
    if (counts.empty()) return;
    // pen is declared before usePen, so the pen is deselected before it is deleted.
    PenHandle pen(::CreatePen(PS_SOLID, 1, grid_->LineColor()));
    const SelectedObject usePen(dc, pen.get());
    ::PolyPolyline(dc, points.data(), counts.data(), DWORD(counts.size()));
}

void BBROWSER::PaintCaptions(HDC dc, int width) {
    const RECT band{0, 0, width, captionHeight_};
    const COLORREF face = captionView_->BACKGROUND ? captionView_->BACKGROUND->COLOR() : ::GetSysColor(COLOR_BTNFACE);
    Fill(dc, band, face);
    // Falls back to the font currently in dc, which is the grid default that Paint selected.
    const HFONT captionFont = FontOf(captionView_->FONT, HFONT(::GetCurrentObject(dc, OBJ_FONT)));
    for (int i = 1; i <= int(open_.size()); ++i) {
        int left = 0, right = 0;
        if (!ColumnSpan(i, left, right)) continue;
        // Stops at the first column that starts at or past the width.
        if (left >= width) break;
        const BDATACOLUMN& column = *open_[size_t(i - 1)];
        RECT cell{left, 0, right, captionHeight_};
        if (column.CAPTIONVIEW->BACKGROUND) Fill(dc, cell, column.CAPTIONVIEW->BACKGROUND->COLOR());
        ::DrawEdge(dc, &cell, grid_->FLAT ? BDR_RAISEDINNER : EDGE_RAISED, BF_RECT);
        const auto& view = column.CAPTIONVIEW;
        // An alignment of 0 defers to the caption view shared by all columns.
        const int alignment = view->ALIGNMENT ? view->ALIGNMENT : captionView_->ALIGNMENT;
        const COLORREF text = view->FOREGROUND           ? view->FOREGROUND->Value()
                              : captionView_->FOREGROUND ? captionView_->FOREGROUND->Value()
                                                         : ::GetSysColor(COLOR_BTNTEXT);
        ::SetTextColor(dc, text);
        const SelectedObject font(dc, FontOf(view->FONT, captionFont));
        RECT inner{cell.left + kCaptionInset, cell.top + 1, cell.right - kCaptionInset, cell.bottom - 1};
        // Compound parts are placed at offsets from the cell's top-left corner. A negative Y,
        // WIDTH or HEIGHT means the cell's own edge: X 4 with WIDTH -1 spans from left + 4 to
        // cell.right.
        if (const auto* compound = dynamic_cast<const BCOMPOUNDVALUE*>(column.CAPTION.AsObject().get())) {
            for (const auto& part : compound->VALUELIST()) {
                RECT at{cell.left + part.X, part.Y < 0 ? cell.top : cell.top + part.Y, 0, 0};
                at.right = part.WIDTH < 0 ? cell.right : at.left + part.WIDTH;
                at.bottom = part.HEIGHT < 0 ? cell.bottom : at.top + part.HEIGHT;
                const SelectedObject partFont(dc, part.FONT ? part.FONT->HANDLE() : nullptr);
                const std::string shown = part.VALUE.IsString() ? part.VALUE.AsString() : CellText(column, part.VALUE);
                ::DrawTextA(dc, shown.c_str(), int(shown.size()), &at, grid_alignment::DrawTextFlags(alignment));
            }
        } else {
            const std::string shown =
                column.CAPTION.IsString() ? column.CAPTION.AsString() : CellText(column, column.CAPTION);
            ::DrawTextA(dc, shown.c_str(), int(shown.size()), &inner, grid_alignment::DrawTextFlags(alignment));
        }
    }
}

// Paints one screen row: the row fill, then for each planned column its background, its text or
// check box, and the focus rectangle. Text alignment is reset to TA_LEFT at the end.
void BBROWSER::PaintRow(HDC dc, const PaintPlan& plan, int row, uint32_t position) {
    const uint32_t recno = data_->RecnoAt(position);
    const int top = captionHeight_ + (row - 1) * rowHeight_;
    // Record number 0 is never treated as current.
    const bool current = position == plan.current && recno;
    const bool focused = plan.focused;
    const int mode = CURRENTMODE.IsNumeric() ? CURRENTMODE.AsLong() : 0;
    // Only the current cell is highlighted, not the whole row, when CURRENTMODE is the symbol CELL
    // or its numeric value has bit 0x02 set.
    const bool cellOnly = CURRENTMODE == Value(Symbol("CELL")) || (mode & 0x02) != 0;
    // Without focus, the selection still shows for numeric modes with bit 0x20 and for any
    // symbolic mode.
    const bool showSelection = current && (focused || (mode & 0x20) != 0 || CURRENTMODE.IsSymbol());
    const COLORREF window = DataBackground();
    COLORREF rowBack = window;
    COLORREF rowText = dataView_->FOREGROUND ? dataView_->FOREGROUND->Value() : ::GetSysColor(COLOR_WINDOWTEXT);
    // Only the first condition that holds for this record applies.
    for (const auto& condition : colorConditions_.Conditions())
        if (condition->Holds(*data_, recno)) {
            if (condition->BACKGROUND) rowBack = condition->BACKGROUND->COLOR();
            if (condition->FOREGROUND) rowText = condition->FOREGROUND->Value();
            break;
        }
    // The row is filled only when its colour differs from the window colour that Paint already
    // filled.
    if (rowBack != window) Fill(dc, RECT{0, top, plan.width, top + rowHeight_}, rowBack);
    std::vector<INT> textAdvances;
    for (const auto& [i, left, right, column, space, checkBox, numeric, advances] : plan.columns) {
        const RECT cell{left, top, right, top + rowHeight_};
        const auto& view = column->DATAVIEW;
        COLORREF back = view->BACKGROUND ? view->BACKGROUND->COLOR() : rowBack;
        COLORREF text = view->FOREGROUND ? view->FOREGROUND->Value() : rowText;
        // In cell-only mode, just the current column takes the selection colours.
        if (showSelection && (!cellOnly || i == currentColumn_)) {
            back = SelectionColor(back, focused);
            text = focused                          ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                   : selectionInactive_->FOREGROUND ? selectionInactive_->FOREGROUND->Value()
                                                    : ::GetSysColor(COLOR_WINDOWTEXT);
        }
        // The fill is skipped when the cell would only repeat the row's colour.
        if (back != rowBack) Fill(dc, cell, back);
        RECT inner{cell.left + space->LEFT, cell.top + space->TOP, cell.right - space->RIGHT,
                   cell.bottom - space->BOTTOM};
        const Value value = column->CellValue(recno, position);
        int alignment = view->ALIGNMENT ? view->ALIGNMENT : dataView_->ALIGNMENT;
        // The low byte holds the horizontal alignment and the high byte the vertical. An empty low
        // byte defaults to right for numeric columns and 1 otherwise.
        if ((alignment & 0xFF) == 0) alignment |= numeric ? grid_alignment::kRight : 1;
        const int horizontal = alignment & 0xFF, vertical = alignment & 0xFF00;
        if (checkBox) {
            // The box is at most two pixels smaller than the row height and is centred vertically
            // in the cell.
            const int side = std::min<int>(rowHeight_ - 2, ::GetSystemMetrics(SM_CXMENUCHECK));
            const int x = horizontal == grid_alignment::kRight     ? inner.right - side
                          : horizontal == grid_alignment::kCentred ? (inner.left + inner.right - side) / 2
                                                                   : inner.left;
            const int y = (cell.top + cell.bottom - side) / 2;
            RECT box{x, y, x + side, y + side};
            UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
            // Non-logical values count as ticked only when their long value is 1.
            if (value.IsLogic() ? value.AsLogic() : value.AsLong() == 1) state |= DFCS_CHECKED;
            ::DrawFrameControl(dc, &box, DFC_BUTTON, state);
        } else {
            const std::string shown = CellText(*column, value);
            // A null font leaves the font already in dc selected, so the cell uses the plan's text
            // height.
            const SelectedObject font(dc, view->FONT ? view->FONT->HANDLE() : nullptr);
            TEXTMETRICA own{};
            if (view->FONT) ::GetTextMetricsA(dc, &own);
            const int height = view->FONT ? own.tmHeight : plan.textHeight;
            // One clipped line: ExtTextOut with the alignment of the text itself.
            ::SetTextColor(dc, text);
            ::SetTextAlign(dc, horizontal == grid_alignment::kRight     ? TA_RIGHT
                               : horizontal == grid_alignment::kCentred ? TA_CENTER
                                                                        : TA_LEFT);
            // With TA_RIGHT or TA_CENTER set, x is the text's right edge or centre rather than its
            // left edge.
            const int x = horizontal == grid_alignment::kRight     ? inner.right
                          : horizontal == grid_alignment::kCentred ? (inner.left + inner.right) / 2
                                                                   : inner.left;
            // Vertical placement uses the height of the font actually selected for this cell.
            const int y = vertical == grid_alignment::kBottom   ? inner.bottom - height
                          : vertical == grid_alignment::kMiddle ? (inner.top + inner.bottom - height) / 2
                                                                : inner.top;
            // The buffer is reused across cells and grows to the longest text.
            textAdvances.resize(shown.size());
            // Passing the same advances that WidthToShow adds up makes a text drawn exactly as
            // wide as it was measured, so it fits the width it was given.
            for (size_t k = 0; k < shown.size(); ++k)
                textAdvances[k] = (*advances)[static_cast<unsigned char>(shown[k])];
            ::ExtTextOutA(dc, x, y, ETO_CLIPPED, &inner, shown.data(), UINT(shown.size()), textAdvances.data());
        }
        // The focus rectangle is drawn only for the focused current cell when mode bit 0x10 is
        // set.
        if (current && i == currentColumn_ && focused && (mode & 0x10)) ::DrawFocusRect(dc, &cell);
    }
    ::SetTextAlign(dc, TA_LEFT);
}

}  // namespace brinsolate
