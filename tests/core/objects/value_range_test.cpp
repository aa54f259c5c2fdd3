/*
 * Checks _RANGE. Number and date bounds come out with their kind unchanged, in any order and even
 * mixed. Any other kind shows a message naming Min or Max and ends the program.
 */
#include "core/objects/value_range.h"

#include <gtest/gtest.h>

#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

TEST(ValueRange, HoldsNumbersAndDatesUnchanged) {
    const struct {
        Value min, max;
    } cases[] = {
        {Value(0), Value(65000)},
        {Value(Date::FromYMD(2024, 1, 1)), Value(Date::FromYMD(2024, 12, 31))},
        {Value(10), Value(1)},  // no ordering check
        {Value(0.25), Value(Date())},
    };
    for (const auto& c : cases) {
        _RANGE range(c.min, c.max);
        EXPECT_EQ(range.MIN(), c.min);
        EXPECT_EQ(range.MIN().Kind(), c.min.Kind());
        EXPECT_EQ(range.MAX(), c.max);
        EXPECT_EQ(range.MAX().Kind(), c.max.Kind());
    }
}

TEST(ValueRange, AcceptsAFloatAsNewBound) {
    _RANGE range(Value(0), Value(1));
    // A float replaces an integer bound, and the setter answers the new value.
    EXPECT_EQ(range.MAX(Value(1.5)), Value(1.5));
    EXPECT_EQ(range.MAX(), Value(1.5));
}

TEST(ValueRange, EndsTheProgramOnABoundThatIsNoDateOrNumber) {
    const struct {
        Value bound;
        bool asMax;
        const char* message;
    } cases[] = {
        {Value("12"), true, "Value _Range:Max must be DATE/NUMERIC !"},
        {Value(true), true, "Value _Range:Max must be DATE/NUMERIC !"},
        {Value(), false, "Value _Range:Min must be DATE/NUMERIC !"},
        {Value("0"), false, "Value _Range:Min must be DATE/NUMERIC !"},
    };
    for (const auto& c : cases) {
        // A fresh RecordingServices per case means exactly one message box and one exit code are
        // counted.
        RecordingServices seam;
        _RANGE range(Value(0), Value(1));
        EXPECT_THROW(c.asMax ? range.MAX(c.bound) : range.MIN(c.bound), ProgramEnded);
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        EXPECT_EQ(seam.messageBoxes[0].text, c.message);
        EXPECT_EQ(seam.exitCodes.size(), 1u);
    }
}

TEST(ValueRange, ConstructionWithABadMinimumEndsBeforeTheMaximum) {
    RecordingServices seam;
    // Both bounds are NIL, yet only the Min message appears, because the minimum is checked first
    // and the program ends there.
    EXPECT_THROW(_RANGE(Value(), Value()), ProgramEnded);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Value _Range:Min must be DATE/NUMERIC !");
}

}  // namespace
}  // namespace brinsolate
