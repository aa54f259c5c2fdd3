// Header-click sorting and finding rows in the row store.
#include <gtest/gtest.h>

#include "listviews/store/find_rows.h"
#include "listviews/store/row_order.h"
#include "listviews/store/sort_cycle.h"

namespace brinsolate {
namespace {

// Each row is {cell, insertion number}, counted from 1. The second element lets the tests trace
// where each original row ends up.
std::vector<Value> Rows(std::initializer_list<Value> cells) {
    std::vector<Value> rows;
    int order = 0;
    for (const Value& cell : cells) rows.push_back(Value(Array{cell, Value(++order)}));
    return rows;
}

std::vector<Value> Column(const std::vector<Value>& rows, std::size_t column = 0) {
    std::vector<Value> cells;
    for (const Value& row : rows) cells.push_back(row.AsArray()[column]);
    return cells;
}

// Direction 1 is ascending and 2 descending. Repeated clicks on one column turn 1, 2, 1, and a new
// column starts at 1. WORDER 2 starts at 2 instead. A given direction 0 leaves A unsorted on that
// click and the next, while B still sorts.
TEST(SortCycle, ClicksTurnTheDirectionRound) {
    const Symbol a("A"), b("B");
    struct Click {
        Symbol column;
        std::optional<int> given;
        SortStep step;
    };
    struct Case {
        const char* name;
        int order;
        std::vector<Click> clicks;
    };
    const Case cases[] = {
        {"three clicks on A, then B",
         1,
         {{a, {}, {true, 1}}, {a, {}, {true, 2}}, {a, {}, {true, 1}}, {b, {}, {true, 1}}}},
        {"WORDER 2 starts descending", 2, {{a, {}, {true, 2}}, {a, {}, {true, 1}}}},
        {"direction 0 given: A stays unsorted, B sorts",
         1,
         {{a, 0, {false, 0}}, {a, {}, {false, 0}}, {b, {}, {true, 1}}}},
    };
    for (const auto& c : cases) {
        SortMemory memory;
        memory.order = c.order;
        int click = 0;
        for (const auto& k : c.clicks) {
            const SortStep step = NextSort(memory, k.column, k.given);
            EXPECT_EQ(step.sort, k.step.sort) << c.name << " click " << click;
            EXPECT_EQ(step.direction, k.step.direction) << c.name << " click " << click++;
        }
    }
}

// After the first click, the memory keeps A, so a second click on A turns to descending.
TEST(SortCycle, AfterTheOriginalOrderTheLastColumnGoesOn) {
    SortMemory memory;
    NextSort(memory, Symbol("A"), {});  // ascending; the original order keeps the memory
    EXPECT_EQ(NextSort(memory, Symbol("A"), {}).direction, 2);
}

// Trace: 10, 2, 10, 1.5 sort to 1.5, 2, 10, 10, and the first 10 (row 1) stays ahead of the second
// (row 3). Descending gives rows 1, 3, 2, 4, so ties keep insertion order there too.
// SortRowsByInsertion restores 1 to 4 from column 1.
TEST(RowOrder, SortsStablyByTypeByBlockAndBackToInsertion) {
    auto rows = Rows({Value(10), Value(2), Value(10), Value(1.5)});
    SortRowsByColumn(rows, 0, 1, {});
    EXPECT_EQ(Column(rows), (std::vector<Value>{Value(1.5), Value(2), Value(10), Value(10)}));
    EXPECT_EQ(Column(rows, 1)[2], Value(1)) << "equal values keep their order";
    SortRowsByColumn(rows, 0, 2, {});
    EXPECT_EQ(Column(rows, 1), (std::vector<Value>{Value(1), Value(3), Value(2), Value(4)}));
    SortRowsByInsertion(rows, 1);
    EXPECT_EQ(Column(rows, 1), (std::vector<Value>{Value(1), Value(2), Value(3), Value(4)}));

    auto words = Rows({Value("ccc"), Value("a"), Value("bb")});
    // A custom block acts as a less-than test on the two rows it receives, here comparing text
    // lengths.
    const CodeBlock byLength([](const Args& two) {
        return Value(two[0].AsArray()[0].AsString().size() < two[1].AsArray()[0].AsString().size());
    });
    SortRowsByColumn(words, 0, 1, byLength);
    EXPECT_EQ(Column(words), (std::vector<Value>{Value("a"), Value("bb"), Value("ccc")}));

    auto mixed = Rows({Value("x"), Value(), Value(Date::FromYMD(2020, 1, 2)), Value(true), Value(3)});
    SortRowsByColumn(mixed, 0, 1, {});
    // The mixed values sort by type: NIL, then logical, number, text and date, giving rows 2, 4,
    // 5, 1, 3.
    EXPECT_EQ(Column(mixed, 1), (std::vector<Value>{Value(2), Value(4), Value(5), Value(1), Value(3)}));
}

// FindRow returns the 1-based number of the first matching row from start, or 0. Part 1 matches a
// leading part and part 3 a right part, ignoring trailing blanks. Part 2 matches from partStart,
// so "cd" is found at position 3 of "abcdef". Part 4 matches nothing.
TEST(FindRow, TextPartsCaseAndExactness) {
    const auto rows = Rows({Value("ABC"), Value("ab"), Value("0123  "), Value("abcdef"), Value(7)});
    struct Case {
        const char* name;
        Value value;
        bool exact, ignoreCase;
        int start, part, partStart;
        int found;
    };
    const Case cases[] = {
        {"ignore case, exact", Value("ab"), true, true, 1, 1, 1, 2},
        {"ignore case, leading part", Value("ab"), false, true, 1, 1, 1, 1},
        {"exactly equal", Value("ab"), false, false, 1, 1, 1, 2},
        {"case respected, leading part", Value("ab"), true, false, 1, 1, 1, 2},
        {"empty text leads every row", Value(""), true, false, 1, 1, 1, 1},
        {"right part ignores trailing blanks", Value("23"), false, false, 1, 3, 1, 3},
        {"right part ignoring case", Value("DEF"), false, true, 1, 3, 1, 4},
        {"middle part", Value("cd"), false, false, 1, 2, 3, 4},
        {"start passes over earlier rows", Value("ab"), false, true, 3, 1, 1, 4},
        {"unknown part", Value("ab"), false, false, 1, 4, 1, 0},
        {"a number finds an equal number only", Value(7), false, false, 1, 1, 1, 5},
        {"a number text is no number", Value("7"), false, false, 1, 1, 1, 0},
        {"nothing", Value("zz"), false, false, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        FindRequest request;
        request.value = c.value;
        request.exact = c.exact;
        request.ignoreCase = c.ignoreCase;
        request.start = c.start;
        request.part = c.part;
        request.partStart = c.partStart;
        EXPECT_EQ(FindRow(rows, request), c.found) << c.name;
    }
    FindRequest byBlock;
    // A code block is called with each row and finds the first row it accepts, here the one with
    // insertion number 4. An empty row list gives 0.
    byBlock.value = CodeBlock([](const Args& row) { return Value(row[0].AsArray()[1] == Value(4)); });
    EXPECT_EQ(FindRow(rows, byBlock), 4);
    EXPECT_EQ(FindRow({}, byBlock), 0);
}

}  // namespace
}  // namespace brinsolate
