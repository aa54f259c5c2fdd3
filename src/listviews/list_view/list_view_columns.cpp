// The columns of _LISTVIEW: definitions kept in ACOLUMN beside the
// control's own columns, the ready-made bookkeeping columns, the row-number
// column and the check-box switch.
#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "listviews/list_view/list_view.h"
#include "listviews/list_view/owner_pointer.h"
#include "listviews/store/row_layout.h"

namespace brinsolate {
namespace {

// The numbering column's name: ENABLENUMBERING adds and removes it, and INSERTCOLUMN fills its
// slot in stored rows with row numbers.
const Symbol kRowNumberColumn("LVROWNO");

// One ready-made column: English and Indonesian captions (one for both when
// the second is null), width in characters, alignment code.
struct ReadyColumn {
    const char* name;
    const char* english;
    const char* indonesian;
    int width;
    int alignment;
};

}  // namespace

// Keeps three things in step: the ColumnDefinition in ACOLUMN, the control's column and a slot in
// every stored row. A null column changes nothing.
void _LISTVIEW::INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos, CodeBlock bAscending,
                             CodeBlock bDescending, const Value& nTextColor, const Value& nBackColor,
                             const std::shared_ptr<class FONT>& oFont) {
    if (!oColumn) return;
    // The cached column types are dropped because their positions no longer match the columns.
    columnTypes_.clear();
    ColumnDefinition definition{oColumn->NAMESYM(),
                                std::move(bAscending),
                                std::move(bDescending),
                                oColumn->CAPTION(),
                                nTextColor,
                                nBackColor,
                                oFont};
    // The definition goes at nPos only inside the current list. With 3 definitions, nPos 1 inserts
    // before the second, while nPos 3, a negative nPos or none appends. The control still receives
    // nPos as given.
    if (nPos && *nPos >= 0 && std::size_t(*nPos) < columnDefinitions_.size())
        columnDefinitions_.insert(columnDefinitions_.begin() + *nPos, std::move(definition));
    else columnDefinitions_.push_back(std::move(definition));
    // Taken before oColumn is moved into INSERTCOLUMNEX, so the inserted column's name and
    // position can still be read afterwards.
    const LISTVIEWCOLUMN& inserted = *oColumn;
    if (INSERTCOLUMNEX(std::move(oColumn), nPos) && !rows_.empty()) {
        // Rows stored before the column came get its slot: the row number in
        // the numbering column, NIL elsewhere.
        const bool numbers = inserted.NAMESYM() == kRowNumberColumn;
        // The slot goes at the column's 0-based position. For example, a numbering column landing
        // first in a store of 3 rows gives them RowNumberText(1), (2) and (3) as their new first
        // cell.
        InsertColumnSlot(rows_, std::size_t(ColumnPosition(inserted)) - 1,
                         [numbers](std::size_t row) { return numbers ? Value(RowNumberText(int(row) + 1)) : Value(); });
        ShowStoredTexts();
    }
    // Once any column is defined, the header gets the shared sort-arrow images that SETHEADERIMAGE
    // picks from.
    if (!columnDefinitions_.empty() && headerImages_)
        HEADER_SETIMAGELIST(LISTVIEW_GETHEADER(HANDLE()), headerImages_->HANDLE());
}

// The base-class override: the column goes in with no sort block, colours or font, and TRUE comes
// back whatever the control did.
bool _LISTVIEW::INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> column, int position) {
    INSERTCOLUMN(std::move(column), std::optional<int>(position), CodeBlock());
    return true;
}

void _LISTVIEW::ADDCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, CodeBlock bAscending, CodeBlock bDescending,
                          const Value& nTextColor, const Value& nBackColor, const std::shared_ptr<class FONT>& oFont) {
    INSERTCOLUMN(std::move(oColumn), std::nullopt, std::move(bAscending), std::move(bDescending), nTextColor,
                 nBackColor, oFont);
}

// No nPos means after the control's last column.
bool _LISTVIEW::INSERTCOLUMNEX(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos) {
    return LISTVIEW::INSERTCOLUMN(std::move(oColumn), nPos ? *nPos : COLUMNCOUNT());
}

bool _LISTVIEW::DELETECOLUMN(const std::shared_ptr<LISTVIEWCOLUMN>& oColumn) {
    if (!oColumn) return false;
    // Read before the column leaves the control, because the store slot to delete is found by this
    // position.
    const int position = ColumnPosition(*oColumn);
    // Only the first definition with the column's name is removed, together with the cached type
    // at the same index when there is one.
    for (std::size_t i = 0; i < columnDefinitions_.size(); ++i) {
        if (columnDefinitions_[i].name != oColumn->NAMESYM()) continue;
        columnDefinitions_.erase(columnDefinitions_.begin() + std::ptrdiff_t(i));
        if (i < columnTypes_.size()) columnTypes_.erase(columnTypes_.begin() + std::ptrdiff_t(i));
        break;
    }
    if (!LISTVIEW::DELETECOLUMN(oColumn)) return false;
    if (!rows_.empty()) {
        DeleteColumnSlot(rows_, std::size_t(position) - 1);
        ShowStoredTexts();
    }
    return true;
}

// The control's texts of every stored row written again from the store,
// after a column change moved the texts under other columns.
void _LISTVIEW::ShowStoredTexts() {
    HeldFill held(this);
    // GETITEMATTRIBUTES builds each row from the store, and the base SETITEMATTRIBUTES writes it
    // only to the control, leaving the store as it is.
    for (int i = 1; i <= ITEMCOUNT(); ++i)
        if (const auto row = GETITEMATTRIBUTES(i)) LISTVIEW::SETITEMATTRIBUTES(*row);
}

Array _LISTVIEW::NEWLVCOLUMNEX(Symbol name, const std::string& caption, int width, const Value& alignment,
                               std::optional<int> position) {
    return NEWLVCOLUMNEX(name, caption, width, alignment, position, Value());
}

// Without settable columns, the column is made at once. With them, it is only recorded in
// settableDeclarations_, at nPos when that is inside the list or else at the end. In that case an
// empty array comes back and no control column exists yet.
Array _LISTVIEW::NEWLVCOLUMNEX(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                               std::optional<int> nPos, const Value& nTextColor, const Value& nBackColor,
                               const std::shared_ptr<class FONT>& oFont) {
    if (!settableColumns_)
        return NEWLVCOLUMNEX2(symName, cCaption, nWidth, nAlign, nPos, nTextColor, nBackColor, oFont);
    SettableColumn declaration{symName, cCaption, nWidth, nAlign, nTextColor, nBackColor, oFont};
    if (nPos && *nPos >= 0 && std::size_t(*nPos) < settableDeclarations_.size())
        settableDeclarations_.insert(settableDeclarations_.begin() + *nPos, std::move(declaration));
    else settableDeclarations_.push_back(std::move(declaration));
    return Array();
}

Array _LISTVIEW::NEWLVCOLUMN(Symbol name, const std::string& caption, int width, const Value& alignment) {
    return NEWLVCOLUMNEX(name, caption, width, alignment, std::nullopt, Value());
}

Array _LISTVIEW::NEWLVCOLUMNEX2(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                                std::optional<int> nPos, const Value& nTextColor, const Value& nBackColor,
                                const std::shared_ptr<class FONT>& oFont) {
    // Always makes the control column, whatever SETABLECOLUMN says, and returns the name, caption,
    // width and alignment.
    auto column = std::make_shared<LISTVIEWCOLUMN>(nWidth, cCaption, symName, ColumnFormat(nAlign));
    INSERTCOLUMN(std::move(column), nPos, CodeBlock(), CodeBlock(), nTextColor, nBackColor, oFont);
    return Array{Value(symName), Value(cCaption), Value(nWidth), nAlign};
}

namespace {

// Language 2 takes the English caption. Any other language takes the Indonesian one, or the
// English one when the entry has none, as for the delete, confirm and print columns.
void AddReadyColumns(_LISTVIEW& list, std::initializer_list<ReadyColumn> columns) {
    const bool english = LANGUAGEGET() == 2;
    for (const ReadyColumn& c : columns)
        list.NEWLVCOLUMN(Symbol(c.name), english || !c.indonesian ? c.english : c.indonesian, c.width,
                         Value(c.alignment));
}

}  // namespace

void _LISTVIEW::ADDLVENTRYCOLUMN() {
    AddReadyColumns(*this, {{"INPUT_OLEH", "Entry By", "Input", 10, 1},
                            {"TGL_INPUT", "Entry Date", "Tgl Input", 8, 1},
                            {"JAM_INPUT", "Entry Time", "Jam Input", 7, 1}});
}

void _LISTVIEW::ADDLVEDITCOLUMN() {
    AddReadyColumns(*this, {{"UBAH_OLEH", "LastEdit By", "Terakhir Edit", 10, 1},
                            {"TGL_UBAH", "Edit Date", "Tgl Edit", 8, 1},
                            {"JAM_UBAH", "Edit Time", "Jam Edit", 7, 1}});
}

void _LISTVIEW::ADDLVDELETECOLUMN() {
    AddReadyColumns(*this, {{"HAPUS_OLEH", "Delete By", nullptr, 10, 1},
                            {"TGL_HAPUS", "Delete Date", nullptr, 8, 1},
                            {"JAM_HAPUS", "Delete Time", nullptr, 7, 1}});
}

void _LISTVIEW::ADDLVKONFIRMASICOLUMN() {
    AddReadyColumns(*this, {{"KONF_OLEH", "Confirm By", nullptr, 10, 1},
                            {"TGL_KONF", "Confirm Date", nullptr, 8, 1},
                            {"JAM_KONF", "Confirm Time", nullptr, 7, 1}});
}

void _LISTVIEW::ADDLVPRINTCOLUMN() {
    AddReadyColumns(*this, {{"CETAK_OLEH", "Print By", nullptr, 10, 1},
                            {"TGL_CETAK", "Print Date", nullptr, 8, 1},
                            {"JAM_CETAK", "Print Time", nullptr, 7, 1}});
}

// A non-numeric nWidth falls back to width 5.
void _LISTVIEW::ADDLVNOCOUNTERCOLUMN(const Value& nWidth) {
    NEWLVCOLUMN("NOCOUNTER"_sym, "No", nWidth.IsNumeric() ? nWidth.AsLong() : 5, Value(3));
}

void _LISTVIEW::ADDLVRECNOCOLUMN() { NEWLVCOLUMN("RECNO"_sym, "", 0, Value(3)); }

void _LISTVIEW::ADDLVNOTALLOWDELETECOLUMN() {
    NEWLVCOLUMN("LVNOTALLOWDELETE"_sym, "Not Allowed to be deleted", 0, Value(1));
}

void _LISTVIEW::ADDLVCOLORCOLUMN() {
    NEWLVCOLUMN("LVITEMTEXTCOLOR"_sym, "", 0, Value(3));
    NEWLVCOLUMN("LVITEMBKCOLOR"_sym, "", 0, Value(3));
    colorColumns_ = true;
}

void _LISTVIEW::ADD3DEFAULTCOLUMN() {
    ADDLVENTRYCOLUMN();
    ADDLVEDITCOLUMN();
    ADDLVDELETECOLUMN();
    ADDLVRECNOCOLUMN();
}

// If GETCOLUMN finds no such column and gives null, DELETECOLUMN returns FALSE and nothing
// changes.
void _LISTVIEW::DELETELVEDITCOLUMN() {
    for (const char* name : {"UBAH_OLEH", "TGL_UBAH", "JAM_UBAH"}) DELETECOLUMN(GETCOLUMN(Symbol(name)));
}

void _LISTVIEW::DELETELVENTRYCOLUMN() {
    for (const char* name : {"INPUT_OLEH", "TGL_INPUT", "JAM_INPUT"}) DELETECOLUMN(GETCOLUMN(Symbol(name)));
}

// Returns at once when the state is unchanged, so switching on twice adds no second numbering
// column. The column goes at position 0, width 8 with check boxes and 5 without. With settable
// columns on, NEWLVCOLUMNEX only records it as a declaration.
bool _LISTVIEW::ENABLENUMBERING(bool lOn) {
    if (lOn == enableNumbering_) return lOn;
    enableNumbering_ = lOn;
    if (lOn) NEWLVCOLUMNEX(kRowNumberColumn, "", LISTVIEW::CHECKBOXES() ? 8 : 5, Value(1), 0, Value());
    else DELETECOLUMN(GETCOLUMN(kRowNumberColumn));
    return lOn;
}

bool _LISTVIEW::CHECKBOXES(bool lOn) {
    const long language = LANGUAGEGET();
    // The tick-all and untick-all menu entries are added only for languages 1 and 2, with
    // Indonesian captions for 1 and English for 2. Switching off removes them in any language.
    if (lOn && (language == 1 || language == 2)) {
        const bool english = language == 2;
        MENUCONTEXTADD(true, int(msg::kCmdTickAll),
                       HYPERLABEL("LVMENU1_PILIH_SEMUA"_sym, english ? "Select &All" : "&Pilih Semua"));
        MENUCONTEXTADD(false, int(msg::kCmdUntickAll),
                       HYPERLABEL("LVMENU1_TIDAK_PILIH_SEMUA"_sym, english ? "&Unselect All" : "&Tidak Pilih Semua"));
    } else if (!lOn) {
        MENUCONTEXTDELETE(int(msg::kCmdTickAll));
        MENUCONTEXTDELETE(int(msg::kCmdUntickAll));
    }
    if (enableNumbering_)
        if (const auto number = GETCOLUMN(kRowNumberColumn)) number->WIDTH(8);
    LISTVIEW::CHECKBOXES(lOn);
    return lOn;
}

// Counts from the store, not the control. A row is ticked when its state slot, one of the
// attribute slots after the column values, holds 2, the value RETURNALLSELECTED reads as the state
// image index. Rows too short to have that slot are not counted.
int _LISTVIEW::CHECKBOXSELECTED() const {
    if (!LISTVIEW::CHECKBOXES()) return 0;
    const std::size_t state = RowLayout{Columns()}.State();
    int ticked = 0;
    for (const Value& row : rows_) {
        const Array cells = row.AsArray();
        if (state < cells.Size() && cells[state] == Value(2)) ++ticked;
    }
    return ticked;
}

}  // namespace brinsolate
