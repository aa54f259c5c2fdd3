/*
 * Shows one member and that member's history table, both handed in by the caller, in a read-only
 * dialog. INIT builds the controls and packs the member and the table into a pair for POSTINIT,
 * which unpacks them and runs the member fields, the balance and the grid in that order. The
 * grid's columns come from kHistoryColumns: amounts take the branch's money picture, and each
 * column is sized to what it must show. The description is sized last, to fill the width that the
 * columns through BRANCH leave. Print passes the ticked records, with the member and the table, to
 * the statement code.
 */
#include "members/history/mutation_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "choices/buttons/ready_made_buttons.h"
#include "choices/radio_button/framework_radio_button.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/path_names.h"
#include "data/grid/framework_browser.h"
#include "edits/single_line/single_line_edit.h"
#include "edits/typed/phone_edit.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "members/reports/receipt_entry.h"
#include "platform/grid/data_column.h"
#include "platform/grid/grid_lines.h"
#include "platform/grid/key_command.h"
#include "platform/grid/view_style.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/font.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

// How wide a column is made: the description takes the width the others
// leave, an amount shows the widest its picture shows, the others their
// widest value.
enum class Sizing { kDescription, kAmount, kValues };

struct HistoryColumn {
    const char* field;
    const char* caption;
    Sizing sizing;
};

// The grid shows these fields in this order with these captions; a field the table lacks gets no
// column and is skipped when sizing.
constexpr HistoryColumn kHistoryColumns[] = {
    {"TANGGAL", "DATE", Sizing::kValues},
    {"PUKUL", "TIME", Sizing::kValues},
    {"CATATAN", "DESCRIPTION", Sizing::kDescription},
    {"DEBET", "DEBIT", Sizing::kAmount},
    {"KREDIT", "CREDIT", Sizing::kAmount},
    {"SALDO", "BALANCE", Sizing::kAmount},
    {"CABANG", "BRANCH", Sizing::kValues},
    {"INPUTIP", "INPUT-IP", Sizing::kValues},
    {"INPUTCOM", "COMPUTER", Sizing::kValues},
};

constexpr int kTimeColumnAlignment = 771;

// The widest amount the picture shows: a 9 in each of its digit places.
double WidestAmount(const std::string& picture) {
    std::string digits;
    for (const char c : picture)
        if (c == '9' || c == '.') digits += c;
    return std::strtod(digits.c_str(), nullptr);
}

// What the column must show whole: the widest amount its picture shows,
// or each value the rows hold (once, however many rows hold it).
std::vector<Value> ValuesToShow(const BASMUTATION& history, const HistoryColumn& column,
                                const std::string& moneyPicture) {
    // An amount column with no money picture falls back to its distinct values, like the other
    // columns.
    if (column.sizing == Sizing::kAmount && !moneyPicture.empty()) return {Value(WidestAmount(moneyPicture))};
    return history.DistinctValues(history.FIELDPOS(column.field));
}

}  // namespace

WINMUTATION::WINMUTATION() = default;
WINMUTATION::~WINMUTATION() = default;

bool WINMUTATION::INIT(const WindowOwner& oOwner, std::shared_ptr<DBMEMBER> oMember,
                       std::shared_ptr<BASMUTATION> oHistory) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinMutation", true)) return false;
    // Sets the control's label and hands the same control back, so each creation can be assigned
    // to its member in one line.
    auto named = [](auto* control, const char* name, const char* caption = "") {
        control->HyperLabel(HYPERLABEL(Symbol(name), caption));
        return control;
    };
    const auto bigBold = std::make_shared<class FONT>(18, "Tahoma", true);
    const auto black = std::make_shared<BRUSH>(COLOR(0));
    // The banner and the balance keep the platform's own painting, so their brushes show.
    infoText_ = named(OwnControl(std::make_unique<FIXEDTEXT>(this, 101)), "INFOTEXT", "MUTATION");
    saldo_ = named(OwnControl(std::make_unique<FIXEDTEXT>(this, kIdSaldo)), "SALDO", "...");
    for (FIXEDTEXT* text : {infoText_, saldo_}) {
        text->FONT(bigBold);
        text->BACKGROUND(black);
        text->TEXTCOLOR(COLOR(2));
    }
    FIXEDTEXT* kodeText = named(OwnControl(std::make_unique<FIXEDTEXT>(this, 102)), "KODETEXT", "Code :");
    kodeText->LUSEDRAWTEXT(false);
    kode_ = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdKode)), "KODE");
    nama_ = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNama)), "NAMA");
    alamat_ = named(OwnControl(std::make_unique<MULTILINEEDIT>(this, 111)), "ALAMAT");
    telepon_ = named(OwnControl(std::make_unique<_SLEPHONE>(this, 112)), "TELEPON");
    noKtp_ = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, 113)), "NOKTP");
    pria_ = named(OwnControl(std::make_unique<_RADIOBUTTON>(this, 114)), "RBPRIA", "Male");
    wanita_ = named(OwnControl(std::make_unique<_RADIOBUTTON>(this, 115)), "RBWANITA", "Female");
    nonAktif_ = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, 116)), "NONAKTIF");
    grid_ = named(OwnControl(std::make_unique<_BBROWSER>(this, kIdGrid)), "BBROWSER1");
    grid_->FONT(std::make_shared<class FONT>(8, "Tahoma"));
    grid_->OWNERALIGNMENT(1408);
    grid_->GRID(std::make_shared<BGRID>(Value(1)));
    grid_->GRIDINEMPTYAREA = false;
    named(OwnControl(std::make_unique<_PBPRINT1>(this, kIdPrint)), "BUTTONCETAK", "Print");
    named(OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose)), "BUTTONTUTUP", "Clos&e");
    CAPTION("Mutation");
    HyperLabel(HYPERLABEL("WINMUTATION"_sym, "Mutation"));
    // The member and the table travel as objects in an Array; POSTINIT casts them back, and a slot
    // that fails the cast leaves its member null.
    const Array pair{Value(std::static_pointer_cast<VOBJECT>(oMember)),
                     Value(std::static_pointer_cast<VOBJECT>(oHistory))};
    POSTINIT(Value(RefTo(oOwner.Window())), Value(pair));
    return true;
}

void WINMUTATION::POSTINIT(const Value& oOwner, const Value& uArg) {
    if (uArg.IsArray() && uArg.AsArray().Size() >= 2) {
        const Array& pair = uArg.AsArray();
        if (pair[0].IsObject()) member_ = std::dynamic_pointer_cast<DBMEMBER>(pair[0].AsObject());
        if (pair[1].IsObject()) history_ = std::dynamic_pointer_cast<BASMUTATION>(pair[1].AsObject());
    }
    ShowMember();
    // GOBOTTOM moves to the last row, so the balance shown is that row's SALDO; without a table
    // the caption stays "...".
    if (history_) {
        history_->GOBOTTOM();
        saldo_->CAPTION(VOTRANSFORM(history_->FIELDGET(Value("SALDO")).AsFloat(), TheBranch().CVALUEPICT));
    }
    // The grid is set up before the base POSTINIT, and the focus goes to the grid only after it.
    SetUpGrid();
    _DIALOGWINDOW::POSTINIT(oOwner, uArg);
    grid_->SETFOCUS();
}

void WINMUTATION::ShowMember() {
    // The fields are made read-only even when no member came, so the window never edits.
    for (EDIT* edit : std::initializer_list<EDIT*>{kode_, nama_, alamat_, telepon_, noKtp_, nonAktif_})
        edit->READONLY(true);
    pria_->READONLY(true);
    wanita_->READONLY(true);
    if (!member_) return;
    const std::pair<EDIT*, const std::string*> texts[] = {{kode_, &member_->CKODE},
                                                          {nama_, &member_->CNAMA},
                                                          {alamat_, &member_->CALAMAT},
                                                          {telepon_, &member_->CTELEPON},
                                                          {noKtp_, &member_->CNOKTP}};
    for (const auto& [edit, text] : texts) edit->VALUE(Value(WithoutTrailingBlanks(*text)));
    // WJENISKEL 1 ticks Male; any other value, 0 among them, ticks Female.
    pria_->VALUE(Value(member_->WJENISKEL == 1));
    wanita_->VALUE(Value(member_->WJENISKEL != 1));
    nonAktif_->VALUE(Value(member_->DNONAKTIF));
}

void WINMUTATION::SetUpGrid() {
    // These look settings come before the early return, so the grid has them even without a table.
    grid_->ALPHABLENDRATIO = 0;
    grid_->COLUMNALIGNMENT(768);
    grid_->CAPTIONALIGNMENT(771);
    grid_->CAPTIONVIEW()->FONT = std::make_shared<class FONT>(8, "Tahoma", true);
    grid_->CAPTIONHEIGHT(25);
    grid_->EDITABLE = false;
    grid_->ROWHEIGHT(22);
    grid_->VIEWLOGICAS("CHECKBOX"_sym);
    grid_->CURRENTMODE = Value(49);
    grid_->CONTEXTMENUMODE = 2;
    if (!history_) return;
    Array fields, captions;
    for (const HistoryColumn& column : kHistoryColumns) {
        fields.Add(Value(column.field));
        captions.Add(Value(column.caption));
    }
    grid_->USE(history_, Value(fields), Value(), Value(captions));
    // Space toggles the tick of the current row, using the grid pointer captured by value.
    grid_->KEYCOMMAND().ADD(std::make_shared<BKEYCOMMAND>(VK_SPACE, false, false, false, false,
                                                          [grid = grid_] { grid->BROWSERCHECKCOLUMN(); }));
    const std::string& moneyPicture = TheBranch().CVALUEPICT;
    for (const HistoryColumn& column : kHistoryColumns) {
        BDATACOLUMN* shown = grid_->GETCOLUMN(Value(column.field));
        if (!shown) continue;
        // The picture is set before the width is measured, so the formatted amount is what gets
        // measured.
        if (column.sizing == Sizing::kAmount) shown->PICTURE = moneyPicture;
        if (column.sizing != Sizing::kDescription)
            shown->WIDTH = grid_->WidthToShow(*shown, ValuesToShow(*history_, column, moneyPicture));
    }
    if (BDATACOLUMN* time = grid_->GETCOLUMN(Value("PUKUL"))) time->DATAVIEW->ALIGNMENT = kTimeColumnAlignment;
    grid_->SETCHECKBOXES(true, 1, Value(ObjectRef(std::make_shared<COLOR>(0))),
                         Value(ObjectRef(std::make_shared<BRUSH>(COLOR(2)))));
    // Runs only after every other column has its width, since the description takes what those
    // widths leave.
    FitColumnsThroughBranch();
    grid_->RECALCULATE();
    grid_->REFRESH();
}

// The ticks and the columns from DATE to BRANCH fill the grid's width (its
// scroll bar lies outside it), so the balance and the branch are read
// without scrolling and no column shows cut at the grid's edge: the
// description takes the width the others leave (the columns after BRANCH
// scroll into view).
void WINMUTATION::FitColumnsThroughBranch() {
    constexpr int kNarrowestDescription = 80;
    BDATACOLUMN* description = grid_->GETCOLUMN(Value("CATATAN"));
    // An answer of 0 means BRANCH is not an open column; the width is then left alone, as it is
    // when CATATAN is missing.
    const int branch = grid_->GETOPENCOLUMNNO(Value("CABANG"));
    if (!description || branch == 0) return;
    RECT client{};
    ::GetClientRect(grid_->HANDLE(), &client);
    int others = 0;
    // Open columns 1 to branch include the tick column, if it is open. Each of them except the
    // description adds its width.
    for (int i = 1; i <= branch; ++i)
        if (BDATACOLUMN* column = grid_->GETOPENCOLUMN(i); column != description) others += column->WIDTH;
    // A client width of 900 with 700 taken by the others gives the description 200; with 850 taken
    // it gets the floor of 80 and the row runs past the edge.
    description->WIDTH = std::max(kNarrowestDescription, int(client.right) - others);
}

// The selected records come from the grid's tick column.
void WINMUTATION::BUTTONCETAK() { CETAKMUTASIFORM(this, member_, history_, grid_->CHECKBOXESSELECTEDRECORD()); }

DEFINE_CLASS(WINMUTATION)
DECLARE_METHODS(WINMUTATION, BUTTONCETAK, BUTTONTUTUP)

}  // namespace brinsolate
