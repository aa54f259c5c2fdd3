// The subtotal dialog, opened from the list view's context menu: the
// result rows read back from its result list.
#include <gtest/gtest.h>

#include <optional>

#include "dialogs_host.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/dialogs/lv_subtotal.h"
#include "platform/gui/testing/drawing_watch.h"

namespace brinsolate::test {
namespace {

using testing::ClickControl;

// The result list's rows as "key | figure | count".
std::vector<std::string> ResultRows(HWND dialog) {
    // Reads the first three cells of every row of control 106, each through a 64-byte buffer, so
    // longer texts are cut off.
    const HWND list = ::GetDlgItem(dialog, 106);
    std::vector<std::string> rows;
    for (int row = 0; row < int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
        std::string shown;
        for (int column = 0; column < 3; ++column) {
            char text[64] = {};
            LVITEMA item{};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
            // Joins the cells with " | ", as in "A | 1.001,5 | 2 Item(s)".
            shown += (column ? " | " : "") + std::string(text);
        }
        rows.push_back(shown);
    }
    return rows;
}

void SubtotalColumns(_LISTVIEW& list) {
    list.NEWLVCOLUMN("FRUIT"_sym, "Fruit", 10, Value(1));
    list.NEWLVCOLUMN("WEIGHT"_sym, "Weight", 8, Value(3));
    list.NEWLVCOLUMN("DAY"_sym, "Day", 10, Value(1));
}

using Subtotal = ListViewDialogsTest;

// The rows are apple 1,5, banana 2 and Avocado 1000, spread over two dates. Each step reads the
// results, then changes the grouping or the operation and calculates again.
TEST_F(Subtotal, GroupsTheRowsAndLeavesTheListAsItWas) {
    ASSERT_TRUE(host.Open(SubtotalColumns));
    const Date may6 = Date::FromYMD(2024, 5, 6), may7 = Date::FromYMD(2024, 5, 7);
    host.AddRow({Value("apple"), Value::Float(1.5, 1), Value(may7)});
    host.AddRow({Value("banana"), Value(2), Value(may6)});
    host.AddRow({Value("Avocado"), Value(1000), Value(may7)});
    HWND dialog = nullptr;
    std::vector<std::vector<std::string>> results;
    std::string shown;
    ASSERT_TRUE(RunFromMenu(8005, 1,
                            {
                                WaitForWindow("ListView Sub Total", dialog),
                                [&] {
                                    // Grouped by Fruit, only the prefix field (102) shows. Grouped
                                    // by Day, only the period field (103) shows, which together
                                    // give "prefix period".
                                    shown = std::string(ControlVisible(dialog, 102) ? "prefix" : "") +
                                            (ControlVisible(dialog, 103) ? "period" : "");
                                    // Grouping starts on Fruit, combo 101's index 0.
                                    return ChooseInCombo(dialog, 105, 1);  // sum of Weight
                                },
                                [&] { return ClickControl(dialog, 107); },
                                [&] {
                                    results.push_back(ResultRows(dialog));
                                    ChooseInCombo(dialog, 101, 2);  // by Day
                                    shown += std::string(" ") + (ControlVisible(dialog, 102) ? "prefix" : "") +
                                             (ControlVisible(dialog, 103) ? "period" : "");
                                    ChooseInCombo(dialog, 104, 1);  // count all
                                    return ClickControl(dialog, 107);
                                },
                                [&] {
                                    results.push_back(ResultRows(dialog));
                                    ChooseInCombo(dialog, 101, 1);  // by Weight
                                    ChooseInCombo(dialog, 104, 4);  // maximum
                                    return ClickControl(dialog, 107);
                                },
                                [&] {
                                    results.push_back(ResultRows(dialog));
                                    ChooseInCombo(dialog, 101, 0);  // by Fruit again
                                    ChooseInCombo(dialog, 104, 1);  // count all
                                    ::SetFocus(::GetDlgItem(dialog, 102));
                                    // With a two-character prefix, apple and Avocado split into AP
                                    // and AV.
                                    return testing::PressKey('2');  // two characters
                                },
                                [&] { return ClickControl(dialog, 107); },
                                [&] {
                                    results.push_back(ResultRows(dialog));
                                    return ClickControl(dialog, 108);
                                },
                            }));
    EXPECT_EQ(shown, "prefix period");
    ASSERT_EQ(results.size(), 4u);
    // Grouping by first letter ignores case, so apple and Avocado make A, with 1,5 + 1000 =
    // 1.001,5 over 2 rows.
    EXPECT_EQ(results[0], (std::vector<std::string>{"A | 1.001,5 | 2 Item(s)", "B | 2 | 1 Item(s)"}));
    // When counting all rows, the figure equals the count: one row on 6 May and two on 7 May.
    EXPECT_EQ(results[1], (std::vector<std::string>{"06/05/2024 | 1 | 1 Item(s)", "07/05/2024 | 2 | 2 Item(s)"}));
    // Grouped by Weight, each row stands alone, and the maximum is its own weight. 1000 comes
    // after 2, which is an order by number, not by text.
    EXPECT_EQ(results[2],
              (std::vector<std::string>{"1,5 | 1,5 | 1 Item(s)", "2 | 2 | 1 Item(s)", "1000 | 1.000 | 1 Item(s)"}));
    EXPECT_EQ(results[3], (std::vector<std::string>{"AP | 1 | 1 Item(s)", "AV | 1 | 1 Item(s)", "BA | 1 | 1 Item(s)"}));
    // The subtotal leaves the host list as it was, so row 1 is still apple.
    EXPECT_EQ(host.rows->GETITEMATTRIBUTES(1)->GETVALUE("FRUIT"_sym), Value("apple")) << "the list keeps its order";
}

// A column the copied ACOLUMN lacks shows its box and cancels this subtotal
// only, instead of ending the program.
TEST_F(Subtotal, AnUnknownColumnCancelsOnlyThisSubtotal) {
    ASSERT_TRUE(host.Open(SubtotalColumns));
    host.AddRow({Value("apple"), Value(1), Value(Date())});
    // The dialog is made directly, without the menu. extra[2] then holds only WEIGHT, while the
    // grouping starts on FRUIT.
    Array extra = MakeListViewDialogExtra(*host.rows, true);
    extra[2] = Value(Array{Value(Array{Value("WEIGHT"_sym)})});  // FRUIT is not there
    LVSUBTOTAL subtotal;
    ASSERT_TRUE(subtotal.INIT(&host, extra));
    testing::ModalScript script({
        [&] { return ClickControl(subtotal.HANDLE(), 107); },
        [&] {
            // After the failed calculation the result list is still empty, and the dialog waits
            // for the close button.
            EXPECT_TRUE(ResultRows(subtotal.HANDLE()).empty());
            return ClickControl(subtotal.HANDLE(), 108);
        },
    });
    subtotal.SHOW();
    // Finished is read as soon as SHOW returns, so both steps must have run inside SHOW.
    EXPECT_TRUE(script.Finished());
    // There is exactly one box, and it names the missing column.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"LVSubTotal: Error - Invalid Column Symbol : FRUIT"});
}

// The result list takes its rows with its drawing held, and draws again after.
TEST_F(Subtotal, TheResultRowsGoInWithTheDrawingHeld) {
    ASSERT_TRUE(host.Open(SubtotalColumns));
    // Four fruits with different first letters make four result rows.
    for (const char* fruit : {"apple", "banana", "cherry", "date"})
        host.AddRow({Value(fruit), Value(1), Value(Date())});
    LVSUBTOTAL subtotal;
    ASSERT_TRUE(subtotal.INIT(&host, MakeListViewDialogExtra(*host.rows, true)));
    std::optional<testing::DrawingWatch> watch;
    testing::ModalScript script({
        [&] {
            // The watch starts just before the click, so it counts only the rows this calculation
            // adds.
            watch.emplace();
            return ClickControl(subtotal.HANDLE(), 107);
        },
        [&] {
            EXPECT_EQ(ResultRows(subtotal.HANDLE()).size(), 4u);
            return ClickControl(subtotal.HANDLE(), 108);
        },
    });
    subtotal.SHOW();
    ASSERT_TRUE(script.Finished());
    // All four rows went in while drawing was held, and drawing was back on afterwards.
    EXPECT_EQ(watch->RowsAdded(), 4);
    EXPECT_EQ(watch->RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch->AllDrawing());
}

}  // namespace
}  // namespace brinsolate::test
