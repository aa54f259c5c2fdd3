// The calculator's key sequences and what its display and history show.
#include "utility/calculator/calculator_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brinsolate {
namespace {

// A key sequence as the operator types it: digits and "." go to KEYTYPE,
// as do "BS", "CE" and "C"; operators and "=" to CALCULATE.
CalculatorState Press(const std::vector<std::string>& keys) {
    CalculatorState calculator;
    for (const std::string& key : keys) {
        if (key == "+" || key == "-" || key == "*" || key == "/" || key == "=") calculator.Calculate(key);
        else calculator.KeyType(key);
    }
    return calculator;
}

// The display without the blanks that right-align it.
std::string Shown(const CalculatorState& calculator) {
    const std::string& display = calculator.Display();
    const std::size_t first = display.find_first_not_of(' ');
    return first == std::string::npos ? display : display.substr(first);
}

TEST(CalculatorState, KeySequences) {
    const struct {
        std::vector<std::string> keys;
        const char* display;
        const char* history;
        double accumulator;
    } cases[] = {
        {{}, "0 ", "", 0},
        {{"5", "+", "3", "*", "2", "="}, "16 ", "5 + 3 * 2", 16},
        {{"5", "+", "3", "*"}, "8 ", "5 + 3", 8},  // each intermediate result on the next operator
        {{"1", ".", "5", "+", "2", "="}, "3,5 ", "1.5 + 2", 3.5},
        {{"8", "/", "0", "="}, CalculatorState::kDivideError, "", 0},
        {{"8", "/", ".", "="}, CalculatorState::kDivideError, "", 0},
        {{"5", "+", "-", "2", "="}, "3 ", "5 - 2", 3},  // the second operator replaces the first
        {{"9", "CE"}, "0 ", "", 0},
        {{"5", "+", "9", "CE", "2", "="}, "7 ", "5 + 2", 7},  // CE keeps the operator and the accumulator
        {{"5", "+", "3", "C"}, "0 ", "", 0},
        {{"1", "2", "BS"}, "1 ", "", 0},
        {{"BS"}, "0 ", "", 0},
        {{"1", ".", ".", "5"}, "1,5 ", "", 0},  // a second "." is ignored
        {{"1", "."}, "1, ", "", 0},
        {{"1", "2", "3", "4", "5", "6", "7"}, "1.234.567 ", "", 0},
        {{"1", ".", "2", "5", "0"}, "1,250 ", "", 0},  // the decimals typed so far
        {{"=", "="}, "0 ", "", 0},                    // nothing pending, nothing typed
        {{"5", "+", "2", "=", "="}, "7 ", "5 + 2", 7},  // "=" again repeats nothing
        {{"5", "+", "2", "=", "*", "3", "="}, "21 ", "5 + 2 * 3", 21},  // continues from the result
        {{"5", "+", "2", "=", "4", "+", "1", "="}, "5 ", "4 + 1", 5},   // typed digits start anew
        {{"2", "+", "0", ".", "5", "="}, "2,5 ", "2 + 0,5", 2.5},       // later operands in national form
        {{"1", "-", "1", ".", "5", "="}, "-0,5 ", "1 - 1,5", -0.5},      // the sign of a value above -1
        {{"1", "/", "4", "="}, "0,25 ", "1 / 4", 0.25},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const auto& key : c.keys) name += key + " ";
        const CalculatorState calculator = Press(c.keys);
        EXPECT_EQ(Shown(calculator), c.display) << name;
        EXPECT_EQ(calculator.History(), c.history) << name;
        EXPECT_DOUBLE_EQ(calculator.Accumulator().AsFloat(), c.accumulator) << name;
        EXPECT_EQ(calculator.Display().back(), c.display == std::string(CalculatorState::kDivideError) ? '#' : ' ');
    }
}

TEST(CalculatorState, TheDisplayIsRightAlignedInThePicture) {
    EXPECT_EQ(Press({"5"}).Display(), std::string(22, ' ') + "5 ");
    EXPECT_EQ(Press({"1", "+", "2", "="}).Display(), std::string(22, ' ') + "3 ");
}

TEST(CalculatorState, NumbersBeyondThePictureShowItsOverflowForm) {
    const std::vector<std::string> nineteenDigits(19, "9");
    const std::vector<std::string> manyDigits(400, "9");
    for (const auto& keys : {nineteenDigits, manyDigits}) {
        const CalculatorState typed = Press(keys);
        EXPECT_NE(typed.Display().find('*'), std::string::npos) << keys.size();
        EXPECT_EQ(typed.Display().find_first_of("0123456789"), std::string::npos) << keys.size();
    }
    std::vector<std::string> product(18, "9");
    product.insert(product.end(), {"*", "9", "9", "="});
    std::vector<std::string> beyondFloats(manyDigits);
    beyondFloats.insert(beyondFloats.end(), {"+", "1", "="});
    for (const auto& keys : {product, beyondFloats}) {
        const CalculatorState computed = Press(keys);
        EXPECT_NE(computed.Display().find('*'), std::string::npos) << keys.size();
        EXPECT_EQ(computed.Display().find_first_of("123456789"), std::string::npos) << keys.size();
    }
}

}  // namespace
}  // namespace brinsolate
