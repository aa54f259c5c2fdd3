// What the framework adds to every list view, used on a _LISTVIEW: focus
// and selection, the chosen rows' values, columns by name and their
// sizing, row colours; and finding rows.
#include <gtest/gtest.h>

#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "rows_dialog.h"

namespace brinsolate::test {
namespace {

using testing::PumpFor;

// Fixture giving each test a freshly opened ROWSDIALOG. Its list view gets the dialog's columns
// and then the RECNO column from ADDLVRECNOCOLUMN, which the AutoSize test expects to stay at
// width 0.
class ListViewAdditions : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp skips the test body, so no test reaches Rows() on a dialog
        // that did not open.
        ASSERT_TRUE(dialog.Open([&](_LISTVIEW& rows) {
            dialog.AddColumns();
            rows.ADDLVRECNOCOLUMN();
        }));
    }
    _LISTVIEW& Rows() { return *dialog.rows; }
    // Row i gets TEXT "r<i>" and RECNO i * 10, so row 3 carries RECNO 30, which the find test
    // looks up later.
    void AddRows(int count) {
        for (int i = 1; i <= count; ++i) {
            LISTVIEWITEM item;
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            item.SETVALUE(Value("r" + std::to_string(i)), "TEXT"_sym);
#pragma GCC diagnostic pop
            item.SETVALUE(Value(i * 10), "RECNO"_sym);
            Rows().ADDITEM(item);
        }
    }
    // Rows here are 1-based and the control's item index is 0-based, so row 1 is index 0. The
    // selection is added to without clearing what was already selected.
    void Select(std::initializer_list<int> rows) {
        for (int row : rows) ListView_SetItemState(Rows().HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
    }

    RecordingServices seam;
    ROWSDIALOG dialog;
};

// RETURNALLSELECTED gives the RECNO of ticked rows and falls back to the selected rows when none
// is ticked. With row 1 selected and nothing ticked it gives {10}. After ticks at indexes 1 and 3,
// which are rows 2 and 4, it gives {20, 40}.
TEST_F(ListViewAdditions, ReturnAllSelectedTakesTickedRowsElseSelectedOnes) {
    Rows().CHECKBOXES(true);
    AddRows(4);
    Select({1});
    EXPECT_EQ(Rows().RETURNALLSELECTED().Items(), (std::vector<Value>{Value(10)})) << "nothing ticked: the selected";
    // The check state is set by 0-based index, so 1 and 3 tick rows 2 and 4.
    ListView_SetCheckState(Rows().HANDLE(), 1, TRUE);
    ListView_SetCheckState(Rows().HANDLE(), 3, TRUE);
    EXPECT_EQ(Rows().RETURNALLSELECTED().Items(), (std::vector<Value>{Value(20), Value(40)}));
    // This form of the call returns four entries, as many as there are rows, although only two are
    // ticked and one is selected.
    EXPECT_EQ(Rows().RETURNALLSELECTED("LISTVIEWITEMINDEX"_sym, true, true, true).Size(), 4u);
    // ISCHECKED takes 1-based rows, so row 2 reads the tick set at index 1.
    EXPECT_TRUE(Rows().ISCHECKED(2));
    EXPECT_FALSE(Rows().ISCHECKED(1));
}

TEST_F(ListViewAdditions, IsCheckedIsFalseWithoutCheckBoxes) {
    AddRows(1);
    EXPECT_FALSE(Rows().ISCHECKED(1));
}

// On an empty list, SETFOCUSONSELECTEDITEM does not take the focus. With rows and no selection it
// selects row 1. With row 3 selected it puts the row focus on row 3.
TEST_F(ListViewAdditions, FocusGoesOntoTheSelectedOrTheFirstRow) {
    Rows().SETFOCUSONSELECTEDITEM();
    EXPECT_FALSE(Rows().ISGOTFOCUS()) << "an empty list does not even take the focus";
    AddRows(3);
    Rows().SETFOCUSONSELECTEDITEM();
    EXPECT_TRUE(Rows().GETITEMATTRIBUTES(1)->SELECTED());
    EXPECT_TRUE(Rows().ISGOTFOCUS());
    // Select only adds to the selection, so without DESELECTALL row 1 would stay selected beside
    // row 3.
    Rows().DESELECTALL();
    Select({3});
    Rows().SETFOCUSONSELECTEDITEM();
    EXPECT_TRUE(Rows().GETITEMATTRIBUTES(3)->FOCUSED());
}

// NEWSELECTION is given the attributes of a row that was just deleted and selects the row now in
// its place. When the last row goes it selects the one before. Removing row 5 of 5 selects row 4.
// Removing row 2 selects the new row 2, which was row 3.
TEST_F(ListViewAdditions, NewSelectionTakesTheRowThatTookThePlace) {
    struct Case {
        int removed;
        int selected;
    };
    for (const Case c : {Case{5, 4}, Case{2, 2}}) {
        // Both cases start from the same five rows.
        Rows().DELETEALL(true);
        AddRows(5);
        // The attributes are read before the delete, because afterwards this row number holds
        // another row or none.
        const auto removed = Rows().GETITEMATTRIBUTES(c.removed);
        Rows().DELETEITEM(c.removed);
        Rows().NEWSELECTION(removed);
        EXPECT_EQ(Rows().GETSELECTEDITEM()->ITEMINDEX(), c.selected) << c.removed;
    }
    // A null argument selects nothing and brings up exactly one message box, which
    // RecordingServices records.
    Rows().NEWSELECTION(nullptr);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Anda mesti memilih minimal 1 Item !");
}

// AUTOSIZE leaves the RECNO column from SetUp and any column named in ACOLUMNHIDE at width 0, and
// widens the other columns, such as NUM.
TEST_F(ListViewAdditions, AutoSizeLeavesTheRecordNumberAndHiddenColumns) {
    AddRows(2);
    // The column is both listed as hidden and set to width 0, so the test checks that AUTOSIZE
    // leaves it that way.
    Rows().ACOLUMNHIDE().push_back("OK"_sym);
    Rows().GETCOLUMN("OK"_sym)->WIDTHPIXEL(0);
    Rows().AUTOSIZE();
    EXPECT_EQ(Rows().GETCOLUMN("RECNO"_sym)->WIDTHPIXEL(), 0);
    EXPECT_EQ(Rows().GETCOLUMN("OK"_sym)->WIDTHPIXEL(), 0);
    EXPECT_GT(Rows().GETCOLUMN("NUM"_sym)->WIDTHPIXEL(), 0);
}

// Each case adds column X at position 0 with an alignment code: 1 gives left, 2 gives centre, 3
// gives right, and an empty Value also gives right. X is deleted at the end of each pass so the
// next case can add it again.
TEST_F(ListViewAdditions, ColumnsByNameAndAlignmentCodes) {
    struct Case {
        Value code;
        int format;
    };
    for (const Case& c : {Case{Value(1), LVCFMT_LEFT}, Case{Value(2), LVCFMT_CENTER}, Case{Value(3), LVCFMT_RIGHT},
                          Case{Value(), LVCFMT_RIGHT}}) {
        Rows().NEWLVCOLUMNEX("X"_sym, "X", 4, c.code, 0);
        // GETCOLUMN by number counts from 1, so position 0 given to NEWLVCOLUMNEX becomes column
        // 1.
        EXPECT_EQ(Rows().GETCOLUMN(1)->NAMESYM(), "X"_sym) << "position 0 is first";
        EXPECT_EQ(Rows().ACOLUMN().front().name, "X"_sym);
        EXPECT_EQ(Rows().GETCOLUMN("X"_sym)->ALIGNMENT(), c.format);
        EXPECT_TRUE(Rows().DELETECOLUMNEX(Value("X"_sym)));
    }
    // X was already removed in the last pass, so this second delete reports false.
    EXPECT_FALSE(Rows().DELETECOLUMNEX(Value("X"_sym)));
    Rows().DELETEALLCOLUMN();
    EXPECT_EQ(Rows().COLUMNCOUNT(), 0);
    EXPECT_TRUE(Rows().ACOLUMN().empty());
}

// The colour setters store their result among the item's values under LVITEMTEXTCOLOR and
// LVITEMBKCOLOR. A text colour of -1 is kept as -1. BKCOLORRGB packs its three parts with RGB and
// stores the result as a 64-bit integer.
TEST_F(ListViewAdditions, RowColoursFromParts) {
    LISTVIEWITEM item;
    item.TEXTCOLORRGB(255);
    EXPECT_EQ(item.GETVALUE("LVITEMTEXTCOLOR"_sym), Value(255));
    item.TEXTCOLORRGB(-1);
    EXPECT_EQ(item.GETVALUE("LVITEMTEXTCOLOR"_sym), Value(-1));
    item.BKCOLORRGB(1, 2, 3);
    EXPECT_EQ(item.GETVALUE("LVITEMBKCOLOR"_sym), Value(int64_t(RGB(1, 2, 3))));
}

// FINDVALUEEX returns the 1-based row of a match, or 0 when there is none. RECNO 30 is row 3
// because AddRows stores i * 10.
TEST_F(ListViewAdditions, FindSelectsAndAnUnknownColumnIsReportedNotFatal) {
    AddRows(5);
    // The log is cleared so the check below sees only what the first, non-selecting search writes.
    dialog.log.clear();
    EXPECT_EQ(Rows().FINDVALUEEX(Value(30), Value("RECNO"_sym), false), 3);
    EXPECT_TRUE(dialog.log.empty()) << "without selecting nothing is written";
    // The upper-case "R4" still finds row 4, whose stored text is "r4". This call also selects
    // that row alone.
    EXPECT_EQ(Rows().FINDVALUEEX(Value("R4"), Value("TEXT"_sym), true, std::nullopt, false, true), 4);
    EXPECT_EQ(Rows().SELECTEDCOUNT(), 1);
    EXPECT_TRUE(Rows().GETITEMATTRIBUTES(4)->SELECTED());
    // With 2 as the last argument, "r1", which only row 1 holds, is not found.
    EXPECT_EQ(Rows().FINDVALUEEX(Value("r1"), Value("TEXT"_sym), false, std::nullopt, false, false, 2), 0);
    // An unknown column name makes the search return 0 and show one message box; it does not stop
    // the test.
    EXPECT_EQ(Rows().FINDVALUEEX(Value("x"), Value("NOSUCH"_sym), false), 0);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // rfind(..., 0) == 0 checks only that the message text begins with this string.
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("[_ListView:FindValueEx] Parameter 'uColumn' = NOSUCH invalid !", 0), 0u);
}

}  // namespace
}  // namespace brinsolate::test
