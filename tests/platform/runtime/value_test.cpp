/*
 * Tests Value, the runtime's tagged value, and Symbol. It covers emptiness, equality and ordering
 * across kinds, type letters, integer range and wrapping views, decimals carried by floats,
 * comparison within a small float delta, arrays as shared references with a deep Clone, and
 * identity comparison for objects and code blocks. Symbols are interned in upper case, so names
 * match whatever their case.
 */
#include <gtest/gtest.h>

#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace brinsolate {
namespace {

TEST(Value, EmptinessRule) {
    struct Case {
        Value value;
        bool empty;
        const char* what;
    };
    // Each kind's zero form is empty. Text is empty when it holds only spaces, tabs, CR and LF,
    // and an array with any element, even a NIL, is not.
    const Case cases[] = {
        {Value(), true, "NIL"},
        {Value(false), true, "FALSE"},
        {Value(true), false, "TRUE"},
        {Value(0), true, "0"},
        {Value(0.0), true, "0.0"},
        {Value(-0.0), true, "-0.0"},
        {Value(0.000001), false, "a small float"},
        {Value(""), true, "empty text"},
        {Value(" \t\r\n "), true, "blanks, tab, CR, LF"},
        {Value(" x "), false, "text"},
        {Value("\f"), false, "form feed is not blank"},
        {Value(Date()), true, "empty date"},
        {Value(Date::FromYMD(2024, 4, 4)), false, "date"},
        {Value(Symbol()), true, "null symbol"},
        {Value("A"_sym), false, "symbol"},
        {Value(Array()), true, "empty array"},
        {Value(Array{Value()}), false, "array with a NIL"},
        {Value(ObjectRef()), true, "no object"},
        {Value(std::make_shared<VOBJECT>()), false, "object"},
        {Value(CodeBlock([](const Args&) { return Value(); })), false, "code block"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Empty(), c.empty) << c.what;
}

TEST(Value, NilEmptyTextZeroFalseAndEmptyDateStayDistinct) {
    // Every pair is compared and only a value with itself is equal, so the empty forms of
    // different kinds never match.
    const Value values[] = {Value(), Value(""), Value(0), Value(false), Value(Date())};
    for (std::size_t i = 0; i < std::size(values); ++i)
        for (std::size_t j = 0; j < std::size(values); ++j)
            EXPECT_EQ(values[i] == values[j], i == j) << i << " vs " << j;
}

TEST(Value, TypeLetters) {
    struct Case {
        Value value;
        char letter;
    };
    const Case cases[] = {
        {Value(), 'U'},
        {Value(true), 'L'},
        {Value(7), 'N'},
        {Value(7.5), 'N'},
        {Value("x"), 'C'},
        {Value(Date()), 'D'},
        {Value("S"_sym), '#'},
        {Value(Array()), 'A'},
        {Value(ObjectRef()), 'O'},
        {Value(CodeBlock()), 'B'},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.TypeLetter(), c.letter);
}

TEST(Value, IntegersAboveTheLongRangeBecomeFloatsWithoutDecimals) {
    // 4143442847 is above 2147483647, the largest long, so it is held as a float with 0 decimals;
    // AsLong wraps it to 4143442847 − 4294967296 = −151524449.
    const Value big(4143442847u);
    EXPECT_TRUE(big.IsFloat());
    EXPECT_EQ(big.Decimals(), 0);
    EXPECT_EQ(big.AsDword(), 4143442847u);
    EXPECT_EQ(big.AsLong(), static_cast<int32_t>(4143442847u - 4294967296ll));
    EXPECT_TRUE(Value(2147483647).IsLong());
    EXPECT_TRUE(Value(int64_t{2147483648}).IsFloat());
    // -2147483648 still fits a long, while 2147483648 is one past the top.
    EXPECT_TRUE(Value(int64_t{-2147483648ll}).IsLong());
}

TEST(Value, IntegerViewsWrapLikeCasts) {
    struct Case {
        Value value;
        int32_t asLong;
        uint32_t asDword;
        uint16_t asWord;
        uint8_t asByte;
    };
    // Floats truncate toward zero and then wrap as casts do. −12 as a DWORD is 4294967296 − 12 =
    // 4294967284, its low 16 bits are 65524 and its low byte is 244; 65537 keeps 1 in a WORD and
    // in a BYTE.
    const Case cases[] = {
        {Value(-1), -1, 4294967295u, 65535, 255},
        {Value(65537), 65537, 65537, 1, 1},
        {Value(12.75), 12, 12, 12, 12},
        {Value(-12.75), -12, 4294967284u, 65524, 244},
        {Value("12"), 0, 0, 0, 0},  // a text is not a number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.AsLong(), c.asLong);
        EXPECT_EQ(c.value.AsDword(), c.asDword);
        EXPECT_EQ(c.value.AsWord(), c.asWord);
        EXPECT_EQ(c.value.AsByte(), c.asByte);
    }
}

TEST(Value, FloatsCarryTheirOwnDecimals) {
    EXPECT_EQ(Value::Float(12.5, 2).Decimals(), 2);
    // Without an explicit count, decimals come from the digits the number needs: 12.5 gives 1, and
    // 3.0 gives 0.
    EXPECT_EQ(Value(12.5).Decimals(), 1);
    EXPECT_EQ(Value(3.0).Decimals(), 0);
    EXPECT_EQ(Value(0.1 + 0.2).Decimals(), 8);  // capped at the comparison delta's precision
    EXPECT_EQ(Value(7).Decimals(), 0);
}

TEST(Value, NumbersCompareWithTheFloatDelta) {
    EXPECT_EQ(Value(0.1 + 0.2), Value(0.3));
    // 2 and 2.000000001 differ by 1e-9, which is inside the delta; 2.00000002 differs by 2e-8,
    // which is outside it.
    EXPECT_EQ(Value(2), Value(2.000000001));
    EXPECT_NE(Value(2), Value(2.00000002));
    EXPECT_TRUE(Value(1) < Value(1.5));
    // Ordering uses the same delta, so a difference inside it is neither less nor greater.
    EXPECT_FALSE(Value(2.000000001) < Value(2));
    EXPECT_TRUE(Value(2.00000002) > Value(2));
}

TEST(Value, OrderingWithinAKindOnly) {
    EXPECT_TRUE(Value("ABC") < Value("ABD"));
    EXPECT_TRUE(Value("Z") < Value("\xE9"));  // bytes compare unsigned (code page 1252)
    EXPECT_TRUE(Value(Date()) < Value(Date::FromYMD(1, 1, 1)));
    EXPECT_TRUE(Value(false) < Value(true));
    // Values of different kinds are unordered, and so are two arrays, rather than being less or
    // greater.
    EXPECT_EQ(Value("1") <=> Value(1), std::partial_ordering::unordered);
    EXPECT_EQ(Value(Array()) <=> Value(Array()), std::partial_ordering::unordered);
}

TEST(Value, ArraysAreSharedReferences) {
    Value items = Array{Value(1), Value("two")};
    Value alias = items;
    // Copying a Value that holds an array copies the reference, so the Add through alias shows in
    // items.
    alias.AsArray().Add(Value(3));
    EXPECT_EQ(items.AsArray().Size(), 3u);
    EXPECT_EQ(items, alias);
    EXPECT_NE(Value(Array{Value(1)}), Value(Array{Value(1)}));  // equal contents, different arrays
}

TEST(Value, CloneCopiesNestedArraysDeeply) {
    Array inner{Value("x")};
    Array outer{Value(inner), Value(inner), Value(5)};
    // outer now contains itself, so Clone must reuse the copy of an array it has already copied in
    // order to finish.
    outer.Add(Value(outer));  // a cycle

    Array copy = outer.Clone();
    // copy[0] and copy[1] came from one inner array, and the clone keeps them sharing a single
    // copy.
    copy[0].AsArray()[0] = Value("changed");

    EXPECT_EQ(inner[0], Value("x"));                    // the original is untouched
    EXPECT_EQ(copy[1].AsArray()[0], Value("changed"));  // the copy keeps its inner array shared
    EXPECT_NE(copy[0], outer[0]);
    EXPECT_EQ(copy[3], Value(copy));  // the cycle points at the copy
    outer.Resize(0);                  // break the cycles so the arrays are freed
    copy.Resize(0);
}

TEST(Value, ObjectsAndCodeBlocksCompareByIdentity) {
    auto object = std::make_shared<VOBJECT>();
    EXPECT_EQ(Value(object), Value(ObjectRef(object)));
    EXPECT_NE(Value(object), Value(std::make_shared<VOBJECT>()));

    CodeBlock twice([](const Args& args) { return Value(args.at(0).AsLong() * 2); });
    // Equality is by the block itself. Eval passes its arguments as Args, and a default-made block
    // answers NIL.
    EXPECT_EQ(Value(twice), Value(twice));
    EXPECT_EQ(twice.Eval({Value(21)}), Value(42));
    EXPECT_TRUE(CodeBlock().Eval().IsNil());
}

TEST(Symbol, InternedUpperCase) {
    // Symbols fold to upper case when made, so differently cased names are one symbol, and an
    // empty name gives the null symbol.
    EXPECT_EQ(Symbol("buttonOk"), "BUTTONOK"_sym);
    EXPECT_EQ(Symbol("buttonOk").Name(), "BUTTONOK");
    EXPECT_NE("A"_sym, "B"_sym);
    EXPECT_TRUE(Symbol("").IsNull());
    EXPECT_EQ(Symbol().Name(), "");
}

}  // namespace
}  // namespace brinsolate
