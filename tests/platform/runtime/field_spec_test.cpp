// A field spec reads texts as values of its type.
#include <gtest/gtest.h>

#include "platform/runtime/field_spec.h"

namespace brinsolate::test {
namespace {

// N reads a comma as the decimal separator and a point as the thousands separator, and D reads
// day/month/year. For L, the text is accepted trimmed and in any case, empty reads as false, and
// the type "logic" reads as logical too. C keeps the text with its spaces.
TEST(FieldSpec, ReadsTextsAsItsType) {
    struct Case {
        const char* type;
        const char* text;
        Value value;
    };
    const Case cases[] = {
        {"N", "1.234,5", Value(1234.5)},    {"D", "29/02/2024", Value(Date::FromYMD(2024, 2, 29))},
        {"L", " .t. ", Value(true)},        {"L", "Yes", Value(true)},
        {"L", "F", Value(false)},           {"L", "", Value(false)},
        {"C", " as is ", Value(" as is ")}, {"logic", "T", Value(true)},
    };
    for (const auto& c : cases) EXPECT_EQ(FIELDSPEC("X"_sym, c.type).VAL(c.text), c.value) << c.type << " " << c.text;
}

TEST(FieldSpec, TypeLengthAndDecimalsCanBeSet) {
    // Lower-case types are given back in upper case, and the picture stays as it was when type,
    // length and decimals change.
    FIELDSPEC spec("PAID"_sym, "n", 9, 2, "999,999.99");
    EXPECT_EQ(spec.VALTYPE(), "N");
    spec.SETTYPE("l");
    spec.SETLENGTH(1);
    spec.SETDECIMALS(0);
    EXPECT_EQ(spec.VALTYPE(), "L");
    EXPECT_EQ(spec.LENGTH(), 1);
    EXPECT_EQ(spec.DECIMALS(), 0);
    EXPECT_EQ(spec.PICTURE(), "999,999.99");
}

}  // namespace
}  // namespace brinsolate::test
