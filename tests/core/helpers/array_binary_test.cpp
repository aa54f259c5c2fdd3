/*
 * Runs the array, byte-text and casting helpers on small inputs and compares each result with an
 * expected text or number. Array results are turned into brace text by Shape so a whole nested
 * array is compared in one string. Failing calls that raise system errors are checked through a
 * RecordedSystemErrors object, which collects the messages only while it exists.
 */
#include <gtest/gtest.h>

#include "core/helpers/array_helpers.h"
#include "core/helpers/binary_helpers.h"
#include "core/helpers/casting_helpers.h"
#include "recorded_system_errors.h"

namespace brinsolate {
namespace {

// The array's elements as text, nested arrays in braces: {1,{8,9},2}.
std::string Shape(const Array& array) {
    // Recurses into nested arrays; any other element is read with AsLong, so the arrays compared
    // here hold only whole numbers and arrays.
    std::string text = "{";
    for (std::size_t i = 0; i < array.Size(); ++i) {
        if (i > 0) text += ",";
        text += array[i].IsArray() ? Shape(array[i].AsArray()) : std::to_string(array[i].AsLong());
    }
    return text + "}";
}

// Positions count from 1 and insert before that element: 2 in {1,2,3} gives {1,9,2,3}, 1 puts the
// value first, and both 0 and Size()+1 append; with spread set, an array's elements go in one by
// one instead of as one nested element.
TEST(ArrayHelpers, InsertWithAndWithoutSpreading) {
    const struct {
        int position;
        Value value;
        bool spread;
        const char* shape;
    } cases[] = {
        {2, Value(9), false, "{1,9,2,3}"},
        {0, Value(9), false, "{1,2,3,9}"},
        {4, Value(9), false, "{1,2,3,9}"},
        {1, Value(9), false, "{9,1,2,3}"},
        {2, Value(Array{Value(8), Value(9)}), true, "{1,8,9,2,3}"},
        {2, Value(Array{Value(8), Value(9)}), false, "{1,{8,9},2,3}"},
        {0, Value(Array{Value(8), Value(9)}), true, "{1,2,3,8,9}"},
    };
    for (const auto& c : cases) {
        // A new array for each case keeps one insert from changing the next case's start.
        Array numbers{Value(1), Value(2), Value(3)};
        EXPECT_TRUE(AINSERT(numbers, c.position, c.value, c.spread));
        EXPECT_EQ(Shape(numbers), c.shape) << "at " << c.position;
    }
    Array empty;
    EXPECT_TRUE(AINSERT(empty, 0, Value(5)));
    EXPECT_EQ(Shape(empty), "{5}");
}

// For a two-element array only positions 0 to 3 are accepted, so 4 and -1 both return false and
// leave the array as it was.
TEST(ArrayHelpers, InsertOutsideTheArrayChangesNothing) {
    Array numbers{Value(1), Value(2)};
    EXPECT_FALSE(AINSERT(numbers, 4, Value(9)));
    EXPECT_FALSE(AINSERT(numbers, -1, Value(9)));
    EXPECT_EQ(Shape(numbers), "{1,2}");
}

TEST(ArrayHelpers, SpreadingAnArrayIntoItself) {
    Array numbers{Value(1), Value(2)};
    // The elements spread in are those of the copy taken before the insert, {1,2}, so the array
    // does not grow while it is read: {1,2} becomes {1,1,2,2}.
    EXPECT_TRUE(AINSERT(numbers, 2, Value(numbers), true));
    EXPECT_EQ(Shape(numbers), "{1,1,2,2}");
}

TEST(ArrayHelpers, DeleteShrinksOrRaisesTheBoundError) {
    Array numbers{Value(1), Value(2), Value(3)};
    EXPECT_TRUE(ADELETE(numbers, 3));
    EXPECT_EQ(Shape(numbers), "{1,2}");
    EXPECT_TRUE(ADELETE(numbers, 1));
    EXPECT_EQ(Shape(numbers), "{2}");

    // Created before the failing calls so their messages are collected; position 2 in a
    // one-element array and position 0 each raise one message.
    testing::RecordedSystemErrors errors;
    EXPECT_FALSE(ADELETE(numbers, 2));
    EXPECT_FALSE(ADELETE(numbers, 0));
    EXPECT_EQ(Shape(numbers), "{2}");
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(errors.messages[0], "ADelete: Bound Error, trying to delete exceed element of ARRAY (Element: 2)");
}

TEST(ArrayHelpers, AssignIfNullKeepsTheSameArray) {
    Array numbers{Value(1)};
    EXPECT_TRUE(AASSIGNIFNULL(Value(numbers)) == numbers);
    const Array fresh = AASSIGNIFNULL(Value());
    EXPECT_TRUE(fresh.IsEmpty());
}

TEST(BinaryHelpers, LittleEndianByteTexts) {
    // Byte texts are little-endian, the first byte the lowest: "\x00\x01" is 0 + 1 × 256 = 256.
    // Texts with a null byte are built with an explicit length, since a plain literal would end at
    // the first null.
    EXPECT_EQ(VOBYTE2VALUE(std::string("\x01\x00\x00\x00", 4)), 1u);
    EXPECT_EQ(VOBYTE2VALUE(std::string("\x00\x01", 2)), 256u);
    EXPECT_EQ(VOBYTE2VALUE(""), 0u);
    EXPECT_EQ(VOBYTE2VALUE("\xFF\xFF\xFF\xFF"), 4294967295u);
    // 258 is 2 + 1 × 256, so its two bytes are 2 then 1; a width of 0 gives an empty text.
    EXPECT_EQ(VOVALUE2BYTE(258, 2), std::string("\x02\x01", 2));
    EXPECT_EQ(VOVALUE2BYTE(0, 4), std::string(4, '\0'));
    EXPECT_EQ(VOVALUE2BYTE(1, 0), "");
    // Writing then reading four bytes gives back every tried value up to the largest 32-bit one.
    for (uint32_t value : {0u, 255u, 65536u, 123456789u, 4294967295u}) {
        EXPECT_EQ(VOBYTE2VALUE(VOVALUE2BYTE(value, 4)), value);
    }
}

TEST(CastingHelpers, ColourPartsAreCutToEightBits) {
    // The first part goes in the lowest byte and the third in the third byte: 255 as the third
    // part is 255 × 65536 = 16711680; 256 as the first part is cut to 0, so only green 1 × 256
    // remains.
    EXPECT_EQ(TCRGB(255, 0, 0), 255u);
    EXPECT_EQ(TCRGB(0, 0, 255), 16711680u);
    EXPECT_EQ(TCRGB(256, 1, 0), 256u);
    EXPECT_EQ(SLENINT("abc"), 3);
}

}  // namespace
}  // namespace brinsolate
