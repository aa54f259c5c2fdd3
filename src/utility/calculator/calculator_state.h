// The pocket calculator's arithmetic and the two texts it shows: an
// accumulator, the number being typed (the entry) and the operator
// pending, evaluated strictly from left to right as the keys come (no
// precedence). The display is right-aligned in the picture
// "999,999,999,999,999,999" with the national separators and one trailing
// blank; a number beyond the picture shows its overflow form. The history
// shows the chain of operands.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

class CalculatorState {
public:
    static constexpr const char* kDivideError = "### DIVIDE ERROR ###";

    // Starts as after the C key: accumulator 0, nothing typed, "0 " shown.
    CalculatorState();

    // A digit "0" to "9" or "." (typed into the entry), "BS" (its last
    // character off), "CE" (the entry cleared) or "C" (everything cleared).
    void KeyType(const std::string& key);
    // "+", "-", "*", "/" or "=": evaluates the operator pending with the
    // entry, then makes this one pending ("=" none). Division by zero
    // clears everything and shows kDivideError.
    void Calculate(const std::string& op);
    // " = " restarts the history; otherwise the operator text goes between
    // the history and the operand.
    void HistoryAdd(const std::string& operatorText, const std::string& operand);

    const Value& Accumulator() const { return accumulator_; }
    bool EntryPending() const { return !entry_.empty(); }
    const std::string& Display() const { return display_; }
    // TRUE while the display shows kDivideError: there is no result to give.
    bool ShowsDivideError() const { return display_ == kDivideError; }
    const std::string& History() const { return history_; }

private:
    Value EntryValue() const;
    std::string EntryForm() const;
    std::string AccumulatorForm() const;

    Value accumulator_;
    std::string entry_;
    int16_t pending_ = 0;  // 0 none, 1 add, 2 subtract, 3 multiply, 4 divide
    std::string display_;
    std::string history_;
};

}  // namespace brinsolate
