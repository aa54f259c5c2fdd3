// The row store of _LISTVIEW in step with the control: insertion with
// numbering and colours, the type check, rows kept out of the control,
// rebuilding, deleting all rows, moving rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/testing/recording_services.h"
#include "listviews/store/row_layout.h"
#include "rows_dialog.h"

namespace brinsolate::test {
namespace {

// Fixture opening the dialog with its columns. The ID, order and colour slots are read straight
// from the row store.
class ListViewRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Open([&](_LISTVIEW&) { dialog.AddColumns(); }));
    }
    _LISTVIEW& Rows() { return *dialog.rows; }
    // Row numbers are 1-based. at() throws for a row the store does not hold, and the slot then
    // indexes that row's array.
    Value Slot(int row, std::size_t slot) { return Rows().ADATALV().at(std::size_t(row) - 1).AsArray()[slot]; }
    // The text each row shows in the given column, read from the control rather than the store.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (int row = 1; row <= Rows().ITEMCOUNT(); ++row) texts.push_back(CellText(Rows(), row, column));
        return texts;
    }

    RecordingServices seam;
    ROWSDIALOG dialog;
};

// At the insert event for the second row, the store and the control each hold only the first row.
// A row added without an ID reads 0. The store keeps typed values, the control's copy holds text,
// and a row past the end gives nullptr.
TEST_F(ListViewRows, TheOwnerHearsOfAnInsertBeforeTheStoreAndTheControl) {
    dialog.AddRow("a", 1);
    dialog.AddRow("b", 2);
    EXPECT_EQ(dialog.log.back(), "LVEVENT LVINSERT 2");
    EXPECT_EQ(dialog.storedAtEvent, 1u);
    EXPECT_EQ(dialog.shownAtEvent, 1);
    EXPECT_EQ(Rows().ADATALV().size(), 2u);
    EXPECT_EQ(Rows().GETID(1), Value(0)) << "a row without ID";
    EXPECT_EQ(Rows().GETITEMATTRIBUTES(2)->GETVALUE("NUM"_sym), Value(2)) << "values keep their type";
    EXPECT_EQ(Rows().GETITEMATTRIBUTESEX(2)->GETVALUE("NUM"_sym), Value("2")) << "the control holds texts";
    EXPECT_EQ(Rows().GETITEMATTRIBUTES(3), nullptr);
    EXPECT_TRUE(Rows().DATACHANGED);
}

TEST_F(ListViewRows, NumbersRowsAndRenumbersThemOnInsertAndDelete) {
    Rows().ENABLENUMBERING(true);
    // Turning numbering on a second time adds no second number column.
    Rows().ENABLENUMBERING(true);
    ASSERT_EQ(Rows().COLUMNCOUNT(), 5) << "one row-number column, first";
    for (int i = 1; i <= 4; ++i) dialog.AddRow("r" + std::to_string(i), i);
    LISTVIEWITEM item;
    item.SETVALUE(Value("new"), "TEXT"_sym);
    item.SETVALUE(Value(9), "NUM"_sym);
    item.SETVALUE(Value(Date::FromYMD(2024, 2, 2)), "WHEN"_sym);
    item.SETVALUE(Value(true), "OK"_sym);
    // Position 2 puts "new" between r1 and r2. 77 becomes the row's ID.
    Rows().INSERTITEM(item, 2, Value(77));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"r1", "new", "r2", "r3", "r4"}));
    // The insertion writes NOCOUNTER back into the caller's item. It is 5 here, as this is the
    // fifth row.
    EXPECT_EQ(item.GETVALUE("NOCOUNTER"_sym), Value(5)) << "the running count at insertion";
    EXPECT_EQ(Rows().GETID(2), Value(77));
    Rows().DELETEITEM(3);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"r1", "new", "r3", "r4"}));
    EXPECT_EQ(Rows().ADATALV().size(), 4u);
    Rows().ENABLENUMBERING(false);
    EXPECT_EQ(Rows().COLUMNCOUNT(), 4);
}

// The first row's values fix each column's type. A string in the integer column NUM brings up a
// message naming column 2, but the string is still stored. An empty Value for OK through
// SETITEMATTRIBUTES brings up a second message.
TEST_F(ListViewRows, TheFirstRowFixesTheTypesAndAMismatchIsShownButStored) {
    dialog.AddRow("a", 1);
    LISTVIEWITEM item;
    item.SETVALUE(Value("b"), "TEXT"_sym);
    item.SETVALUE(Value("two"), "NUM"_sym);
    item.SETVALUE(Value(Date::FromYMD(2024, 2, 2)), "WHEN"_sym);
    item.SETVALUE(Value(true), "OK"_sym);
    Rows().ADDITEM(item);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text.rfind(
                  "[_ListView:InsertItem()] Tipe Data beda pada ListView, column 2, Number [lapor] !", 0),
              0u);
    EXPECT_EQ(Rows().GETITEMATTRIBUTES(2)->GETVALUE("NUM"_sym), Value("two"));
    auto first = Rows().GETITEMATTRIBUTES(1);
    first->SETVALUE(Value(), "OK"_sym);
    Rows().SETITEMATTRIBUTES(*first);
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_NE(seam.messageBoxes[1].text.find("[_ListView:SetItemAttributes()]"), std::string::npos);
    EXPECT_NE(seam.messageBoxes[1].text.find("column 4, OK [lapor]"), std::string::npos) << "no caption: the name";
}

// Uses its own seam and dialog because the style must be set before the columns. With
// LVS_NOSORTHEADER, an integer in TEXT after a string raises no message.
TEST(ListViewTypes, AnUnsortableHeaderTakesAnyMixture) {
    RecordingServices seam;
    ROWSDIALOG dialog;
    ASSERT_TRUE(dialog.Open([&](_LISTVIEW& rows) {
        rows.SETSTYLE(LVS_NOSORTHEADER, true);
        dialog.AddColumns();
    }));
    dialog.AddRow("a", 1);
    LISTVIEWITEM item;
    item.SETVALUE(Value(5), "TEXT"_sym);
    dialog.rows->ADDITEM(item);
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(ListViewRows, ColourSlotsAndRowsKeptOutOfTheControl) {
    // Slot positions in a stored row depend on the column count, here 4.
    const RowLayout layout{4};
    LISTVIEWITEM item;
    item.SETVALUE(Value("a"), "TEXT"_sym);
    // The test expects the text-colour slot to hold -1 and the back-colour slot to stay empty.
    Rows().INSERTITEM(item, 0, Value(), Value(), Value(-1), Value(-1));
    EXPECT_EQ(Slot(1, layout.TextColor()), Value(-1));
    EXPECT_EQ(Slot(1, layout.BackColor()), Value());
    // Sets text colour 255 and back colour 0x00FF00. The next call passes an empty Value and must
    // leave both slots as they are.
    Rows().SETITEMATTRIBUTES(*Rows().GETITEMATTRIBUTES(1), Value(255), Value(0x00FF00));
    Rows().SETITEMATTRIBUTES(*Rows().GETITEMATTRIBUTES(1), Value());
    EXPECT_EQ(Slot(1, layout.TextColor()), Value(255)) << "NIL keeps the stored colours";
    EXPECT_EQ(Slot(1, layout.BackColor()), Value(0x00FF00));

    Rows().DELETEALL(true);
    Rows().ENABLENUMBERING(true);
    Rows().ADDITEM(item);
    Array kept;
    dialog.log.clear();
    LISTVIEWITEM hidden;
    hidden.SETVALUE(Value("h"), "TEXT"_sym);
    hidden.STATEIMAGEINDEX(2);
    // With kept given and false as the last argument, the row goes into kept only. It reaches
    // neither the control nor the store, and no owner hook runs.
    Rows().INSERTITEM(hidden, 1, Value(), Value(), Value(), Value(), nullptr, &kept, false);
    EXPECT_EQ(kept.Size(), 1u);
    EXPECT_EQ(Rows().ITEMCOUNT(), 1);
    EXPECT_EQ(Rows().ADATALV().size(), 1u);
    EXPECT_TRUE(dialog.log.empty()) << "no owner hook";
    EXPECT_EQ(CellText(Rows(), 1, 1), "1.") << "the shown row keeps its number";
    EXPECT_EQ(CellText(Rows(), 1, 2), "a");
}

// REFRESH rebuilds the control from the store. Only row 1 is selected and focused afterwards, IDs
// 101 to 103 are kept, and the order slots read 1 to 3.
TEST_F(ListViewRows, RefreshRebuildsTheControlFromTheStoreWithRowOneSelected) {
    for (int i = 1; i <= 3; ++i) dialog.AddRow("r" + std::to_string(i), i, Value(100 + i));
    Rows().REFRESH();
    ASSERT_EQ(Rows().ITEMCOUNT(), 3);
    const auto first = Rows().GETITEMATTRIBUTES(1);
    EXPECT_TRUE(first->SELECTED());
    EXPECT_TRUE(first->FOCUSED());
    EXPECT_EQ(Rows().SELECTEDCOUNT(), 1);
    const RowLayout layout{4};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Rows().GETID(i), Value(100 + i));
        EXPECT_EQ(Slot(i, layout.Order()), Value(i));
    }
}

// The selected row moves up or down by one and takes its ID along. The order slot follows the new
// place, the row stays selected, and LONMOVINGITEM is false again afterwards. The first row moving
// up, the last row moving down, and two selected rows all leave the order unchanged.
TEST_F(ListViewRows, MovesTheOneSelectedRow) {
    for (int i = 1; i <= 5; ++i) dialog.AddRow("r" + std::to_string(i), i, Value(i));
    // Clears the whole selection first, so each call selects exactly the given rows.
    const auto select = [&](std::initializer_list<int> selected) {
        ListView_SetItemState(Rows().HANDLE(), -1, 0, LVIS_SELECTED);
        for (int row : selected) ListView_SetItemState(Rows().HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
    };
    select({3});
    Rows().MOVINGITEMUP();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"r1", "r3", "r2", "r4", "r5"}));
    EXPECT_EQ(Rows().GETID(2), Value(3));
    EXPECT_EQ(Slot(2, RowLayout{4}.Order()), Value(2));
    EXPECT_TRUE(Rows().GETITEMATTRIBUTES(2)->SELECTED());
    EXPECT_FALSE(Rows().LONMOVINGITEM);
    Rows().MOVINGITEMDOWN();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5"}));
    select({1});
    Rows().MOVINGITEMUP();
    select({5});
    Rows().MOVINGITEMDOWN();
    select({2, 3});
    Rows().MOVINGITEMUP();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5"})) << "nothing moved";
}

// A column added or removed while rows are stored: each row keeps its
// values under their columns, its ID, its colour and its font.
TEST_F(ListViewRows, ColumnsChangedOnAFilledListKeepEveryRowInItsColumns) {
    for (int i = 1; i <= 3; ++i) {
        dialog.AddRow("r" + std::to_string(i), i, Value(100 + i));
        // Row i gets text colour 0x0000FF * i, so rows 1 to 3 carry 255, 510 and 765, each
        // different.
        Rows().SETITEMATTRIBUTES(*Rows().GETITEMATTRIBUTES(i), Value(0x0000FF * i));
    }
    // Checks every row's ID, its TEXT value, the text shown at TEXT's current position, and its
    // colour slot. A stored row is expected to hold the column count plus 8 slots, so 12 with four
    // columns and 13 with numbering on.
    const auto expectRows = [&](const std::string& change) {
        const int text = Rows().ColumnPosition("TEXT"_sym);
        for (int i = 1; i <= 3; ++i) {
            const auto row = Rows().GETITEMATTRIBUTES(i);
            ASSERT_TRUE(row) << change;
            EXPECT_EQ(Rows().GETID(i), Value(100 + i)) << change << ", row " << i;
            EXPECT_EQ(row->GETVALUE("TEXT"_sym), Value("r" + std::to_string(i))) << change;
            EXPECT_EQ(CellText(Rows(), i, text), "r" + std::to_string(i)) << change;
            // The layout is rebuilt from the current column count, because the colour slot moves
            // when columns change.
            EXPECT_EQ(Slot(i, RowLayout{std::size_t(Rows().COLUMNCOUNT())}.TextColor()), Value(0x0000FF * i)) << change;
            EXPECT_EQ(Rows().ADATALV()[std::size_t(i) - 1].AsArray().Size(), std::size_t(Rows().COLUMNCOUNT()) + 8)
                << change;
        }
    };
    Rows().ENABLENUMBERING(true);
    expectRows("numbering on");
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.", "2.", "3."}));
    EXPECT_EQ(Rows().GETITEMATTRIBUTES(2)->GETVALUE("NUM"_sym), Value(2));
    Rows().NEWLVCOLUMN("EXTRA"_sym, "Extra", 5, Value(1));
    expectRows("a column appended");
    EXPECT_EQ(Rows().GETITEMATTRIBUTES(1)->GETVALUE("EXTRA"_sym), Value());
    Rows().DELETECOLUMN(Rows().GETCOLUMN("NUM"_sym));
    expectRows("a middle column deleted");
    EXPECT_EQ(Rows().GETITEMATTRIBUTES(3)->GETVALUE("WHEN"_sym), Value(Date::FromYMD(2024, 1, 4)));
    Rows().ENABLENUMBERING(false);
    expectRows("numbering off");

    ListView_SetItemState(Rows().HANDLE(), 2, LVIS_SELECTED, LVIS_SELECTED);
    Rows().MOVINGITEMUP();
    EXPECT_EQ(Rows().GETID(2), Value(103)) << "the moved row keeps its ID";
    EXPECT_EQ(CellText(Rows(), 2, 1), "r3");
    Rows().REFRESH();
    EXPECT_EQ(Rows().GETID(3), Value(102));
    EXPECT_EQ(Slot(2, RowLayout{std::size_t(Rows().COLUMNCOUNT())}.TextColor()), Value(0x0000FF * 3));
}

// A fill holds the control's drawing: rows added slowly, with no queue run
// between them, are still drawn every so often, not once per row, and all
// of them once the fill ends.
TEST_F(ListViewRows, AHeldFillDrawsTheRowsAtIntervalsAndAtTheEnd) {
    // Serving the queue first handles any paint already waiting, so paints counted later come from
    // the fill.
    ServeQueue();
    constexpr int kRows = 10;
    int paintsDuring = 0;
    {
        // HeldFill holds the drawing until it leaves scope at the closing brace below.
        HeldFill held(&Rows());
        // Reset after HeldFill exists, so only paints that happen during the fill are counted.
        dialog.paints = 0;
        for (int i = 1; i <= kRows; ++i) {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            dialog.AddRow("r" + std::to_string(i), i);
#pragma GCC diagnostic pop
            ::Sleep(40);  // a slow source of rows
        }
        // Read inside the scope, before the held fill is released.
        paintsDuring = dialog.paints;
    }
    // How often depends on what a showing costs on this screen (FillClock).
    EXPECT_GE(paintsDuring, 1) << "rows appear while the fill runs";
    EXPECT_LT(paintsDuring, kRows) << "not a paint per row";
    dialog.paints = 0;
    // The drawing for the end of the fill arrives through the queue.
    ServeQueue();
    EXPECT_GE(dialog.paints, 1) << "the end draws every row";
    EXPECT_EQ(Rows().ITEMCOUNT(), kRows);
}

TEST_F(ListViewRows, DeleteAllEmptiesStoreAndControl) {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    for (int i = 1; i <= 3; ++i) dialog.AddRow("r" + std::to_string(i), i);
#pragma GCC diagnostic pop
    Rows().DELETEALL(true);
    EXPECT_EQ(Rows().ITEMCOUNT(), 0);
    EXPECT_TRUE(Rows().ADATALV().empty());
    EXPECT_EQ(dialog.Count("LVEVENT LVDELETEALL"), 1);
}

// The second line of the progress window open on this thread; "" when none is.
std::string ProgressLine() {
    std::string line;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            char text[200] = {};
            if (::IsWindowVisible(window) && ::GetDlgItemTextA(window, 102, text, sizeof text) > 0) {
                *reinterpret_cast<std::string*>(found) = text;
                // Returning FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&line));
    return line;
}

// With SHOWBOXDELETE on, 50 rows are deleted at once without a progress window and with a single
// delete-all event. At 51 rows there is one event per row, starting from the last row. A progress
// window is shown and the owner is disabled while it runs, then enabled again afterwards.
TEST_F(ListViewRows, DeletingMoreThanFiftyRowsShowsTheProgressRowByRow) {
    Rows().SHOWBOXDELETE = true;
    for (const int count : {50, 51}) {
        // The 50-row pass empties the list, so the second pass starts from an empty list.
        for (int i = 1; i <= count; ++i) dialog.AddRow("r", i);
        std::vector<std::string> lines;
        int enabledDuring = 0;
        dialog.log.clear();
        // Runs inside each owner event, sampling the progress text and whether the owner takes
        // input.
        dialog.duringEvent = [&] {
            lines.push_back(ProgressLine());
            enabledDuring += ::IsWindowEnabled(dialog.HANDLE()) ? 1 : 0;
        };
        Rows().DELETEALL(true);
        dialog.duringEvent = nullptr;
        EXPECT_EQ(Rows().ITEMCOUNT(), 0) << count;
        EXPECT_TRUE(Rows().ADATALV().empty()) << count;
        if (count == 50) {
            // A single event, with no progress window open.
            EXPECT_EQ(lines, (std::vector<std::string>{""})) << "at once, without the window";
            EXPECT_EQ(dialog.Count("LVEVENT LVDELETEALL"), 1);
        } else {
            ASSERT_EQ(lines.size(), 51u) << "one report per row";
            EXPECT_EQ(enabledDuring, 0) << "the queue runs between rows: the owner takes no input";
            EXPECT_TRUE(::IsWindowEnabled(dialog.HANDLE()));
            EXPECT_EQ(lines.front(), "Deleting LVItem No : 51 (0,00%)");
            EXPECT_EQ(*std::find_if(dialog.log.begin(), dialog.log.end(),
                                    [](const std::string& call) { return call.rfind("LVEVENT", 0) == 0; }),
                      "LVEVENT LVDELETE 51")
                << "from the last row up";
        }
    }
    EXPECT_EQ(ProgressLine(), "") << "the window is gone";
}

}  // namespace
}  // namespace brinsolate::test
