// EDITCREATE over real columns: the class, style, size, picture and place
// of each editor; and an edit written back with Enter or cancelled with Esc.
#include <iterator>

#include "core/private_messages.h"
#include "choices/buttons/ready_made_buttons.h"
#include "edits/fixed_texts/font_setting_text.h"
#include "data/grid/grid_combo_edit.h"
#include "edits/single_line/single_line_edit.h"
#include "grid_test_window.h"
#include "platform/grid/grid_editors.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {

// A program's own edit: its DEFINE_CLASS is all a grid needs to make it.
class PROGRAMEDIT : public _SINGLELINEEDIT {
    // PROGRAMEDIT adds nothing to _SINGLELINEEDIT and takes over its constructors, so a grid has
    // to make it by the single-line rule from its class name alone.
    DECLARE_CLASS(PROGRAMEDIT, _SINGLELINEEDIT)
    using _SINGLELINEEDIT::_SINGLELINEEDIT;
};
// DEFINE_CLASS registers PROGRAMEDIT under its name, so EDITCREATE can find it from
// Symbol("PROGRAMEDIT") in the class-by-name test; a name with no such class, like NOSUCHCLASS,
// gets nullptr instead.
DEFINE_CLASS(PROGRAMEDIT)

namespace {

// Each inner array gives the name, type letter, length and decimals of one field. The pictures the
// tests expect come from these: AMOUNT, 9 places with 2 decimals, gives 999,999.99; COUNT, 7
// places with none, gives 9,999,999. PAID is the logic column and DUE the date column.
Array EditorTableStructure() {
    return Array{Array{"NAME", "C", 20, 0}, Array{"AMOUNT", "N", 9, 2}, Array{"COUNT", "N", 7, 0},
                 Array{"PAID", "L", 1, 0}, Array{"DUE", "D", 8, 0}};
}

// A numeric column of three places, two of them decimals: a width no table field takes.
class RateColumn : public BDATACOLUMN {
public:
    using BDATACOLUMN::BDATACOLUMN;
    std::string VALTYPE() const override { return "N"; }
    // Three places with two of them decimals leave room only for the point and the two decimals,
    // which is why the expected picture for RATE is .99 with no digit before the point.
    int LENGTH() const override { return 3; }
    int DECIMALS() const override { return 2; }
};

class CellEditors : public GridWindowTest {
protected:
    // Builds a three-record table and shows its five fields. NAME is row1 to row3 and AMOUNT is
    // 12.5, 25 and 37.5; COUNT, PAID and DUE stay as APPEND left them. RATE is then added as a
    // sixth column with no table field behind it.
    void SetUp() override {
        GridWindowTest::SetUp();
        auto table = std::make_shared<_BARRAYSERVER>(EditorTableStructure());
        for (int i = 0; i < 3; ++i) {
            table->APPEND();
            table->FIELDPUT("NAME", "row" + std::to_string(i + 1));
            table->FIELDPUT("AMOUNT", Value::Float(12.5 * (i + 1), 2));
        }
        // Moves back to the first record after the appends so the grid opens at the top of the
        // table.
        table->GOTOP();
        Show(table, {"NAME", "AMOUNT", "COUNT", "PAID", "DUE"});
        grid = window.grid;
        // The empty string and the Symbol RATE name the column without tying it to a field.
        // ADDCOLUMN comes before OPENCOLUMN, and after both GETOPENCOLUMNNO("RATE") can find it
        // like any field column.
        auto rate = std::make_shared<RateColumn>(grid, grid->SERVER(), std::string(), Symbol("RATE"));
        grid->ADDCOLUMN(rate);
        grid->OPENCOLUMN(rate.get());
    }
    // Points at the grid the window owns; the fixture does not own it, and it is valid only after
    // Show.
    CountingGrid* grid = nullptr;
};

// Reads the window's style as a DWORD so the tests can mask single style bits with & and compare
// the result.
DWORD StyleOf(const CONTROL& c) { return DWORD(::GetWindowLongPtrA(c.HANDLE(), GWL_STYLE)); }
DWORD ExStyleOf(const CONTROL& c) { return DWORD(::GetWindowLongPtrA(c.HANDLE(), GWL_EXSTYLE)); }

TEST_F(CellEditors, ClassStylePictureAndPlacePerColumn) {
    struct Case {
        const char* column;
        const char* view;  // VIEWVALUEAS, "" for none
        const char* className;
        DWORD styleBits;
        const char* picture;
    };
    // Each case sets one view on one column and names the class and style bits it should get. The
    // same column can appear with different views. A null picture skips the picture check, while
    // an empty picture requires the editor's picture to be empty.
    const Case cases[] = {
        {"NAME", "", "SINGLELINEEDIT", ES_AUTOHSCROLL, ""},
        {"AMOUNT", "", "SINGLELINEEDIT", ES_RIGHT | ES_AUTOHSCROLL, "999,999.99"},
        {"COUNT", "", "SINGLELINEEDIT", ES_RIGHT, "9,999,999"},
        {"RATE", "", "SINGLELINEEDIT", ES_RIGHT, ".99"},
        {"PAID", "", "SINGLELINEEDIT", ES_AUTOHSCROLL, "L"},
        {"PAID", "CHECKBOX", "CHECKBOX", BS_AUTOCHECKBOX, nullptr},
        {"COUNT", "CHECK", "BCHECKBOX", BS_AUTO3STATE, nullptr},
        {"NAME", "COMBOBOX", "COMBOBOX", CBS_AUTOHSCROLL | CBS_DROPDOWN, nullptr},
        {"PAID", "COMBOBOX", "COMBOBOX", CBS_AUTOHSCROLL | CBS_DROPDOWN, nullptr},
        {"NAME", "COMBOEDIT", "BCOMBOEDIT", ES_AUTOHSCROLL, ""},
    };
    for (const auto& c : cases) {
        const int number = grid->GETOPENCOLUMNNO(Value(c.column));
        BDATACOLUMN* column = grid->GETOPENCOLUMN(number);
        // An empty view string becomes a default Symbol, which leaves the column with no
        // VIEWVALUEAS, so the editor follows the column's type alone.
        column->VIEWVALUEAS = *c.view ? Symbol(c.view) : Symbol();
        // Asks for an editor over row 2 of this column. The empty class Symbol leaves the choice
        // of class to the column and its view.
        const auto editor = grid->EDITCREATE(number, 2, 0, Symbol(), Value(), Value());
        ASSERT_TRUE(editor && editor->HANDLE()) << c.column << " " << c.view;
        EXPECT_EQ(editor->ClassName(), c.className) << c.column << " " << c.view;
        EXPECT_EQ(StyleOf(*editor) & c.styleBits, c.styleBits) << c.column << " " << c.view;
        // Neither a border nor a client edge is wanted, so the editor sits flush in the cell and
        // adds no frame of its own.
        EXPECT_EQ(StyleOf(*editor) & WS_BORDER, 0u) << c.column;
        EXPECT_EQ(ExStyleOf(*editor) & WS_EX_CLIENTEDGE, 0u) << c.column;
        EXPECT_EQ(::GetParent(editor->HANDLE()), grid->HANDLE());
        // Every editor the grid makes gets the same control ID, 8001, whatever its class.
        EXPECT_EQ(::GetDlgCtrlID(editor->HANDLE()), 8001);
        if (c.picture) {
            const auto* single = dynamic_cast<const SINGLELINEEDIT*>(editor.get());
            ASSERT_TRUE(single) << c.column;
            EXPECT_EQ(single->PICTURE(), c.picture) << c.column;
        }
        // GetWindowRect gives screen coordinates. Mapping the rectangle's two corners into the
        // grid's client space makes it comparable with GETEDITRECT.
        RECT placed{};
        ::GetWindowRect(editor->HANDLE(), &placed);
        ::MapWindowPoints(nullptr, grid->HANDLE(), reinterpret_cast<::POINT*>(&placed), 2);
        const RECT cell = grid->GETEDITRECT(number, 2, 0);
        // A combo box starts one pixel left of the cell; the other editors are checked against the
        // cell's left and top edges directly.
        if (std::string(c.className) == "COMBOBOX") {
            EXPECT_EQ(placed.left, cell.left - 1) << "widened by the grid lines";
        } else if (std::string(c.className).find("CHECKBOX") != std::string::npos) {
            // A square as high as the standard font, centred (logic) or at the right (numbers).
            EXPECT_EQ(placed.right - placed.left, placed.bottom - placed.top);
            // COUNT is numeric, so its check box sits two pixels in from the cell's right edge.
            // The logic column's box is centred, with up to two pixels of rounding allowed.
            if (std::string(c.column) == "COUNT") EXPECT_EQ(placed.right, cell.right - 2);
            else EXPECT_NEAR((placed.left + placed.right) / 2, (cell.left + cell.right) / 2, 2);
        } else {
            EXPECT_EQ(placed.left, cell.left) << c.column;
            EXPECT_EQ(placed.top, cell.top) << c.column;
        }
        // Clearing the view again keeps it from leaking into a later case for the same column. For
        // example, PAID with CHECKBOX comes before PAID with COMBOBOX.
        column->VIEWVALUEAS = Symbol();
    }
}

// Sets the logic view on the grid, not on the column, and gives two logic texts. The combo made
// for PAID must then hold exactly those two items.
TEST_F(CellEditors, LogicCombosHoldTheLogicTexts) {
    const int paid = grid->GETOPENCOLUMNNO(Value("PAID"));
    grid->VIEWLOGICAS(Symbol("COMBOBOX"));
    grid->PROPERTYPUT(Symbol("VIEWLOGICVALUES"), Array{Value("No"), Value("Yes")});
    const auto editor = grid->EDITCREATE(paid, 1, 0, Symbol(), Value(), Value());
    auto* combo = dynamic_cast<COMBOBOX*>(editor.get());
    ASSERT_TRUE(combo);
    // All the bits of this mask must be set in the combo's style.
    EXPECT_EQ(StyleOf(*combo) & 0x40010040u, 0x40010040u);
    EXPECT_EQ(::SendMessageA(combo->HANDLE(), CB_GETCOUNT, 0, 0), 2);
}

// Sets both a view and an EDITCLASS on NAME to check which one decides. The column's EDITCLASS
// wins over its view, and a class passed to EDITCREATE wins over both.
TEST_F(CellEditors, AnExplicitClassWinsOverTheColumnsEditClassWhichWinsOverItsView) {
    BDATACOLUMN* name = grid->GETOPENCOLUMN(1);
    name->VIEWVALUEAS = Symbol("COMBOBOX");
    name->PROPERTYPUT(Symbol("EDITCLASS"), Value(Symbol("MULTILINEEDIT")));
    // With no class passed, MULTILINEEDIT from EDITCLASS beats the COMBOBOX view.
    EXPECT_EQ(grid->EDITCREATE(1, 1, 0, Symbol(), Value(), Value())->ClassName(), "MULTILINEEDIT");
    EXPECT_EQ(grid->EDITCREATE(1, 1, 0, Symbol("RICHEDIT"), Value(), Value())->ClassName(), "RICHEDIT");
}

// Starts a real edit of NAME on record 2, writes its text straight into the editor's window, and
// ends it first with Enter and then with Esc.
TEST_F(CellEditors, EnterWritesTheValueBackEscCancels) {
    grid->EDITABLE = true;
    grid->SETCURRENTCOLUMN(1);
    window.data->GOTO(2);
    ASSERT_TRUE(grid->EDIT());
    ASSERT_TRUE(grid->INEDIT());
    ::SetWindowTextA(grid->EditControl()->HANDLE(), "changed");
    TypeKey(VK_RETURN);
    testing::PumpUntil([&] { return !grid->INEDIT(); });
    // Only the first seven characters are compared, so whatever follows them in the 20-place NAME
    // field does not matter.
    EXPECT_EQ(window.data->FIELDGET(Value("NAME")).AsString().substr(0, 7), "changed");
    ASSERT_TRUE(grid->EDIT());
    ::SetWindowTextA(grid->EditControl()->HANDLE(), "dropped");
    TypeKey(VK_ESCAPE);
    testing::PumpUntil([&] { return !grid->INEDIT(); });
    // After Esc the field still holds the value Enter wrote, not "dropped".
    EXPECT_EQ(window.data->FIELDGET(Value("NAME")).AsString().substr(0, 7), "changed");
    // The window is still there and visible, so the Esc ended only the grid's edit.
    EXPECT_TRUE(window.HANDLE() && ::IsWindowVisible(window.HANDLE()));  // Esc stayed in the grid
}

// Shows that a combo edit stays in edit while its choice is open even though it loses the focus,
// that a closed choice with wParam 1 writes the text back and moves on, and that focus loss ends
// the edit once no choice is open.
TEST_F(CellEditors, AComboEditCellKeepsItsEditWhileTheChoiceIsOpenAndAnAcceptedChoiceEndsIt) {
    grid->EDITABLE = true;
    grid->GETOPENCOLUMN(1)->VIEWVALUEAS = Symbol("COMBOEDIT");
    grid->SETCURRENTCOLUMN(1);
    window.data->GOTO(2);
    ASSERT_TRUE(grid->EDIT());
    auto* combo = dynamic_cast<BCOMBOEDIT*>(grid->EditControl());
    ASSERT_TRUE(combo);
    ::SendMessageA(combo->HANDLE(), msg::kComboEditOpenChoice, 0, 0);
    ASSERT_TRUE(combo->ISCHOICEOPEN());
    ::SetFocus(window.HANDLE());  // as the choice window takes it
    Settle();
    ASSERT_TRUE(grid->INEDIT());  // the edit goes on while the choice is open

    ::SetWindowTextA(combo->HANDLE(), "picked");
    ::SendMessageA(combo->HANDLE(), msg::kComboEditChoiceClosed, 1, 0);
    EXPECT_FALSE(grid->INEDIT());
    EXPECT_EQ(window.data->FIELDGET(Value("NAME")).AsString().substr(0, 6), "picked");
    // Accepting the choice also moves on to column 2.
    EXPECT_EQ(grid->CURRENTCOLUMN(), 2);  // on to the next selectable cell
    Settle();

    // Without an open choice, the focus leaving the editor ends the edit as for any editor.
    grid->SETCURRENTCOLUMN(1);
    ASSERT_TRUE(grid->EDIT());
    ::SetFocus(window.HANDLE());
    testing::PumpUntil([&] { return !grid->INEDIT(); });
    EXPECT_FALSE(grid->INEDIT());
}

// A class asked for by name is made by its family's rule: the framework's
// classes and a program's own as well as the platform's.
TEST_F(CellEditors, AnyClassOfAFamilyIsMadeByTheFamilysRule) {
    struct Case {
        const char* column;
        const char* className;
        DWORD styleBits;
        const char* picture;  // a single-line edit's; nullptr for other controls
    };
    // Each case names its class outright, so these are made by their family's rule whatever the
    // column would pick. The check box goes on PAID, AMOUNT keeps its numeric picture, and
    // RADIOBUTTON needs no style bits at all.
    const Case cases[] = {
        {"AMOUNT", "_SINGLELINEEDIT", ES_RIGHT | ES_AUTOHSCROLL, "999,999.99"},
        {"DUE", "_SLETANGGAL", ES_AUTOHSCROLL, nullptr},
        {"NAME", "PROGRAMEDIT", ES_AUTOHSCROLL, ""},
        {"NAME", "_RICHEDIT", ES_MULTILINE | ES_AUTOVSCROLL, nullptr},
        {"PAID", "_CHECKBOX", BS_AUTOCHECKBOX, nullptr},
        {"NAME", "_COMBOBOX", CBS_AUTOHSCROLL | CBS_DROPDOWN, nullptr},
        {"NAME", "RADIOBUTTON", 0, nullptr},
    };
    for (const auto& c : cases) {
        const int number = grid->GETOPENCOLUMNNO(Value(c.column));
        // "Pick" is the sixth argument. Only a class outside the edit, combo and check families
        // takes it as its caption.
        const auto editor = grid->EDITCREATE(number, 2, 0, Symbol(c.className), Value(), Value("Pick"));
        ASSERT_TRUE(editor && editor->HANDLE()) << c.className;
        EXPECT_EQ(editor->ClassName(), c.className);
        EXPECT_EQ(StyleOf(*editor) & c.styleBits, c.styleBits) << c.className;
        EXPECT_EQ(::GetDlgCtrlID(editor->HANDLE()), 8001) << c.className;
        if (c.picture) {
            // The cast is to a reference, so it throws std::bad_cast if the editor is not a
            // SINGLELINEEDIT. Only cases with a picture reach it.
            EXPECT_EQ(dynamic_cast<const SINGLELINEEDIT&>(*editor).PICTURE(), c.picture) << c.className;
        }
        RECT placed{};
        ::GetWindowRect(editor->HANDLE(), &placed);
        const std::string name = c.className;
        if (name == "_CHECKBOX") {
            EXPECT_EQ(placed.right - placed.left, placed.bottom - placed.top) << "a square";
        }
        if (name == "_COMBOBOX") {
            // Only the height is checked, and only as at least 20 pixels.
            EXPECT_GE(placed.bottom - placed.top, 20) << "a combo's height";
        }
        if (name == "RADIOBUTTON") {
            char caption[16] = {};
            ::GetWindowTextA(editor->HANDLE(), caption, sizeof caption);
            EXPECT_EQ(std::string(caption), "Pick") << "any other class takes the sixth argument";
            // WM_GETFONT returns 0 when a control has no font set, so a non-zero answer shows the
            // column's font was set on it.
            EXPECT_NE(::SendMessageA(editor->HANDLE(), WM_GETFONT, 0, 0), 0) << "and the column's font";
        }
    }
    // An unknown class name gives no editor at all instead of a default one.
    EXPECT_EQ(grid->EDITCREATE(1, 2, 0, Symbol("NOSUCHCLASS"), Value(), Value()), nullptr);
}

// Every control class that can be made in code is an editor of its family,
// however deep it derives: the subclasses the framework makes in code as
// well as the classes of the families themselves.
TEST_F(CellEditors, EveryControlClassIsMadeAsAnEditorOfItsFamily) {
    // The family decides which checks a class must pass. kOther covers every class outside the
    // five editor families, which is only checked to sit at the cell's top-left corner.
    enum Family { kSingle, kMulti, kRich, kCombo, kCheck, kSpinner, kOther };
    struct Case {
        const char* className;
        Family family;
    };
    const Case cases[] = {
        {"SINGLELINEEDIT", kSingle},    {"_SINGLELINEEDIT", kSingle},
        {"BCOMBOEDIT", kSingle},        {"_BCOMBOEDIT", kSingle},
        {"_BCOMBOEDIT2", kSingle},      {"_SLEDATEENTRY", kSingle},
        {"_SLETANGGAL", kSingle},       {"_SLETANGGALSEARCH", kSingle},
        {"_SLEFROMTO", kSingle},        {"_SLEWEEK", kSingle},
        {"_SLEDAY", kSingle},           {"_SLEMONTHYEAR", kSingle},
        {"_SLETIME1", kSingle},         {"_SLETIME24", kSingle},
        {"_SLETIME24RUNNING", kSingle}, {"_SLEHEXADECIMAL", kSingle},
        {"_SLEPERCENTAGE", kSingle},    {"_SLEPHONE", kSingle},
        {"_SLEONLYASTERIK", kSingle},   {"_SLEID", kSingle},
        {"_SLEDEPEND", kSingle},        {"_SLEDEPENDPHONE", kSingle},
        {"MULTILINEEDIT", kMulti},      {"_MULTILINEEDIT", kMulti},
        {"_MLEFIXEDTEXT", kMulti},      {"RICHEDIT", kRich},
        {"_RICHEDIT", kRich},           {"COMBOBOX", kCombo},
        {"_COMBOBOX", kCombo},          {"_COMBOBOXEDIT", kCombo},
        {"_COMBOBOXLISTDB", kCombo},    {"_CBDAY", kCombo},
        {"_CBMONTHYEAR", kCombo},       {"_CBDATE", kCombo},
        {"CHECKBOX", kCheck},           {"BCHECKBOX", kCheck},
        {"_CHECKBOX", kCheck},          {"VERTICALSPINNER", kSpinner},
        {"_VERTICALSPINNER", kSpinner}, {"PUSHBUTTON", kOther},
        {"_PUSHBUTTON", kOther},        {"_PUSHBUTTONCUSTOMDRAW", kOther},
        {"_PUSHBUTTONBROWSER", kOther}, {"RADIOBUTTON", kOther},
        {"_RADIOBUTTON", kOther},       {"RADIOBUTTONGROUP", kOther},
        {"GROUPBOX", kOther},           {"_GROUPBOX", kOther},
        {"_GBFILLED", kOther},          {"FIXEDTEXT", kOther},
        {"_FIXEDTEXT", kOther},         {"_FIXEDTEXTSETFONT", kOther},
        {"_FIXEDTEXTSETFONT1", kOther}, {"_FIXEDTEXTSETFONT2", kOther},
        {"FIXEDTEXTSPECIAL", kOther},   {"FIXEDTEXTPB", kOther},
        {"FIXEDTEXTHYPERLINK", kOther}, {"FIXEDTEXTBLINKING", kOther},
        {"FIXEDTEXTCOLORFULL", kOther}, {"FIXEDTEXTEX", kOther},
        {"FIXEDTEXTMOVING", kOther},    {"KEYTOUCH", kOther},
        {"_FTTIME24RUNNING", kOther},   {"LISTBOX", kOther},
        {"_LISTBOX", kOther},           {"_LISTBOXEDIT", kOther},
        {"LISTVIEW", kOther},           {"_LISTVIEW", kOther},
        {"_LVCHILD", kOther},           {"_LVGROUPINGLB", kOther},
        {"TREEVIEW", kOther},           {"MONTHCALENDAR", kOther},
        {"_MONTHCALENDAR", kOther},     {"PROGRESSBAR", kOther},
        {"TABCONTROL", kOther},         {"_TABCONTROL", kOther},
        {"_FIXEDBITMAP", kOther},       {"_FIXEDBITMAPJPEG", kOther},
        {"BITMAPJPEG", kOther},         {"_BITMAPJPEG", kOther},
        {"_BITMAPJPEGSHOW", kOther},    {"_BITMAPJPEGSLIDESHOW", kOther},
    };
    const int name = grid->GETOPENCOLUMNNO(Value("NAME"));
    const int paid = grid->GETOPENCOLUMNNO(Value("PAID"));
    for (const auto& c : cases) {
        // Check boxes go on the PAID logic column and every other family on NAME, as the
        // column-driven test does.
        const int number = c.family == kCheck ? paid : name;
        const RECT cell = grid->GETEDITRECT(number, 2, 0);
        const auto editor = grid->EDITCREATE(number, 2, 0, Symbol(c.className), Value(), Value());
        ASSERT_TRUE(editor && editor->HANDLE()) << c.className;
        EXPECT_EQ(editor->ClassName(), c.className);
        EXPECT_EQ(::GetDlgCtrlID(editor->HANDLE()), 8001) << c.className;
        EXPECT_EQ(::GetParent(editor->HANDLE()), grid->HANDLE()) << c.className;
        EXPECT_EQ(StyleOf(*editor) & WS_BORDER, 0u) << c.className;
        RECT placed{};
        ::GetWindowRect(editor->HANDLE(), &placed);
        ::MapWindowPoints(nullptr, grid->HANDLE(), reinterpret_cast<::POINT*>(&placed), 2);
        switch (c.family) {
            case kSingle:
                EXPECT_TRUE(dynamic_cast<SINGLELINEEDIT*>(editor.get())) << c.className;
                // A single-line editor must have ES_AUTOHSCROLL and must not have ES_MULTILINE,
                // even for subclasses whose own defaults might set it.
                EXPECT_EQ(StyleOf(*editor) & (ES_AUTOHSCROLL | ES_MULTILINE), DWORD(ES_AUTOHSCROLL)) << c.className;
                EXPECT_EQ(placed.left, cell.left) << c.className;
                break;
            case kMulti:
            case kRich:
                EXPECT_TRUE(c.family == kRich ? dynamic_cast<RICHEDIT*>(editor.get()) != nullptr
                                              : dynamic_cast<MULTILINEEDIT*>(editor.get()) != nullptr)
                    << c.className;
                // A rich edit keeps its scroll bars to itself; a multi-line edit shows WS_VSCROLL.
                EXPECT_EQ(StyleOf(*editor) & (ES_MULTILINE | ES_AUTOVSCROLL), DWORD(ES_MULTILINE | ES_AUTOVSCROLL))
                    << c.className;
                if (c.family == kMulti) {
                    EXPECT_TRUE(StyleOf(*editor) & WS_VSCROLL) << c.className;
                }
                break;
            case kCombo:
                EXPECT_TRUE(dynamic_cast<COMBOBOX*>(editor.get())) << c.className;
                // The low two bits of a combo's style give its kind, and they must equal
                // CBS_DROPDOWN exactly, not a simple or drop-down-list combo.
                EXPECT_EQ(StyleOf(*editor) & 3u, DWORD(CBS_DROPDOWN)) << c.className << ": the combo kind 2";
                EXPECT_EQ(placed.left, cell.left - 1) << c.className << ": widened by the grid lines";
                break;
            case kCheck:
                EXPECT_TRUE(dynamic_cast<CHECKBOX*>(editor.get())) << c.className;
                EXPECT_EQ(placed.right - placed.left, placed.bottom - placed.top) << c.className << ": a square";
                break;
            case kSpinner:
                // A spinner takes the whole cell's width and height, not just its position.
                EXPECT_EQ(placed.right - placed.left, cell.right - cell.left) << c.className;
                EXPECT_EQ(placed.bottom - placed.top, cell.bottom - cell.top) << c.className;
                break;
            case kOther:
                EXPECT_EQ(placed.left, cell.left) << c.className;
                EXPECT_EQ(placed.top, cell.top) << c.className;
                break;
        }
    }
}

// Every control class the program links that can be made in code is an
// editor by its name, with no list of classes to keep: the test program
// links the control libraries whole, so each of their classes is here.
TEST_F(CellEditors, EveryLinkedControlClassIsMadeByItsNameAsAnEditorOfItsFamily) {
    const int name = grid->GETOPENCOLUMNNO(Value("NAME"));
    const int paid = grid->GETOPENCOLUMNNO(Value("PAID"));
    int made = 0;
    // Walks every class the program links and keeps only those whose maker is a ControlMaker, so
    // no list of names has to be kept up to date.
    for (const ClassInfo* info : LinkedClasses()) {
        if (!dynamic_cast<const ControlMaker*>(info->Maker())) continue;
        const std::string className = info->Name();
        // IsA takes in subclasses as well, so any class derived from CHECKBOX is placed on the
        // logic column.
        const bool check = info->IsA(ClassInfoOf<CHECKBOX>().NameSymbol());
        const int number = check ? paid : name;
        const RECT cell = grid->GETEDITRECT(number, 2, 0);
        const auto editor = grid->EDITCREATE(number, 2, 0, info->NameSymbol(), Value(), Value());
        ASSERT_TRUE(editor && editor->HANDLE()) << className;
        // Counted only after the assertion, so made is the number of classes that produced a
        // window.
        ++made;
        EXPECT_EQ(editor->ClassName(), className);
        EXPECT_EQ(::GetDlgCtrlID(editor->HANDLE()), 8001) << className;
        EXPECT_EQ(::GetParent(editor->HANDLE()), grid->HANDLE()) << className;
        EXPECT_EQ(StyleOf(*editor) & WS_BORDER, 0u) << className;
        EXPECT_EQ(ExStyleOf(*editor) & WS_EX_CLIENTEDGE, 0u) << className;
        RECT placed{};
        ::GetWindowRect(editor->HANDLE(), &placed);
        ::MapWindowPoints(nullptr, grid->HANDLE(), reinterpret_cast<::POINT*>(&placed), 2);
        if (dynamic_cast<CHECKBOX*>(editor.get())) {
            EXPECT_EQ(placed.right - placed.left, placed.bottom - placed.top) << className << ": a square";
        } else if (dynamic_cast<COMBOBOX*>(editor.get())) {
            EXPECT_EQ(placed.left, cell.left - 1) << className << ": widened by the grid lines";
        } else if (dynamic_cast<VERTICALSPINNER*>(editor.get())) {
            EXPECT_EQ(placed.right - placed.left, cell.right - cell.left) << className;
        } else {
            EXPECT_EQ(placed.left, cell.left) << className;
            EXPECT_EQ(placed.top, cell.top) << className;
        }
    }
    // The 83 classes the grids knew by a list before, and the 65 bitmap
    // buttons and font-setting texts below among them.
    EXPECT_GE(made, 83 + 65) << "the control classes of the linked layers";
}

// The bitmap buttons, every ready-made button and the font-setting texts
// are classes like any other: made by name with the sixth argument as
// their text, over the cell, in the column's font.
TEST_F(CellEditors, BitmapButtonsReadyMadeButtonsAndFontSettingTextsAreMadeByName) {
// Stringifies the first parameter of each entry in the three button lists, so named holds one
// class name per entry, each with a trailing comma.
#define BRI_NAME_OF(NAME, ...) #NAME,
    const char* const named[] = {"_PUSHBUTTONBITMAP", "_PUSHBUTTONBITMAP2", "FIXEDTEXTSETFONT1", "FIXEDTEXTSETFONT2",
                                 BRI_CAPTIONED_BUTTONS(BRI_NAME_OF) BRI_BITMAP_ONLY_BUTTONS(BRI_NAME_OF)
                                     BRI_IMAGE_BUTTONS(BRI_NAME_OF)};
#undef BRI_NAME_OF
    // The four classes named here plus 61 from the three lists, 65 in all.
    EXPECT_EQ(std::size(named), 4u + 61u);
    const int number = grid->GETOPENCOLUMNNO(Value("NAME"));
    const RECT cell = grid->GETEDITRECT(number, 2, 0);
    for (const char* className : named) {
        const auto editor = grid->EDITCREATE(number, 2, 0, Symbol(className), Value(), Value("Pick"));
        ASSERT_TRUE(editor && editor->HANDLE()) << className;
        EXPECT_EQ(editor->ClassName(), className);
        EXPECT_EQ(::GetDlgCtrlID(editor->HANDLE()), 8001) << className;
        RECT placed{};
        ::GetWindowRect(editor->HANDLE(), &placed);
        ::MapWindowPoints(nullptr, grid->HANDLE(), reinterpret_cast<::POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, cell.left) << className;
        // These classes take the cell's full width, not a square or a one-pixel widening.
        EXPECT_EQ(placed.right - placed.left, cell.right - cell.left) << className;
        EXPECT_NE(::SendMessageA(editor->HANDLE(), WM_GETFONT, 0, 0), 0) << className << ": the column's font";
    }
    // A separate editor is made so the caption can be read through CAPTION and not only with
    // GetWindowText.
    const auto text = grid->EDITCREATE(number, 2, 0, Symbol("FIXEDTEXTSETFONT1"), Value(), Value("Pick"));
    EXPECT_EQ(text->CAPTION(), "Pick") << "the sixth argument is the text";
}

}  // namespace
}  // namespace brinsolate::test
