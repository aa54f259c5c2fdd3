// The calculation and find dialogs, opened from a right click on a row and
// the "Additional" submenu, driven as a person would.
#include <gtest/gtest.h>

#include "dialogs_host.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate::test {
namespace {

using testing::ClickControl;

// Columns NAME (text), AMOUNT (formatted numbers as text), QTY (numbers).
void CalculationColumns(_LISTVIEW& list) {
    // Only the captions matter to the test; they become the entries of the dialog's column combo.
    list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1));
    list.NEWLVCOLUMN("AMOUNT"_sym, "Amount", 10, Value(3));
    list.NEWLVCOLUMN("QTY"_sym, "Qty", 6, Value(3));
    list.NEWLVCOLUMN("NOTE"_sym, "", 6, Value(1));  // caption-less: not offered
}

using ColumnDo = ListViewDialogsTest;

// Rows 1 and 3 are selected, so row 2's unparsable "x" and its 5 never reach either calculation.
// The dialog is opened from a right click on row 1.
TEST_F(ColumnDo, CalculatesOverTheSelectedRowsShowsTheFigureAndCopiesIt) {
    ASSERT_TRUE(host.Open(CalculationColumns));
    host.AddRow({Value("a"), Value("1.234,50"), Value(0)});
    host.AddRow({Value("b"), Value("x"), Value(5)});
    host.AddRow({Value("c"), Value("1.000"), Value(7)});
    host.Select({1, 3});
    HWND dialog = nullptr;
    std::vector<std::string> entries;
    ASSERT_TRUE(RunFromMenu(8004, 1,
                            {
                                WaitForWindow("ListView Column Do...", dialog),
                                [&] {
                                    // The entries are read into a zeroed 64-byte buffer, so an
                                    // index with no entry comes back as an empty string in the
                                    // comparison after the run.
                                    for (int i = 0; i < 3; ++i) {
                                        char text[64] = {};
                                        ::SendDlgItemMessageA(dialog, 102, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
                                        entries.push_back(text);
                                    }
                                    // The count is checked apart from the entries read above,
                                    // because reading only three would not catch a fourth entry.
                                    EXPECT_EQ(::SendDlgItemMessageA(dialog, 102, CB_GETCOUNT, 0, 0), 3);
                                    // Control 101, the operation combo, starts on summarize, which
                                    // the first calculation uses without choosing it.
                                    EXPECT_EQ(testing::TextOf(dialog, 101), "Summarize :");
                                    return ChooseInCombo(dialog, 102, 1);  // Amount
                                },
                                [&] { return ClickControl(dialog, 103); },
                                [&] {
                                    // Amount over rows 1 and 3 is 1.234,50 + 1.000 = 2.234,50. It
                                    // is copied without the thousands separator, while the box
                                    // keeps it.
                                    EXPECT_EQ(ClipboardText(), "2234,50");
                                    return ChooseInCombo(dialog, 102, 2);  // Qty
                                },
                                [&] { return ChooseInCombo(dialog, 101, 0); },  // Count
                                [&] { return ClickControl(dialog, 103); },
                                [&] {
                                    // Qty over rows 1 and 3 holds 0 and 7, and counting them gives
                                    // 1.
                                    EXPECT_EQ(ClipboardText(), "1") << "0 is not counted";
                                    // Index -1 clears the column choice. Its result is not
                                    // returned, so this same step goes on to check the button.
                                    ChooseInCombo(dialog, 102, -1);
                                    EXPECT_FALSE(ControlEnabled(dialog, 103)) << "no column chosen";
                                    // Choosing a column again re-enables the calculate button,
                                    // which the next step checks before closing with 104.
                                    return ChooseInCombo(dialog, 102, 0);
                                },
                                [&] {
                                    EXPECT_TRUE(ControlEnabled(dialog, 103));
                                    return ClickControl(dialog, 104);
                                },
                            }));
    EXPECT_EQ(entries, (std::vector<std::string>{"Name", "Amount", "Qty"}));
    // There is one box per calculation, in the order the calculations ran.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Summarize Final : 2.234,50", "Count Final : 1"}));
    ASSERT_FALSE(seam.messageBoxes.empty());
    EXPECT_EQ(seam.messageBoxes[0].caption, "To-Do");
    // Control 104 closed the dialog, so no visible window has its caption any more.
    EXPECT_EQ(OpenWindow("ListView Column Do..."), nullptr);
}

// Columns NAME (left text), CODE (right-aligned text), PRICE (two
// decimals), DAY (dates), PAID (logic values).
void FindColumns(_LISTVIEW& list) {
    list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1));
    list.NEWLVCOLUMN("CODE"_sym, "Code", 6, Value(3));
    list.NEWLVCOLUMN("PRICE"_sym, "Price", 8, Value(3));
    list.NEWLVCOLUMN("DAY"_sym, "Day", 10, Value(1));
    list.NEWLVCOLUMN("PAID"_sym, "Paid", 4, Value(1));
}

class Find : public ListViewDialogsTest {
protected:
    void SetUp() override {
        ListViewDialogsTest::SetUp();
        ASSERT_TRUE(host.Open(FindColumns));
        const Date day = Date::FromYMD(2024, 5, 6);
        host.AddRow({Value("apple"), Value("A1"), Value::Float(1.25, 2), Value(day), Value(true)});
        host.AddRow({Value("banana"), Value("B2"), Value::Float(2.5, 2), Value(day), Value(false)});
        host.AddRow({Value("Apple"), Value("A3"), Value::Float(3, 2), Value(day), Value(true)});
        // Row 2 is selected, and both find tests open the dialog from a right click on row 2.
        host.Select({2});
    }
    // The visible fields among text, right text, number, date, part, middle position.
    std::string Fields(HWND dialog) const {
        // Each control adds one character, '1' when its own style is visible, in the order of the
        // ids. For example, "100010" means only the text field and the part combo show.
        std::string shown;
        for (int id : {103, 104, 105, 106, 107, 108}) shown += ControlVisible(dialog, id) ? '1' : '0';
        return shown;
    }
    // Gives 0 when nothing is selected. Otherwise it gives the selected item's ITEMINDEX, which
    // the expectations compare with the same row numbers Select takes.
    int SelectedRow() const { return host.rows->GETSELECTEDITEM() ? host.rows->GETSELECTEDITEM()->ITEMINDEX() : 0; }
};

// The column combo starts on Name. Each choice of part or column is followed by a snapshot of the
// visible fields.
TEST_F(Find, TheFirstRowsValueChoosesTheField) {
    HWND dialog = nullptr;
    std::vector<std::string> seen;
    bool findEnabledOnLogic = true;
    ASSERT_TRUE(RunFromMenu(8012, 2,
                            {
                                WaitForWindow("ListView Find Item", dialog),
                                [&] {
                                    seen.push_back("Name " + Fields(dialog));
                                    ChooseInCombo(dialog, 107, 1);  // Mid
                                    seen.push_back("Mid " + Fields(dialog));
                                    ChooseInCombo(dialog, 107, 2);  // Right
                                    seen.push_back("Right " + Fields(dialog));
                                    // Mid is chosen again before switching to Code, so the
                                    // "010000" snapshot shows the middle field hidden along with
                                    // the part combo.
                                    ChooseInCombo(dialog, 107, 1);
                                    ChooseInCombo(dialog, 102, 1);
                                    seen.push_back("Code " + Fields(dialog));
                                    ChooseInCombo(dialog, 102, 2);
                                    std::string price = testing::TextOf(dialog, 105);
                                    // Leading spaces are dropped, so the number field compares as
                                    // "0,00".
                                    price.erase(0, price.find_first_not_of(' '));
                                    seen.push_back("Price " + Fields(dialog) + " " + price);
                                    ChooseInCombo(dialog, 102, 3);
                                    seen.push_back("Day " + Fields(dialog));
                                    ChooseInCombo(dialog, 102, 4);
                                    seen.push_back("Paid " + Fields(dialog));
                                    // This is read while Paid, the column of logic values, is
                                    // chosen: no field shows, and Find (109) is expected to be
                                    // disabled.
                                    findEnabledOnLogic = ControlEnabled(dialog, 109);
                                    return ClickControl(dialog, 111);
                                },
                            }));
    EXPECT_EQ(seen, (std::vector<std::string>{"Name 100010", "Mid 100011", "Right 100010", "Code 010000",
                                              "Price 001000 0,00", "Day 000100", "Paid 000000"}));
    EXPECT_FALSE(findEnabledOnLogic);
}

TEST_F(Find, FindNextGoesOnBelowTheLastHitAndFindRestartsAtTheTop) {
    HWND dialog = nullptr;
    std::vector<int> rows;
    std::vector<bool> nextEnabled;
    // note runs at the start of the step after each click, so it records the selection and the
    // Next button as the previous click left them.
    auto note = [&] {
        rows.push_back(SelectedRow());
        nextEnabled.push_back(ControlEnabled(dialog, 110));
    };
    ASSERT_TRUE(RunFromMenu(8012, 2,
                            {
                                WaitForWindow("ListView Find Item", dialog),
                                [&] {
                                    // Next stays disabled until a Find has run.
                                    EXPECT_FALSE(ControlEnabled(dialog, 110));
                                    return TypeInto(dialog, 103, "APPLE");
                                },
                                [&] { return ClickControl(dialog, 109); },
                                [&] { return note(), ClickControl(dialog, 110); },
                                [&] { return note(), ClickControl(dialog, 110); },
                                [&] { return note(), ClickControl(dialog, 109); },
                                [&] { return note(), ClickControl(dialog, 111); },
                            }));
    // Find "APPLE" hits "apple" on row 1 despite the case, and Next goes on to "Apple" on row 3. A
    // second Next finds nothing, keeps row 3 and disables Next. Find then starts again from row 1.
    EXPECT_EQ(rows, (std::vector<int>{1, 3, 3, 1}));
    EXPECT_EQ(nextEnabled, (std::vector<bool>{true, true, false, true}));
    const std::string notFound = "The item you want to find is not in the ListView !\r\nColumn: Name\r\nValue: APPLE";
    // The not-found box names both the column and the value as typed.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Item Found!!!", "Next Item Found!!!", notFound, "Item Found!!!"}));
}

}  // namespace
}  // namespace brinsolate::test
