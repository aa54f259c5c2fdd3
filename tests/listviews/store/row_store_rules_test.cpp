// The row store's rules: column types fixed by the first row, colour slots,
// row numbers and the progress text of a long deletion.
#include <gtest/gtest.h>

#include "listviews/store/column_types.h"
#include "listviews/store/row_layout.h"

namespace brinsolate {
namespace {

// Starting with empty types, the first call fills one type per cell and reports nothing. The
// second call returns the 1-based numbers of mismatching columns. For example, "3" under an
// integer column gives {3}, while 1 and 2.5 count as one kind. An unsortable header checks
// nothing.
TEST(ColumnTypes, FirstRowFixesTypesAndLaterRowsAreChecked) {
    struct Case {
        const char* name;
        std::vector<Value> first;
        std::vector<Value> second;
        bool sortable;
        std::vector<int> mismatches;
    };
    const Case cases[] = {
        {"same kinds", {Value("a"), Value(1), Value(true)}, {Value("b"), Value(2.5), Value(false)}, true, {}},
        {"string where a number was", {Value("a"), Value(1), Value(1)}, {Value("b"), Value(2), Value("3")}, true, {3}},
        {"NIL first makes every value a mismatch", {Value(), Value(1)}, {Value("x"), Value(2)}, true, {1}},
        {"unsortable header accepts any mixture", {Value("a"), Value(1)}, {Value(1), Value("b")}, false, {}},
    };
    for (const auto& c : cases) {
        std::vector<char> types;
        EXPECT_TRUE(CheckColumnTypes(types, c.first, c.sortable, 0, true).empty()) << c.name;
        EXPECT_EQ(types.size(), c.first.size()) << c.name;
        EXPECT_EQ(CheckColumnTypes(types, c.second, c.sortable, 1, true), c.mismatches) << c.name;
    }
}

// types is empty although 3 rows are stored. An insert (last argument true) fixes the types from
// its row. The following call, an update (false), reports no mismatch.
TEST(ColumnTypes, ColumnsReplacedWhileRowsAreStoredAreFixedByTheNextRow) {
    std::vector<char> types;  // emptied by a new column, with rows stored
    EXPECT_TRUE(CheckColumnTypes(types, {Value(1), Value("a")}, true, 3, true).empty());
    EXPECT_TRUE(CheckColumnTypes(types, {Value(1)}, true, 3, false).empty()) << "an update fixes nothing";
    // The message names the calling method, the column number and its caption.
    EXPECT_EQ(TypeMismatchText("InsertItem", 3, "Harga"),
              "[_ListView:InsertItem()] Tipe Data beda pada ListView, column 3, Harga [lapor] !");
}

// A given colour replaces the stored one, and NIL keeps it. -1 keeps -1 as the text colour but
// turns the background into NIL, even over a stored 255.
TEST(RowSlots, ColoursKeepDefaultsAndStoredValues) {
    struct Case {
        const char* name;
        Value given, stored, text, back;
    };
    const Case cases[] = {
        {"-1 on insert", Value(-1), Value(), Value(-1), Value()},
        {"NIL keeps the stored colour", Value(), Value(255), Value(255), Value(255)},
        {"a colour replaces it", Value(0x00FF00), Value(255), Value(0x00FF00), Value(0x00FF00)},
        {"-1 resets a stored background", Value(-1), Value(255), Value(-1), Value()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextColorSlot(c.given, c.stored), c.text) << c.name;
        EXPECT_EQ(BackColorSlot(c.given, c.stored), c.back) << c.name;
    }
    // 0 counts as a usable colour; only -1 and NIL are refused.
    EXPECT_TRUE(UsableColor(Value(0)));
    EXPECT_FALSE(UsableColor(Value(-1)));
    EXPECT_FALSE(UsableColor(Value()));
}

// The percentage is the share of rows still to come: (8-7)/8 = 12,50% and (4-1)/4 = 75,00%, with a
// comma as decimal mark. The position is truncated: 7/8 of 100 gives 87.
TEST(RowSlots, RowNumbersAndDeletionProgress) {
    EXPECT_EQ(RowNumberText(12), "12.");
    EXPECT_EQ(DeleteProgressText(7, 8), "Deleting LVItem No : 7 (12,50%)");
    EXPECT_EQ(DeleteProgressText(51, 51), "Deleting LVItem No : 51 (0,00%)");
    EXPECT_EQ(DeleteProgressText(1, 4), "Deleting LVItem No : 1 (75,00%)");
    EXPECT_EQ(DeleteProgressPosition(1, 8), 87);
    const RowLayout row{3};
    EXPECT_EQ(row.Size(), 11u);
    EXPECT_EQ(row.Id(), 3u);
    EXPECT_EQ(row.Font(), 10u);
}

}  // namespace
}  // namespace brinsolate
