// List views: columns known by name with widths in characters, rows
// written and read back as items with their texts and state, and the
// owner's hooks hearing of item changes, clicks and column clicks.
#include <gtest/gtest.h>

#include "lists_test_dialog.h"

namespace brinsolate::test {
namespace {

// Every test starts with two named columns: NAME, 10 characters wide, and BALANCE, 8 wide and
// right-aligned.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        rows().ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(10, "Name", "NAME"_sym));
        rows().ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(8, "Balance", "BALANCE"_sym, LVCFMT_RIGHT));
    }
    // Appends a row with a name and a balance; answers its position.
    int AddRow(const std::string& name, const Value& balance) {
        // ADDITEM writes the new row's 1-based position back into item, and that position is
        // returned.
        LISTVIEWITEM item;
        item.SETVALUE(Value(name), "NAME"_sym);
        item.SETVALUE(balance, "BALANCE"_sym);
        EXPECT_TRUE(rows().ADDITEM(item));
        return item.ITEMINDEX();
    }
    // Converts the 1-based row and column to the 0-based indices that ListView_GetItemText takes.
    // Texts longer than 63 characters come back cut short.
    std::string Shown(int item, int column) const {
        char text[64] = {};
        ListView_GetItemText(rows().HANDLE(), item - 1, column - 1, text, sizeof text);
        return text;
    }

    LISTSDIALOG dialog;
    LISTVIEW& rows() const { return *dialog.rows; }
};

TEST_F(ListViewTest, ColumnsAreFoundByNameAndPosition) {
    auto number = std::make_shared<LISTVIEWCOLUMN>(4, "No", "NO"_sym);
    // Position 0 puts the column in front, so it becomes column 1 and the others move on by one.
    ASSERT_TRUE(rows().INSERTCOLUMN(number, 0));
    // Adding the same column object a second time is refused.
    EXPECT_FALSE(rows().ADDCOLUMN(number)) << "a column is in one place only";
    EXPECT_EQ(rows().COLUMNCOUNT(), 3);
    EXPECT_EQ(rows().GETCOLUMN(1), number);
    EXPECT_EQ(rows().GETCOLUMN("BALANCE"_sym), rows().GETCOLUMN(3));
    EXPECT_EQ(rows().ColumnPosition("NAME"_sym), 2);
    // An unknown name or a position past the column count gives nullptr.
    EXPECT_EQ(rows().GETCOLUMN("MISSING"_sym), nullptr);
    EXPECT_EQ(rows().GETCOLUMN(4), nullptr);
    EXPECT_EQ(number->OWNER(), &rows());

    // Widths count capital letters "M"; a change shows at once.
    EXPECT_EQ(ListView_GetColumnWidth(rows().HANDLE(), 1), rows().PixelWidth(10));
    rows().GETCOLUMN("NAME"_sym)->WIDTH(20);
    EXPECT_EQ(ListView_GetColumnWidth(rows().HANDLE(), 1), rows().PixelWidth(20));
    EXPECT_EQ(rows().GETCOLUMN("NAME"_sym)->WIDTH(), 20);
    ListView_SetColumnWidth(rows().HANDLE(), 1, rows().PixelWidth(7));  // as the user drags it
    // A width set directly on the control reads back in characters: 7.
    EXPECT_EQ(rows().GETCOLUMN("NAME"_sym)->WIDTH(), 7);

    number->CAPTION("Nr");
    char caption[16] = {};
    LVCOLUMNA read{};
    read.mask = LVCF_TEXT;
    read.pszText = caption;
    read.cchTextMax = sizeof caption;
    ListView_GetColumn(rows().HANDLE(), 0, &read);
    // The new caption shows in the header at once; native column 0 is the number column.
    EXPECT_STREQ(caption, "Nr");

    ASSERT_TRUE(rows().DELETECOLUMN(number));
    // A deleted column loses its owner but keeps its width. The header drops to two items and NAME
    // moves back to position 1.
    EXPECT_EQ(number->OWNER(), nullptr);
    EXPECT_EQ(number->WIDTH(), 4);
    EXPECT_EQ(rows().COLUMNCOUNT(), 2);
    EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(rows().HANDLE())), 2);
    EXPECT_EQ(rows().ColumnPosition("NAME"_sym), 1);
    // Deleting a column that is no longer there fails.
    EXPECT_FALSE(rows().DELETECOLUMN(number));
}

TEST_F(ListViewTest, RowsShowTheirValuesAsTextsAndReadBack) {
    EXPECT_EQ(AddRow("Ana", Value::Float(1234.5, 2)), 1);
    EXPECT_EQ(AddRow("Budi", Value(70)), 2);
    LISTVIEWITEM first;
    first.SETVALUE(Value("Citra"), "NAME"_sym);
    first.SETTEXT("0 (new)", "BALANCE"_sym);  // a text of its own wins over the value
    // Inserting at 1 puts Citra on top and moves Ana to 2 and Budi to 3.
    ASSERT_TRUE(rows().INSERTITEM(first, 1));
    EXPECT_EQ(first.ITEMINDEX(), 1);
    ASSERT_EQ(rows().ITEMCOUNT(), 3);

    EXPECT_EQ(Shown(1, 1), "Citra");
    EXPECT_EQ(Shown(1, 2), "0 (new)");
    // Without a picture the float shows with the national decimal comma and no thousands
    // separator.
    EXPECT_EQ(Shown(2, 2), "1234,50");
    auto row = rows().GETITEMATTRIBUTES(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ITEMINDEX(), 3);
    EXPECT_EQ(row->GETVALUE("NAME"_sym), Value("Budi"));
    EXPECT_EQ(row->GETTEXT("BALANCE"_sym), "70");
    // Rows are 1-based: 0 and a row past the count give nullptr.
    EXPECT_EQ(rows().GETITEMATTRIBUTES(0), nullptr);
    EXPECT_EQ(rows().GETITEMATTRIBUTES(4), nullptr);

    row->SETVALUE(Value(std::string(600, 'x')), "NAME"_sym);  // longer than any first guess
    ASSERT_TRUE(rows().SETITEMATTRIBUTES(*row));
    // All 600 characters read back, not just a first guess at the length.
    EXPECT_EQ(rows().GETITEMATTRIBUTES(3)->GETTEXT("NAME"_sym).size(), 600u);

    ASSERT_TRUE(rows().DELETEITEM(1));
    EXPECT_EQ(rows().GETITEMATTRIBUTES(1)->GETTEXT("NAME"_sym), "Ana");
    // Only two rows remain after deleting row 1, so row 3 does not exist.
    EXPECT_FALSE(rows().DELETEITEM(3));
    ASSERT_TRUE(rows().DELETEALL());
    EXPECT_EQ(rows().ITEMCOUNT(), 0);
}

TEST_F(ListViewTest, ItemStateIsWrittenAndReadBack) {
    // Turned off here so that row 2 can be both disabled and selected.
    dialog.refuseDisabledRows = false;
    rows().CHECKBOXES(true);
    EXPECT_TRUE(rows().CHECKBOXES());
    for (const char* name : {"a", "b", "c", "d"}) AddRow(name, Value(0));

    auto second = rows().GETITEMATTRIBUTES(2);
    EXPECT_EQ(second->STATEIMAGEINDEX(), 1) << "unticked";
    // In a list view with check boxes, state image 2 is the ticked box.
    second->STATEIMAGEINDEX(2);
    second->SELECTED(true);
    second->FOCUSED(true);
    second->IMAGEINDEX(3);
    second->DISABLED(true);
    ASSERT_TRUE(rows().SETITEMATTRIBUTES(*second));
    auto fourth = rows().GETITEMATTRIBUTES(4);
    fourth->SELECTED(true);
    rows().SETITEMATTRIBUTES(*fourth);

    auto read = rows().GETITEMATTRIBUTES(2);
    EXPECT_EQ(read->STATEIMAGEINDEX(), 2);
    EXPECT_TRUE(read->SELECTED());
    EXPECT_TRUE(read->FOCUSED());
    EXPECT_EQ(read->IMAGEINDEX(), 3);
    EXPECT_TRUE(read->DISABLED());
    EXPECT_EQ(rows().SELECTEDCOUNT(), 2);
    // Rows 2 and 4 are selected, and GETSELECTEDITEM answers the first of them.
    EXPECT_EQ(rows().GETSELECTEDITEM()->ITEMINDEX(), 2);

    struct Case {
        int relationship;
        bool disabled;
        bool focused;
        bool selected;
        int start;
        int found;
    };
    // Start 0 searches from before the first row, and found 0 means no row. Below row 4 no
    // selected row is left, and above it row 2 is found. The disabled search from row 2 finds
    // nothing, so the start row itself is never found. With no condition, the search from row 1
    // finds row 2.
    const Case cases[] = {
        {LVNI_BELOW, false, false, true, 0, 2}, {LVNI_BELOW, false, false, true, 2, 4},
        {LVNI_BELOW, false, false, true, 4, 0}, {LVNI_ABOVE, false, false, true, 4, 2},
        {LVNI_ALL, false, true, false, 0, 2},   {LVNI_ALL, true, false, false, 2, 0},
        {LVNI_ALL, false, false, false, 1, 2},
    };
    for (const auto& c : cases) {
        auto found = rows().GETNEXTITEM(c.relationship, c.disabled, false, c.focused, c.selected, c.start);
        EXPECT_EQ(found ? found->ITEMINDEX() : 0, c.found) << "from " << c.start;
    }

    // The disabled mark goes with its row when rows above it go.
    rows().DELETEITEM(1);
    // Deleting row 1 moves the disabled mark from row 2 to row 1, and the old row 3, now row 2,
    // stays enabled.
    EXPECT_TRUE(rows().GETITEMATTRIBUTES(1)->DISABLED());
    EXPECT_FALSE(rows().GETITEMATTRIBUTES(2)->DISABLED());
    rows().DELETEALL();
    EXPECT_EQ(AddRow("e", Value(0)), 1);
    // DELETEALL clears the marks, so the new first row starts enabled.
    EXPECT_FALSE(rows().GETITEMATTRIBUTES(1)->DISABLED());

    // Rows inserted by plain messages are marked one by one too.
    LVITEMA plain{};
    // A zeroed LVITEMA inserts at index 0 each time, putting the two new rows above "e".
    for (int i = 0; i < 2; ++i) ::SendMessageA(rows().HANDLE(), LVM_INSERTITEMA, 0, LPARAM(&plain));
    auto top = rows().GETITEMATTRIBUTES(1);
    top->DISABLED(true);
    rows().SETITEMATTRIBUTES(*top);
    EXPECT_TRUE(rows().GETITEMATTRIBUTES(1)->DISABLED());
    EXPECT_FALSE(rows().GETITEMATTRIBUTES(2)->DISABLED());
}

// Two rows compare by the owner's sort column, in its direction.
TEST_F(ListViewTest, RowsCompareByTheOwnersSortColumnAndDirection) {
    LISTVIEWITEM ann, bob;
    ann.SETTEXT("Ann", "NAME"_sym);
    bob.SETTEXT("Bob", "NAME"_sym);
    ann.SETTEXT("9", "BALANCE"_sym);
    bob.SETTEXT("1", "BALANCE"_sym);
    // Comparison is by text, so "9" sorts after "1". Descending flips the sign of the result.
    const struct {
        const char* column;
        bool ascending;
        int annToBob;
    } cases[] = {{"NAME", true, -1}, {"NAME", false, 1}, {"BALANCE", true, 1}, {"BALANCE", false, -1}};
    for (const auto& c : cases) {
        dialog.sortColumn = Symbol(c.column);
        dialog.ascending = c.ascending;
        EXPECT_EQ(rows().LISTVIEWSORT(ann, bob), c.annToBob) << c.column << " " << c.ascending;
        EXPECT_EQ(rows().LISTVIEWSORT(ann, ann), 0) << "equal texts";
    }
}

TEST_F(ListViewTest, ViewAndBackgroundColour) {
    // A new list view starts in report view.
    EXPECT_EQ(rows().CURRENTVIEW(), "REPORTVIEW"_sym);
    rows().CURRENTVIEW("LISTVIEW"_sym);
    EXPECT_EQ(rows().CURRENTVIEW(), "LISTVIEW"_sym);
    rows().BACKGROUNDCOLOR(COLOR(187, 255, 187));
    EXPECT_EQ(rows().BACKGROUNDCOLOR(), COLOR(187, 255, 187));
    rows().HEADERDRAGDROP(true);
    EXPECT_TRUE(rows().HEADERDRAGDROP());
}

TEST_F(ListViewTest, OwnerHearsOfItemChangesClicksAndColumnClicks) {
    for (const char* name : {"a", "b", "c"}) AddRow(name, Value(0));
    auto third = rows().GETITEMATTRIBUTES(3);
    third->DISABLED(true);
    rows().SETITEMATTRIBUTES(*third);
    auto first = rows().GETITEMATTRIBUTES(1);
    first->SELECTED(true);
    first->FOCUSED(true);
    rows().SETITEMATTRIBUTES(*first);
    // The records from setting up the rows are dropped, so only the key presses below count.
    dialog.changed.clear();
    dialog.changing.clear();

    ::SendMessageA(rows().HANDLE(), WM_KEYDOWN, VK_DOWN, 0);
    // The arrow key moves the selection from focused row 1 to row 2. Both the changing and the
    // changed hooks hear row 2.
    EXPECT_EQ(rows().GETSELECTEDITEM()->ITEMINDEX(), 2);
    EXPECT_NE(std::find(dialog.changing.begin(), dialog.changing.end(), 2), dialog.changing.end());
    EXPECT_NE(std::find(dialog.changed.begin(), dialog.changed.end(), 2), dialog.changed.end());

    ::SendMessageA(rows().HANDLE(), WM_KEYDOWN, VK_DOWN, 0);  // onto the disabled row: refused
    // The changing hook hears row 3, but the selection stays off the disabled row.
    EXPECT_FALSE(rows().GETITEMATTRIBUTES(3)->SELECTED());
    EXPECT_NE(std::find(dialog.changing.begin(), dialog.changing.end(), 3), dialog.changing.end());

    RECT cell{};
    ListView_GetItemRect(rows().HANDLE(), 0, &cell, LVIR_LABEL);
    // A point inside the label of native row 0, which the owner hears as row 1.
    const LPARAM at = MAKELPARAM(cell.left + 2, (cell.top + cell.bottom) / 2);
    ::PostMessageA(rows().HANDLE(), WM_LBUTTONUP, 0, at);  // the release the control waits for
    ::SendMessageA(rows().HANDLE(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(rows().HANDLE(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(dialog.mouseRows, std::vector<int>{1});

    HWND header = ListView_GetHeader(rows().HANDLE());
    RECT column{};
    // Header item 1 is the second column, BALANCE, which is reported as column 2.
    Header_GetItemRect(header, 1, &column);
    const LPARAM onHeader = MAKELPARAM((column.left + column.right) / 2, (column.top + column.bottom) / 2);
    ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, onHeader);
    ::SendMessageA(header, WM_LBUTTONUP, 0, onHeader);
    EXPECT_EQ(dialog.columnClicks, std::vector<int>{2});
}

}  // namespace
}  // namespace brinsolate::test
