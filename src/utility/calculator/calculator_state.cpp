#include "utility/calculator/calculator_state.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/number_helpers.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr const char* kPicture = "999,999,999,999,999,999";
// A quotient keeps the decimals it needs, up to the runtime's float delta.
constexpr int kMostDecimals = 8;

enum Operator : int16_t { kNone = 0, kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4 };

std::string DecimalSeparator() { return std::string(1, National().decimalSeparator); }

// The fewest decimals (up to kMostDecimals) that show the number exactly.
int DecimalsNeeded(double number) {
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        const double scaled = number * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::fabs(scaled))) return decimals;
    }
    return kMostDecimals;
}

Value Apply(int16_t op, const Value& left, const Value& right) {
    const double a = left.AsFloat(), b = right.AsFloat();
    switch (op) {
        case kAdd: return Value::Float(a + b, std::max(left.Decimals(), right.Decimals()));
        case kSubtract: return Value::Float(a - b, std::max(left.Decimals(), right.Decimals()));
        case kMultiply: return Value::Float(a * b, std::min(left.Decimals() + right.Decimals(), kMostDecimals));
        default: return Value::Float(a / b, DecimalsNeeded(a / b));
    }
}

const char* OperatorText(int16_t op) {
    switch (op) {
        case kAdd: return " + ";
        case kSubtract: return " - ";
        case kMultiply: return " * ";
        default: return " / ";
    }
}

}  // namespace

CalculatorState::CalculatorState() { KeyType("C"); }

void CalculatorState::KeyType(const std::string& key) {
    if (key == "BS") {
        if (!entry_.empty()) entry_.pop_back();
    } else if (key == "CE") {
        entry_.clear();
    } else if (key == "C") {
        entry_.clear();
        accumulator_ = Value::Float(0, 0);
        pending_ = kNone;
        history_.clear();
    } else if (key == ".") {
        if (entry_.find('.') == std::string::npos) {
            entry_ += '.';
            display_ = FormatPicture(EntryValue(), kPicture) + DecimalSeparator() + " ";
        }
        return;
    } else {
        entry_ += key;
    }
    display_ = EntryForm();
}

void CalculatorState::Calculate(const std::string& op) {
    const bool wasPending = pending_ != kNone;
    if (!wasPending) {
        if (!entry_.empty()) {
            accumulator_ = EntryValue();
            HistoryAdd(" = ", entry_);
        }
    } else if (!entry_.empty()) {
        const Value operand = EntryValue();
        if (pending_ == kDivide && operand.AsFloat() == 0) {
            KeyType("C");
            display_ = kDivideError;
            return;
        }
        accumulator_ = Apply(pending_, accumulator_, operand);
        HistoryAdd(OperatorText(pending_), NumberText(operand));
    }
    entry_.clear();
    if (wasPending) display_ = AccumulatorForm();
    if (op == "=") pending_ = kNone;
    else if (op == "+") pending_ = kAdd;
    else if (op == "-") pending_ = kSubtract;
    else if (op == "*") pending_ = kMultiply;
    else if (op == "/") pending_ = kDivide;
}

void CalculatorState::HistoryAdd(const std::string& operatorText, const std::string& operand) {
    if (operatorText == " = ") history_.clear();
    history_ += (history_.empty() ? std::string() : operatorText) + operand;
}

// The entry uses "." whatever the national separator. An entry beyond any
// float (it has no length limit) is infinite, never the 0 that reading it
// gives, so that it shows the overflow form.
Value CalculatorState::EntryValue() const {
    const Value value = TextToNumber(entry_, '.');
    if (value.AsFloat() == 0 && entry_.find_first_of("123456789") != std::string::npos)
        return Value::Float(HUGE_VAL, 0);
    return value;
}

// Exactly the decimals typed so far.
std::string CalculatorState::EntryForm() const {
    const std::size_t dot = entry_.find('.');
    std::string picture = kPicture;
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    if (dot != std::string::npos) picture += "." + std::string(entry_.size() - dot - 1, '9');
#pragma GCC diagnostic pop
    return FormatPicture(EntryValue(), picture) + " ";
}

// The whole part in the picture, then the decimals of the accumulator's
// own text. A value between -1 and 0 keeps its sign, which its whole part
// (0) cannot carry.
std::string CalculatorState::AccumulatorForm() const {
    if (!std::isfinite(accumulator_.AsFloat())) return FormatPicture(accumulator_, kPicture) + " ";
    std::string shown = FormatPicture(VOINTEGER(accumulator_), kPicture);
    if (accumulator_.AsFloat() < 0 && VOINTEGER(accumulator_).AsFloat() == 0 && shown.size() > 1 &&
        shown[shown.size() - 2] == ' ')
        shown[shown.size() - 2] = '-';
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    if (NumberText(accumulator_).find(National().decimalSeparator) != std::string::npos)
        shown += DecimalSeparator() + VORETDEC(accumulator_);
#pragma GCC diagnostic pop
    return shown + " ";
}

}  // namespace brinsolate
