/*
 * Tests how JSONPARSER writes its tree: the compact and the indented forms, empty values, float
 * text, string escaping, reading written text back, the growth and handover of its write buffer,
 * and saving to a file. FillExample builds one small mixed tree that several tests share.
 * INITROOTJSON replaces the root with an empty object or array before each test fills it, and
 * CERRMSG is checked to stay empty after saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "core/json/json_parser.h"
#include "json_tree_equal.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// {"a":1,"b":[true,null],"c":{}}
JSONPARSER& FillExample(JSONPARSER& parser) {
    // False asks for an object root. The order of the ADD calls is the key order in the written
    // text.
    auto root = parser.INITROOTJSON(false)->VALASOBJECT();
    root->ADD("a", 1);
    auto list = std::make_shared<JSONARRAY>();
    list->ADD(true);
    list->ADD(Value());
    root->ADD("b", ObjectRef(list));
    root->ADD("c", ObjectRef(std::make_shared<JSONOBJECT>()));
    return parser;
}

// A new parser writes "{}", so its default root is an empty object. The indented form ends every
// line, the last one too, with CRLF, and indents four spaces per level.
TEST(JsonWriter, WritesCompactAndIndentedForms) {
    JSONPARSER parser;
    EXPECT_EQ(parser.SAVETOSTRING(false), "{}");
    EXPECT_EQ(parser.SAVETOSTRING(true), "{\r\n}\r\n");
    // True replaces the root with an empty array.
    parser.INITROOTJSON(true);
    EXPECT_EQ(parser.SAVETOSTRING(true), "[\r\n]\r\n");

    FillExample(parser);
    EXPECT_EQ(parser.SAVETOSTRING(false), "{\"a\":1,\"b\":[true,null],\"c\":{}}");
    EXPECT_EQ(parser.SAVETOSTRING(true),
              "{\r\n"
              "    \"a\" : 1,\r\n"
              "    \"b\" : [\r\n"
              "        true,\r\n"
              "        null\r\n"
              "    ],\r\n"
              "    \"c\" : {\r\n"
              "    }\r\n"
              "}\r\n");
    // SAVETOMEMORY keeps the same compact text in SavedText.
    EXPECT_TRUE(parser.SAVETOMEMORY(false));
    EXPECT_EQ(parser.SavedText(), "{\"a\":1,\"b\":[true,null],\"c\":{}}");
    EXPECT_EQ(parser.CERRMSG, "");
}

// The writer spells out null, false and 0, which the TextForm read turns into empty text. Floats
// keep their decimals, and -2 with 0 decimals has no point.
TEST(JsonWriter, WritesEmptyValuesInFull) {
    JSONPARSER parser;
    auto root = parser.INITROOTJSON(true)->VALASARRAY();
    root->ADD(Value());
    root->ADD(false);
    root->ADD(0);
    root->ADD(Value::Float(0, 2));
    root->ADD("   ");
    root->ADD("");
    root->ADD(Value::Float(1.5, 2));
    root->ADD(Value::Float(-2, 0));
    root->ADD(Value::Float(HUGE_VAL, 0));  // JSON has no infinity
    EXPECT_EQ(parser.SAVETOSTRING(false), "[null,false,0,0.00,\"   \",\"\",1.50,-2,null]");
}

// The writer forms most floats itself; the text must stay the runtime's,
// with "." for the national separator, rounding and padding included.
TEST(JsonWriter, WritesFloatsAsTheRuntimeShowsThem) {
    // Cases near rounding boundaries (2.675, 9.995), negative zero, very large values, tiny values
    // with many decimals, a negative decimal count and 40 decimals.
    const JsonFloat cases[] = {
        {12.5, 2},  {-12.5, 2},  {0.1 + 0.2, 8}, {0.1 + 0.2, 20}, {2.675, 2},    {-2.675, 2},
        {9.995, 2}, {-0.001, 2}, {-0.0, 1},      {0.5, 0},        {1e20, 0},     {1e20, 3},
        {1e300, 2}, {1.5e-7, 8}, {1.5e-7, 25},   {7, -3},         {123.456, 21}, {4e-30, 40},
    };
    for (const JsonFloat& number : cases) {
        // The expected text comes from the runtime's own number text with its national separator
        // turned into ".", so the test holds under any national setting.
        std::string expected = NumberText(Value::Float(number.value, number.decimals));
        std::replace(expected.begin(), expected.end(), National().decimalSeparator, '.');
        EXPECT_EQ(JsonFloatText(number), expected) << number.value << " with " << number.decimals;
    }
}

TEST(JsonWriter, EscapesEveryByteOutsidePrintableAscii) {
    JSONPARSER parser;
    const std::string text = "q\" b\\ cr\r lf\n tab\t e\xE9 del\x7F one\x01 bs\b ff\f / end";
    parser.INITROOTJSON(false)->VALASOBJECT()->ADD(text, text);
    const std::string escaped = "\"q\\\" b\\\\ cr\\r lf\\n tab\\t e\\u00E9 del\\u007F one\\u0001 bs\\b ff\\f / end\"";
    EXPECT_EQ(parser.SAVETOSTRING(false), "{" + escaped + ":" + escaped + "}");

    JSONPARSER reader;
    ASSERT_TRUE(reader.LOADFROMSTRING(parser.SAVETOSTRING(false)));
    EXPECT_EQ(reader.ROOTJSON()->VALASOBJECT()->GETSTRING(text), text);
}

TEST(JsonWriter, EscapesSlashesOnlyWhenAsked) {
    JSONPARSER parser;
    parser.INITROOTJSON(true)->VALASARRAY()->ADD("a/b");
    EXPECT_EQ(parser.SAVETOSTRING(false), "[\"a/b\"]");
    // The flag is read at each save, so the same tree is written again with "\/".
    parser.LESCAPESLASHESONOUTPUT = true;
    EXPECT_EQ(parser.SAVETOSTRING(false), "[\"a\\/b\"]");
}

// The writer looks for bytes to escape eight at a time: every byte value at
// every place in a word, beside bytes on either side of each limit.
TEST(JsonWriter, EscapesEveryByteWhereverItStands) {
    const auto escapedByte = [](unsigned char c, bool slash) -> std::string {
        static const std::map<unsigned char, std::string> kShort = {
            {'"', "\\\""}, {'\\', "\\\\"}, {8, "\\b"}, {12, "\\f"}, {10, "\\n"}, {13, "\\r"}, {9, "\\t"}};
        if (kShort.contains(c)) return kShort.at(c);
        if (c == '/' && slash) return "\\/";
        if (c >= 32 && c <= 126) return std::string(1, static_cast<char>(c));
        char code[8];
        std::snprintf(code, sizeof code, "\\u%04X", c);
        return code;
    };
    const std::string neighbours = " ~!#.0[]";  // 32, 126 and bytes next to '"', '/' and '\\'
    for (const bool slash : {false, true}) {
        JSONPARSER parser;
        parser.LESCAPESLASHESONOUTPUT = slash;
        // Placing the byte after 0 to 16 letters puts it at every offset within an eight-byte word
        // at least twice. The neighbours after it check that the bytes following an escape are
        // left intact.
        for (int c = 0; c < 256; ++c) {
            for (std::size_t at = 0; at < 17; ++at) {
                std::string text(at, 'a');
                text += static_cast<char>(c);
                text += neighbours;
                const std::string expected = "[\"" + std::string(at, 'a') +
                                             escapedByte(static_cast<unsigned char>(c), slash) + neighbours + "\"]";
                // The root is made new each round, so the array holds only this text. ASSERT stops
                // at the first wrong text instead of reporting up to 2 * 256 * 17 = 8704 of them.
                parser.INITROOTJSON(true)->VALASARRAY()->ADD(text);
                ASSERT_EQ(parser.SAVETOSTRING(false), expected) << "byte " << c << " at " << at << " slash " << slash;
            }
        }
    }
}

// Duplicate keys are written in the order added, with none merged or dropped.
TEST(JsonWriter, WritesDuplicateKeysAsTheyStand) {
    JSONPARSER parser;
    auto root = parser.INITROOTJSON(false)->VALASOBJECT();
    root->ADD("k", 1);
    root->ADD("j", 2);
    root->ADD("k", 3);
    EXPECT_EQ(parser.SAVETOSTRING(false), "{\"k\":1,\"j\":2,\"k\":3}");
}

// The source covers escapes, a text of spaces, an integer above 32 bits, fixed decimals, an
// exponent, a tiny number with leading zeros, duplicates and nested empties. Each form must read
// back to an equal tree and write again to the same text.
TEST(JsonWriter, ReadsBackEveryTextItWrites) {
    JSONPARSER source;
    ASSERT_TRUE(source.LOADFROMSTRING(
        "{\"s\":\"x\\u00e9\\\"\\\\/\\r\\n\",\"blank\":\"   \",\"i\":-12,\"big\":5000000000,\"f\":12.50,"
        "\"e\":1.5e-7,\"whole\":1e2,\"tiny\":000.00000000000000000000000000000000946587995,\"t\":true,\"n\":null,\"k\":"
        "1,\"k\":2,"
        "\"nested\":[[],{},[{\"deep\":[0.000,-0.5]}]],\"empty\":\"\"}"));
    for (bool indent : {false, true}) {
        const std::string text = source.SAVETOSTRING(indent);
        JSONPARSER copy;
        ASSERT_TRUE(copy.LOADFROMSTRING(text)) << copy.CERRMSG << "\n" << text;
        EXPECT_TRUE(testing::SameJson(*source.ROOTJSON(), *copy.ROOTJSON())) << text;
        EXPECT_EQ(copy.SAVETOSTRING(indent), text);
    }
}

// 70000 letters plus two brackets and two quotes make 70004 bytes; 131072 is 2 to the 17th, the
// smallest power of two above that.
TEST(JsonWriter, GrowsTheBufferForLongTexts) {
    JSONPARSER parser;
    const std::string longText(70000, 'z');
    parser.INITROOTJSON(true)->VALASARRAY()->ADD(longText);
    EXPECT_EQ(parser.SAVETOSTRING(false), "[\"" + longText + "\"]");
    EXPECT_EQ(parser.BufferSize(), 131072u);
}

// A long text is the buffer it was written in, not a copy of it; a short one
// is copied and the buffer stays for the next.
TEST(JsonWriter, HandsOverTheBufferOfALongText) {
    JSONPARSER parser;
    const std::string longText(70000, 'z');
    parser.INITROOTJSON(true)->VALASARRAY()->ADD(longText);
    ASSERT_TRUE(parser.SAVETOMEMORY(false));
    // The address of the buffer the long text was written into; the string from SAVETOSTRING must
    // share it.
    const char* written = parser.SavedText().data();
    const std::string text = parser.SAVETOSTRING(false);
    EXPECT_EQ(text, "[\"" + longText + "\"]");
    EXPECT_EQ(text.data(), written);
    EXPECT_EQ(parser.SAVETOSTRING(false), text) << "written again into a new buffer";

    parser.INITROOTJSON(true)->VALASARRAY()->ADD("short");
    ASSERT_TRUE(parser.SAVETOMEMORY(false));
    // For a short text SavedText keeps its address across the next save, because the buffer is
    // reused.
    written = parser.SavedText().data();
    EXPECT_EQ(parser.SAVETOSTRING(false), "[\"short\"]");
    EXPECT_EQ(parser.SavedText().data(), written);
    EXPECT_EQ(parser.SavedText(), "[\"short\"]");
}

// Too long to escape in place within the buffer: written piece by piece.
TEST(JsonWriter, EscapesTextsLongerThanTheBufferHolds) {
    // Each "a", \x01 and quote becomes 1 + 6 + 2 = 9 bytes, so 60000 bytes in grow to 180000, plus
    // two bytes on each side for bracket and quote.
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "a\x01\"";
    JSONPARSER parser;
    parser.INITROOTJSON(true)->VALASARRAY()->ADD(text);
    const std::string written = parser.SAVETOSTRING(false);
    EXPECT_EQ(written.size(), 2 + 20000 * 9 + 2u);
    JSONPARSER copy;
    ASSERT_TRUE(copy.LOADFROMSTRING(written)) << copy.CERRMSG;
    EXPECT_EQ(copy.ROOTJSON()->VALASARRAY()->GETJSON(1)->StoredString(), text);
}

TEST(JsonWriter, SavesToAFileAndFailsQuietlyWhereItCannot) {
    const testing::ScratchFolder folder("json_writer");
    const std::string path = folder / "test.json";
    JSONPARSER parser;
    FillExample(parser);
    // The file must hold exactly the indented text SAVETOSTRING gives.
    ASSERT_TRUE(parser.SAVETOFILE(path, true));
    EXPECT_EQ(testing::ScratchFolder::Read(path), parser.SAVETOSTRING(true));

    // A missing folder makes the save return false while CERRMSG stays empty.
    EXPECT_FALSE(parser.SAVETOFILE(folder / "no such folder/x.json", false));
    EXPECT_EQ(parser.CERRMSG, "");
}

}  // namespace
}  // namespace brinsolate
