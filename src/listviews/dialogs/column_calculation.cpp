/*
 * Implements the calculations: Add turns each cell into a number with CalculationNumber and folds
 * it into one running figure chosen by kind, Result turns that figure into a Value, and
 * CalculationBoxText builds the box line for it.
 */
#include "listviews/dialogs/column_calculation.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/number_helpers.h"

namespace brinsolate {
namespace {

// A sum of decimal values kept at the decimals it stands for, so that
// 0.1 + 0.2 shows 0,3 and not the binary sum's tail.
double RoundedToDecimals(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(number * scale) / scale;
}

}  // namespace

Value CalculationNumber(const Value& cell) {
    if (cell.IsNumeric()) return cell;
    if (cell.IsString()) return VOVAL(cell.AsString());
    return Value(0);
}

void ColumnCalculation::Add(const Value& cell) {
    // Read before rows_ grows; maximum and minimum start from the first value, so -5 then -2 gives
    // a maximum of -2 rather than the starting 0.
    const bool first = rows_ == 0;
    ++rows_;
    switch (kind_) {
        case 1:
            if (!cell.Empty()) figure_ += 1;
            return;
        case 2: figure_ += 1; return;
        default: break;
    }
    const Value number = CalculationNumber(cell);
    const double x = number.AsFloat();
    decimals_ = std::max(decimals_, number.Decimals());
    switch (kind_) {
        case 3:
        case 4: figure_ = RoundedToDecimals(figure_ + x, decimals_); break;
        case 5: figure_ = first ? x : std::max(figure_, x); break;
        case 6: figure_ = first ? x : std::min(figure_, x); break;
        default: break;
    }
}

Value ColumnCalculation::Result() const {
    // The average divides the sum by every row added, empty ones included: 1.5 and 2.0 over two
    // rows give VODIVIDE(3.5, 2.0).
    if (kind_ == 1 || kind_ == 2) return Value(std::int64_t(figure_));
    if (kind_ == 4) return Value(VODIVIDE(figure_, double(rows_)));
    return Value::Float(figure_, decimals_);
}

std::string CalculationBoxText(const std::string& entryText, const Value& figure) {
    std::string text = entryText;
    std::erase(text, ':');
    return text + "Final : " + VOSETOUTPUT(figure);
}

}  // namespace brinsolate
