// The list calculations, the subtotal grouping and the find dialog's number
// picture, away from any window.
#include <gtest/gtest.h>

#include "listviews/dialogs/column_calculation.h"
#include "listviews/dialogs/find_picture.h"
#include "listviews/dialogs/subtotal_groups.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// Builds a calculation of the given kind, feeds it the cells in order and formats its result
// through NumberText, so each case can be compared as text in the national format (comma decimals,
// dot thousands).
std::string Calculated(int kind, std::initializer_list<Value> cells) {
    ColumnCalculation calculation(kind);
    for (const Value& cell : cells) calculation.Add(cell);
    return NumberText(calculation.Result());
}

// The kinds, as the cases name them, are 1 count, 2 count all, 3 sum, 4 average, 5 maximum and 6
// minimum. In the sum of formatted texts, "1.234,50" and " 1.000" read as 1234,50 and 1000, "abc"
// as 0, giving 2234,50. The average of 6, "" and 0 divides 6 by all three rows, giving 2.
TEST(ColumnCalculation, SixFiguresOverTheValues) {
    const struct {
        const char* name;
        int kind;
        std::initializer_list<Value> cells;
        const char* figure;
    } cases[] = {
        {"count skips blank texts", 1, {Value(""), Value("  "), Value("x")}, "1"},
        {"count skips 0", 1, {Value(0), Value(5)}, "1"},
        {"count skips NIL, FALSE, the empty date", 1, {Value(), Value(false), Value(Date()), Value(true)}, "1"},
        {"count all counts every row", 2, {Value(""), Value(), Value(0)}, "3"},
        {"sum of formatted texts", 3, {Value("1.234,50"), Value(" 1.000"), Value("abc")}, "2234,50"},
        {"sum keeps the decimals written", 3, {Value::Float(0.1, 1), Value::Float(0.2, 1)}, "0,3"},
        {"sum counts dates and logic values as 0", 3, {Value(4), Value(Date::FromYMD(2024, 1, 2)), Value(true)}, "4"},
        {"average includes empty values", 4, {Value(6), Value(""), Value(0)}, "2"},
        {"average shows its decimals", 4, {Value(1), Value(2)}, "1,5"},
        {"maximum of negatives", 5, {Value(-3), Value(-7)}, "-3"},
        {"minimum", 6, {Value(4), Value(9)}, "4"},
        {"minimum starts from the first value", 6, {Value(9), Value(4), Value(12)}, "4"},
        {"nothing", 4, {}, "0"},
    };
    // The case name goes with each failure so a broken row of the table is told apart from the
    // others.
    for (const auto& c : cases) EXPECT_EQ(Calculated(c.kind, c.cells), c.figure) << c.name;
}

// The caption loses its trailing colon and gains "Final :", and 1234.5 is shown with its thousands
// grouped as 1.234,5.
TEST(ColumnCalculation, BoxTextDropsTheColonAndGroupsThousands) {
    EXPECT_EQ(CalculationBoxText("Summarize :", Value(1234.5)), "Summarize Final : 1.234,5");
    EXPECT_EQ(CalculationBoxText("Count All :", Value(70000)), "Count All Final : 70.000");
}

// 70000 rows is past the 65535 a 16-bit count could hold; the average 2*70000/70000 shows the sum
// and the row count both kept the full number.
TEST(ColumnCalculation, CountsPastSixteenBits) {
    ColumnCalculation average(4);
    for (int i = 0; i < 70000; ++i) average.Add(Value(2));
    EXPECT_EQ(average.Rows(), 70000u);
    EXPECT_EQ(NumberText(average.Result()), "2");
}

// Each row is an array with the group key at index 0 and the value at index 1, matching the key
// and value positions 0 and 1 passed to SubtotalGroups.
Value Row(const Value& group, const Value& value) { return Value(Array{group, value}); }

// Each group is shown as "key figure rows": a text key as it stands, any other key through
// NumberText.
std::vector<std::string> Shown(const std::vector<SubtotalGroup>& groups) {
    std::vector<std::string> shown;
    for (const SubtotalGroup& g : groups)
        shown.push_back((g.key.IsString() ? g.key.AsString() : NumberText(g.key)) + " " + NumberText(g.figure) + " " +
                        std::to_string(g.rows));
    return shown;
}

// With a prefix of 1 upper-cased, "apple" and "Avocado" both fall under A (sum 1+2=3 over 2 rows)
// and "banana" under B. Each of the three input orders gives the same groups in key order.
TEST(SubtotalGroups, TextKeysGroupByTheirUpperCasedPrefixWhateverTheOrder) {
    const std::vector<std::vector<Value>> orders = {
        {Row("apple", 1), Row("Avocado", 2), Row("banana", 3)},
        {Row("apple", 1), Row("banana", 3), Row("Avocado", 2)},
        {Row("banana", 3), Row("Avocado", 2), Row("apple", 1)},
    };
    for (const auto& rows : orders)
        EXPECT_EQ(Shown(SubtotalGroups(rows, 0, 1, 3, GroupKeyKind::kText, 1)),
                  (std::vector<std::string>{"A 3 2", "B 3 1"}));
}

// In "numbers group exactly", keys 10, 2 and 10 give groups 2 (one row) and 10 (two rows), ordered
// as numbers, so 2 comes before 10. With a prefix of 5, "ab  " loses its blanks and joins "AB".
TEST(SubtotalGroups, GroupsAndFigures) {
    const struct {
        const char* name;
        std::vector<Value> rows;
        int calculation;
        GroupKeyKind kind;
        int prefix;
        std::vector<std::string> shown;
    } cases[] = {
        {"a single row", {Row("x", 5)}, 3, GroupKeyKind::kText, 1, {"X 5 1"}},
        {"shorter than the prefix, trailing blanks dropped",
         {Row("ab  ", 1), Row("AB", 2), Row("abc", 4)},
         3,
         GroupKeyKind::kText,
         5,
         {"AB 3 2", "ABC 4 1"}},
        {"maximum from the group's first value",
         {Row(1, -7), Row(1, -3), Row(2, -1)},
         5,
         GroupKeyKind::kNumber,
         1,
         {"1 -3 2", "2 -1 1"}},
        {"minimum from the group's first value", {Row(1, 9), Row(1, 4)}, 6, GroupKeyKind::kNumber, 1, {"1 4 2"}},
        {"average divides by the group's rows",
         {Row(1, 6), Row(1, ""), Row(1, 0)},
         4,
         GroupKeyKind::kNumber,
         1,
         {"1 2 3"}},
        {"numbers group exactly",
         {Row(10, 1), Row(2, 1), Row(10, 1)},
         2,
         GroupKeyKind::kNumber,
         1,
         {"2 1 1", "10 2 2"}},
        {"other keys give no groups", {Row(true, 1)}, 3, GroupKeyKind::kOther, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(SubtotalGroups(c.rows, 0, 1, c.calculation, c.kind, c.prefix)), c.shown) << c.name;
}

// The rows come in as second, first, second; the groups come out with the earlier day first, and
// the later day holds two rows.
TEST(SubtotalGroups, DatesGroupByTheExactDay) {
    const Date first = Date::FromYMD(2024, 3, 1), second = Date::FromYMD(2024, 3, 2);
    const auto groups =
        SubtotalGroups({Row(second, 1), Row(first, 1), Row(second, 1)}, 0, 1, 2, GroupKeyKind::kDate, 1);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].key, Value(first));
    EXPECT_EQ(groups[1].rows, 2u);
}

// Even the empty Date counts as a date key, while a logic value gives kOther, which SubtotalGroups
// answers with no groups.
TEST(SubtotalGroups, KeyKindComesFromTheFirstRow) {
    EXPECT_EQ(GroupKeyKindOf(Value("a")), GroupKeyKind::kText);
    EXPECT_EQ(GroupKeyKindOf(Value::Float(1.5, 1)), GroupKeyKind::kNumber);
    EXPECT_EQ(GroupKeyKindOf(Value(Date())), GroupKeyKind::kDate);
    EXPECT_EQ(GroupKeyKindOf(Value(false)), GroupKeyKind::kOther);
}

// The picture is fifteen 9s, then a point and one 9 for each decimal the value carries. Float(7,
// 0) has none, so it gets no point at all.
TEST(FindNumberPicture, OneDecimalPlacePerDecimalOfTheFirstValue) {
    const struct {
        Value value;
        const char* picture;
    } cases[] = {
        {Value(12), "999999999999999"},
        {Value::Float(12.5, 2), "999999999999999.99"},
        {Value::Float(-0.125, 3), "999999999999999.999"},
        {Value::Float(7, 0), "999999999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(FindNumberPicture(c.value), c.picture) << NumberText(c.value);
}

}  // namespace
}  // namespace brinsolate
