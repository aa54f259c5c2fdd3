// The six list calculations the calculation and subtotal dialogs share:
// one figure over one column's values, fed a value at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// The calculation box's entries, in box order; the value is the kind.
struct ColumnCalculationEntry {
    const char* text;
    int kind;
};
inline constexpr std::array<ColumnCalculationEntry, 6> kColumnCalculations{{
    {"Count :", 1},
    {"Count All :", 2},
    {"Summarize :", 3},
    {"Average :", 4},
    {"Maximum :", 5},
    {"Minimum :", 6},
}};
inline constexpr int kColumnCalculationStart = 3;

// The number a cell counts as: a number itself, a text read as a formatted
// number (VOVAL: a text that is no number gives 0), anything else 0: a sum,
// maximum or minimum over dates or logic values counts them as 0.
Value CalculationNumber(const Value& cell);

class ColumnCalculation {
public:
    // kind 1 count of filled values, 2 count of rows, 3 sum, 4 average,
    // 5 maximum, 6 minimum; any other kind stays 0.
    explicit ColumnCalculation(int kind) : kind_(kind) {}

    void Add(const Value& cell);
    // The figure: a whole number for the counts, otherwise a number with the
    // most decimals any value had (the average: the decimals its division
    // shows); 0 before the first value.
    Value Result() const;
    // The values added, empty ones included.
    std::uint32_t Rows() const { return rows_; }

private:
    int kind_;
    std::uint32_t rows_ = 0;  // 32 bits: a list may hold more than 65,535 rows
    double figure_ = 0;
    int decimals_ = 0;
};

// The information box's text: the entry's text without its ":" (the blank
// before it stays), "Final : " and the figure with its thousands groups.
std::string CalculationBoxText(const std::string& entryText, const Value& figure);

}  // namespace brinsolate
