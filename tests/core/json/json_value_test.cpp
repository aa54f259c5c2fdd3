/*
 * Tests for JSONVALUE, JSONOBJECT and JSONARRAY: how a value stored from a runtime Value reads
 * back as text, logic, number, date, time or container, how an object finds keys and positions,
 * and how an array keeps its 1-based positions. Make and ArrayOf build shared values for the value
 * tests. The object tests share a fixture that gives each test a fresh, empty JSONOBJECT.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"

namespace brinsolate {
namespace {

// Starts from a default JSONVALUE, which is null, and lets the callback store into it; a callback
// that stores nothing leaves it null, as in the fourth TextForm case.
JsonValueRef Make(const std::function<void(JSONVALUE&)>& assign) {
    auto value = std::make_shared<JSONVALUE>();
    assign(*value);
    return value;
}

// Adds the integers 0 to count-1 and wraps the array in a value. The lambda runs inside Make
// before ArrayOf returns, so capturing array by reference is enough.
JsonValueRef ArrayOf(int count) {
    auto array = std::make_shared<JSONARRAY>();
    for (int i = 0; i < count; ++i) array->ADD(i);
    return Make([&](JSONVALUE& v) { v.VALASARRAY(array); });
}

TEST(JsonValue, TextFormGivesTheEmptyTextForEmptyValues) {
    // Zero, 0.0, false, null and a text of only spaces all read as the empty text. A float keeps
    // the decimals it was given (12.5 with 2 reads "12.50"), and containers read as a summary with
    // their size, never as their contents.
    const std::pair<JsonValueRef, std::string> cases[] = {
        {Make([](JSONVALUE& v) { v.VALASLONGINT(0); }), ""},
        {Make([](JSONVALUE& v) { v.VALASFLOAT(0.0); }), ""},
        {Make([](JSONVALUE& v) { v.VALASLOGIC(false); }), ""},
        {Make([](JSONVALUE&) {}), ""},
        {Make([](JSONVALUE& v) { v.VALASSTRING("   "); }), ""},
        {Make([](JSONVALUE& v) { v.VALASLOGIC(true); }), "true"},
        {Make([](JSONVALUE& v) { v.VALASLONGINT(5); }), "5"},
        {Make([](JSONVALUE& v) { v.VALASLONGINT(-5); }), "-5"},
        {Make([](JSONVALUE& v) { v.VALASFLOAT(12.5, 2); }), "12.50"},
        {Make([](JSONVALUE& v) { v.VALASDWORD(3000000000u); }), "3000000000"},
        {ArrayOf(3), "<JSONArray; Size = 3>"},
        {Make([](JSONVALUE& v) { v.VALASOBJECT(std::make_shared<JSONOBJECT>())->ADD("a", 1); }),
         "<JSONObject; Size = 1>"},
    };
    // The expected text goes into the failure message so a failing case can be told apart.
    for (const auto& [value, text] : cases) EXPECT_EQ(value->VALASSTRING(), text) << text;
}

// Only the text "1", the numbers 1 and 1.0, and true give true; "true", "01", 2 and -1 give false.
TEST(JsonValue, LogicIsTrueOnlyForOne) {
    const std::pair<Value, bool> cases[] = {
        {Value("1"), true},    {Value(1), true},       {Value::Float(1.0, 1), true},
        {Value(true), true},   {Value("true"), false}, {Value("yes"), false},
        {Value("01"), false},  {Value(2), false},      {Value(-1), false},
        {Value(false), false}, {Value(), false},
    };
    for (const auto& [stored, logic] : cases)
        EXPECT_EQ(JSONVALUE(stored).VALASLOGIC(), logic) << stored.TypeLetter() << " " << stored.AsString();
}

// Leading spaces are skipped and reading stops at the first character that does not fit, so "
// 12abc" gives 12 and "-7.9" as an integer drops the fraction to -7. A text with no number gives
// 0, and true also reads as integer 0 even though it reads as logic true.
TEST(JsonValue, NumbersAreReadFromTheLeadingNumberOfAText) {
    EXPECT_EQ(JSONVALUE(Value("12")).VALASLONGINT(), 12);
    EXPECT_EQ(JSONVALUE(Value(" 12abc")).VALASLONGINT(), 12);
    EXPECT_EQ(JSONVALUE(Value("abc")).VALASLONGINT(), 0);
    EXPECT_EQ(JSONVALUE(Value("-7.9")).VALASLONGINT(), -7);
    EXPECT_EQ(JSONVALUE(Value("1.5")).VALASFLOAT(), 1.5);
    EXPECT_EQ(JSONVALUE(Value("2.5e3")).VALASFLOAT(), 2500);
    EXPECT_EQ(JSONVALUE(Value("3000000000")).VALASDWORD(), 3000000000u);
    EXPECT_EQ(JSONVALUE(Value(true)).VALASLONGINT(), 0);
}

// 3000000000 is above 2147483647, the largest signed 32-bit value, so the usual Value inside is a
// float while the JSON type stays integer and the DWORD read gives the number back exactly.
TEST(JsonValue, DwordAboveTheSignedRangeKeepsTheIntegerType) {
    JSONVALUE value;
    value.VALASDWORD(3000000000u);
    EXPECT_EQ(value.JSONTYPE(), kJsonInteger);
    EXPECT_TRUE(value.VALASUSUAL().IsFloat());
    EXPECT_EQ(value.VALASDWORD(), 3000000000u);
}

// Only eight digits, YYYY-MM-DD, or that followed by a time are read. A date that does not exist
// (February 30), an unpadded month, other separators and the all-zero date give the empty Date.
TEST(JsonValue, ReadsDatesFromTheirThreeTextForms) {
    const std::pair<const char*, Date> cases[] = {
        {"20240404", Date::FromYMD(2024, 4, 4)},
        {"2024-04-04", Date::FromYMD(2024, 4, 4)},
        {"2024-04-04 10:11:12", Date::FromYMD(2024, 4, 4)},
        {"2024/4/4", Date()},
        {"4-4-2024", Date()},
        {"2024-02-30", Date()},
        {"2024-4-4", Date()},
        {"0000-00-00", Date()},
    };
    for (const auto& [text, date] : cases) EXPECT_EQ(JSONVALUE(Value(text)).VALASDATE(), date) << text;
}

// The year is padded to four digits (987 is written "0987"), and even the empty Date is stored as
// a string, "0000-00-00".
TEST(JsonValue, StoresDatesAsText) {
    JSONVALUE value;
    value.VALASDATE(Date::FromYMD(987, 6, 5));
    EXPECT_EQ(value.JSONTYPE(), kJsonString);
    EXPECT_EQ(value.VALASSTRING(), "0987-06-05");
    EXPECT_EQ(value.VALASDATE(), Date::FromYMD(987, 6, 5));
    value.VALASUSUAL(Value(Date()));
    EXPECT_EQ(value.JSONTYPE(), kJsonString);
    EXPECT_EQ(value.VALASSTRING(), "0000-00-00");
}

// Only a five-character text or a nineteen-character date and time give a time, the hour and
// minute after the date in the second case. An eight-character time, null and the empty text all
// give "00:00".
TEST(JsonValue, ReadsTimesFromFiveAndNineteenCharacterTexts) {
    const std::pair<Value, const char*> cases[] = {
        {Value("10:11"), "10:11"},    {Value("2024-04-04 10:11:12"), "10:11"},
        {Value("10:11:12"), "00:00"}, {Value(), "00:00"},
        {Value(""), "00:00"},
    };
    for (const auto& [stored, time] : cases) EXPECT_EQ(JSONVALUE(stored).VALASTIME(), time) << stored.AsString();
}

// Dates become strings. An ObjectRef keeps the object or array type, but one that points at a
// JSONVALUE, and a plain Array, both store as null.
TEST(JsonValue, StoresValuesOfAnyKindByTheirType) {
    auto object = std::make_shared<JSONOBJECT>();
    auto array = std::make_shared<JSONARRAY>();
    const std::pair<Value, std::uint32_t> cases[] = {
        {Value(true), kJsonLogic},
        {Value(7), kJsonInteger},
        {Value::Float(1.25, 2), kJsonFloat},
        {Value("x"), kJsonString},
        {Value(Date::FromYMD(2024, 1, 2)), kJsonString},
        {Value(ObjectRef(object)), kJsonObject},
        {Value(ObjectRef(array)), kJsonArray},
        {Value(ObjectRef(std::make_shared<JSONVALUE>())), kJsonNull},
        {Value(Array{Value(1)}), kJsonNull},
        {Value(), kJsonNull},
    };
    for (const auto& [stored, type] : cases) EXPECT_EQ(JSONVALUE(stored).JSONTYPE(), type) << stored.TypeLetter();

    // Reading the object back gives the very pointer that was stored.
    EXPECT_EQ(JSONVALUE(Value(ObjectRef(object))).VALASOBJECT(), object) << "held by reference";
    // A null value's usual form is the integer 0, not an empty object.
    const JSONVALUE null;
    EXPECT_TRUE(null.VALASUSUAL().IsLong());
    EXPECT_EQ(null.VALASUSUAL().AsLong(), 0);
}

// Null, numbers, texts, logic and floats all give nullptr for both container reads.
TEST(JsonValue, ObjectAndArrayReadsOfOtherTypesGiveNoObject) {
    for (const Value& stored : {Value(), Value(0), Value("rows"), Value(true), Value::Float(2.5, 1)}) {
        const JSONVALUE value(stored);
        EXPECT_EQ(value.VALASOBJECT(), nullptr);
        EXPECT_EQ(value.VALASARRAY(), nullptr);
    }
}

class JsonObjectTest : public ::testing::Test {
protected:
    JSONOBJECT object;
};

// Matching is exact and case-sensitive, with no trimming, and "user" is not matched by the longer
// "userid" even though that one was added first.
TEST_F(JsonObjectTest, FindsKeysExactly) {
    object.ADD("userid", "b");
    object.ADD("user", "a");
    EXPECT_EQ(object.GETSTRING("user"), "a");
    EXPECT_EQ(object.GETSTRING("userid"), "b");
    EXPECT_EQ(object.GETSTRING("User"), "");
    EXPECT_EQ(object.GETSTRING("user "), "");
}

// Every typed read of a missing key gives that type's empty value. GETTIME gives "" for a missing
// key but "00:00" for a key holding null. GETUSUAL gives an object-type Value with no object for a
// missing key and an integer for a null one.
TEST_F(JsonObjectTest, MissingKeysGiveTheEmptyValueOfEachType) {
    object.ADD("null", Value());
    EXPECT_EQ(object.GETSTRING("x"), "");
    EXPECT_EQ(object.GETLONGINT("x"), 0);
    EXPECT_EQ(object.GETDWORD("x"), 0u);
    EXPECT_EQ(object.GETFLOAT("x"), 0.0);
    EXPECT_FALSE(object.GETLOGIC("x"));
    EXPECT_EQ(object.GETDATE("x"), Date());
    EXPECT_EQ(object.GETTIME("x"), "");
    EXPECT_EQ(object.GETTIME("null"), "00:00");
    const Value missing = object.GETUSUAL("x");
    EXPECT_TRUE(missing.IsObject());
    EXPECT_EQ(missing.AsObject(), nullptr);
    EXPECT_TRUE(object.GETUSUAL("null").IsLong());
}

// Reads find the first of the duplicates. REMOVE takes out only that first one, so the second, 3,
// is found next, and the key order becomes other, k.
TEST_F(JsonObjectTest, DuplicateKeysAreFoundFirstAndRemovedOneAtATime) {
    object.ADD("k", 1);
    object.ADD("other", 2);
    object.ADD("k", 3);
    EXPECT_EQ(object.GETLONGINT("k"), 1);
    const auto all = object.ALLVALUESFORKEY("k");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->VALASLONGINT(), 1);
    EXPECT_EQ(all[1]->VALASLONGINT(), 3);
    EXPECT_TRUE(object.REMOVE("k"));
    EXPECT_EQ(object.SIZE(), 2);
    EXPECT_EQ(object.GETLONGINT("k"), 3);
    EXPECT_EQ(object.ALLKEYS(), (std::vector<std::string>{"other", "k"}));
    EXPECT_FALSE(object.REMOVE("none"));
    EXPECT_TRUE(object.ALLVALUESFORKEY("none").empty());
}

// Positions count from 1 in order of adding; 0, -1 and anything past the size give nullptr.
TEST_F(JsonObjectTest, FindsValuesByPosition) {
    object.ADD("a", 1);
    object.ADD("b", 2);
    EXPECT_EQ(object.GETJSONVALUE(2)->VALASLONGINT(), 2);
    EXPECT_EQ(object.GETLONGINT(1), 1);
    EXPECT_EQ(object.GETJSONVALUE(0), nullptr);
    EXPECT_EQ(object.GETJSONVALUE(3), nullptr);
    EXPECT_EQ(object.GETJSONVALUE(-1), nullptr);
}

// Keys and values are paired by index, and a key past the end of the values gets a null value.
TEST_F(JsonObjectTest, AddArrayGivesKeysWithoutValueNull) {
    object.ADDARRAY({"a", "b", "c"}, Array{Value("x")});
    ASSERT_EQ(object.SIZE(), 3);
    EXPECT_EQ(object.GETSTRING("a"), "x");
    EXPECT_EQ(object.GETJSONVALUE("b")->JSONTYPE(), kJsonNull);
    EXPECT_EQ(object.GETJSONVALUE("c")->JSONTYPE(), kJsonNull);
}

// Reads, sets and removes outside 1 to SIZE give nullptr or false and leave both elements in
// place. SETJSON returns the stored value, and removing position 1 moves "b" up to position 1.
TEST(JsonArray, RefusesPositionsOutsideOneToSize) {
    JSONARRAY array;
    array.ADD("a");
    array.ADD("b");
    for (std::uint32_t outside : {0u, 3u}) {
        EXPECT_EQ(array.GETJSON(outside), nullptr);
        EXPECT_EQ(array.SETJSON(outside, std::make_shared<JSONOBJECT>()), nullptr);
        EXPECT_FALSE(array.REMOVE(outside));
    }
    EXPECT_EQ(array.SIZE(), 2);
    EXPECT_EQ(array.GETJSON(2)->VALASSTRING(), "b");

    EXPECT_EQ(array.SETJSON(1, std::make_shared<JSONARRAY>())->JSONTYPE(), kJsonArray);
    EXPECT_TRUE(array.REMOVE(1));
    EXPECT_EQ(array.GETJSON(1)->VALASSTRING(), "b");
    EXPECT_TRUE(array.CLEAR());
    EXPECT_EQ(array.SIZE(), 0);
}

// The array keeps the shared value itself, so a later change to it shows through GETJSON, and ADD
// and SETJSON return that same pointer, also when it comes wrapped in an ObjectRef.
TEST(JsonArray, StoresAJsonValueItself) {
    JSONARRAY array;
    auto value = std::make_shared<JSONVALUE>(Value("before"));
    EXPECT_EQ(array.ADD(value), value);
    value->VALASSTRING("after");
    EXPECT_EQ(array.GETJSON(1)->VALASSTRING(), "after");
    EXPECT_EQ(array.SETJSON(1, value), value);
    EXPECT_EQ(array.ADD(Value(ObjectRef(value))), value) << "also when it comes as an object";
}

}  // namespace
}  // namespace brinsolate
