/*
 * Loads texts into JSONPARSER and checks the tree that ROOTJSON gives, the error text in CERRMSG,
 * and what SAVETOSTRING writes back. Errors name the method that found them and end with the byte
 * offset and the text's length; the tree read up to an error is kept. Arrays are reached by
 * 1-based GETJSON positions and objects by key or position. Other tests cover number and string
 * forms, rows that share keys, strings that outlive their tree, reading on two threads at once,
 * buffer growth and loading from files in a ScratchFolder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "core/json/json_parser.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate {
namespace {

struct ErrorCase {
    std::string text;
    const char* error;  // CERRMSG after the load
};

TEST(JsonReader, ReportsTheFirstFaultWithItsPosition) {
    // The offset counts bytes from 0: in "{\"a\":1,}" the closing brace is at 7 of 8. A byte-order
    // mark is not skipped, so "{" after it is not found at 0, and after a comma the reported
    // offset is the comma's end, 7, even when blanks follow.
    const ErrorCase cases[] = {
        {"", "JSONParser:Parse() - Error: Empty buffer. Position = 0/0"},
        {"   ", "JSONParser:Parse() - Error: No JSON object/array found. Position = 3/3"},
        {"\xEF\xBB\xBF{}", "JSONParser:Parse() - Error: Expected '{' or '['. Position = 0/5"},
        {" \"a\"", "JSONParser:Parse() - Error: Expected '{' or '['. Position = 1/4"},
        {"{\"a\":1,}", "JSONParser:ParseObject() - Error: End of object '}' not allowed. Position = 7/8"},
        {"[1,2,]", "JSONParser:ParseArray() - Error: End of array ']' not allowed. Position = 5/6"},
        {"{", "JSONParser:ParseObject() - Error: Nothing there. Position = 1/1"},
        {"{\"a\":1,", "JSONParser:ParseObject() - Error: Nothing there. Position = 7/7"},
        {"{\"a\":1,  \r\n", "JSONParser:ParseObject() - Error: Nothing there. Position = 7/11"},
        {"[1,", "JSONParser:ParseArray() - Error: Nothing there. Position = 3/3"},
        {"{\"a\" 1}", "JSONParser:ParseObject() - Error: No colon ':' found for key 'a'. Position = 5/7"},
        {"{\"a\"", "JSONParser:ParseObject() - Error: No colon ':' found for key 'a'. Position = 4/4"},
        {"{\"a\":1 \"b\":2}", "JSONParser:ParseObject() - Error: Expected ',' or '}' after key = 'a'. Position = 7/13"},
        {"{\"a\":\"b\"", "JSONParser:ParseObject() - Error: Expected ',' or '}' after key = 'a'. Position = 8/8"},
        {"{a:1}",
         "JSONParser:ParseObject() - Error: Expected a key - string enclosed by double quotes. Position = 1/5"},
        {"{\"a\":tru}", "JSONParser:ParseObject() - Error: Invalid value = 'tru' for key = 'a'. Position = 5/9"},
        {"{\"a\":True}", "JSONParser:ParseObject() - Error: Invalid value = 'True' for key = 'a'. Position = 5/10"},
        {"{\"a\":}", "JSONParser:ParseObject() - Error: Invalid value = '' for key = 'a'. Position = 5/6"},
        {"{\"a\":\"b", "JSONParser:ParseString() - Error: No closing double quote found. Position = 5/7"},
        {"{\"\":1}", "JSONParser:ParseObject() - Error: Empty key. Position = 3/6"},
        // An unclosed key is reported as an empty one.
        {"{\"ab", "JSONParser:ParseObject() - Error: Empty key. Position = 4/4"},
        {"[\"a\"", "JSONParser:ParseArray() - Error: Expected ',' or ']'. Position = 4/4"},
        {"[+5]", "JSONParser:ParseArray() - Error: Invalid value = '+5'. Position = 1/4"},
        {"[.5]", "JSONParser:ParseArray() - Error: Invalid value = '.5'. Position = 1/4"},
        {"[nullx]", "JSONParser:ParseArray() - Error: Invalid value = 'nullx'. Position = 1/7"},
        // A \u escape cut off by the end of the text leaves the string unclosed.
        {"[\"\\u00", "JSONParser:ParseString() - Error: No closing double quote found. Position = 1/6"},
        {"[\"\\", "JSONParser:ParseString() - Error: No closing double quote found. Position = 1/3"},
        {"{\"a\":1,\"b\":x}", "JSONParser:ParseObject() - Error: Invalid value = 'x' for key = 'b'. Position = 11/13"},
    };
    // A new parser for each case, so no earlier root or message carries over.
    for (const auto& c : cases) {
        JSONPARSER parser;
        EXPECT_FALSE(parser.LOADFROMSTRING(c.text)) << c.text;
        EXPECT_EQ(parser.CERRMSG, c.error) << c.text;
    }
}

TEST(JsonReader, RefusesNestingDeeperThanTheLimitInsteadOfOverflowingTheStack) {
    // Exactly kMaxNesting levels are accepted.
    const int depth = JSONPARSER::kMaxNesting;
    JSONPARSER parser;
    EXPECT_TRUE(parser.LOADFROMSTRING(std::string(depth, '[') + std::string(depth, ']'))) << parser.CERRMSG;

    // The object opened inside the 512 arrays is one level too many, so ParseObject refuses at
    // offset 512, the object's own brace, and the 100000 brackets after it are never read.
    const std::string tooDeep = std::string(depth, '[') + "{\"a\":" + std::string(100000, '[');
    EXPECT_FALSE(parser.LOADFROMSTRING(tooDeep));
    EXPECT_EQ(parser.CERRMSG, "JSONParser:ParseObject() - Error: Nesting deeper than 512 levels. Position = 512/" +
                                  std::to_string(tooDeep.size()));
    JSONPARSER copy;  // what was read before the refusal is within the limit
    EXPECT_TRUE(copy.LOADFROMSTRING(parser.SAVETOSTRING(false))) << copy.CERRMSG;
}

TEST(JsonReader, AcceptsTheRootAfterBlanksAndIgnoresWhatFollowsIt) {
    JSONPARSER parser;
    // Blanks and the control byte 0x01 before the root are skipped, and anything after the root's
    // closing brace is ignored.
    ASSERT_TRUE(parser.LOADFROMSTRING(" \t\r\n\x01{\"a\":1} trailing words"));
    EXPECT_EQ(parser.CERRMSG, "");
    EXPECT_EQ(parser.ROOTJSON()->VALASOBJECT()->GETLONGINT("a"), 1);

    ASSERT_TRUE(parser.LOADFROMSTRING("[]"));
    EXPECT_EQ(parser.ROOTJSON()->JSONTYPE(), kJsonArray);
    EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->SIZE(), 0);
    ASSERT_TRUE(parser.LOADFROMSTRING("{}"));
    EXPECT_EQ(parser.ROOTJSON()->JSONTYPE(), kJsonObject);
    EXPECT_EQ(parser.ROOTJSON()->VALASOBJECT()->SIZE(), 0);
}

TEST(JsonReader, KeepsWhatWasReadBeforeAnError) {
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMSTRING("[1]"));
    // A failed load still replaces the earlier [1] root with what was read up to the fault: "a"
    // and the "b" object with "c" stay, the bad "e" is dropped.
    EXPECT_FALSE(parser.LOADFROMSTRING("{\"a\":1,\"b\":{\"c\":\"d\",\"e\":x}}"));
    const auto root = parser.ROOTJSON()->VALASOBJECT();
    ASSERT_EQ(root->SIZE(), 2);
    EXPECT_EQ(root->GETLONGINT("a"), 1);
    EXPECT_EQ(root->GETJSONVALUE("b")->VALASOBJECT()->GETSTRING("c"), "d");

    // When no object or array starts the text, the root becomes an empty object rather than the
    // earlier tree.
    EXPECT_FALSE(parser.LOADFROMSTRING("\"a\""));
    EXPECT_EQ(parser.ROOTJSON()->JSONTYPE(), kJsonObject);
    EXPECT_EQ(parser.ROOTJSON()->VALASOBJECT()->SIZE(), 0);
}

TEST(JsonReader, TakesTheServersErrorTextAsItIs) {
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMSTRING("[1,2]"));
    // Texts starting with "error" in any case are taken as the server's message: CERRMSG holds the
    // text itself and the earlier root stays; "ERRO" is too short and gets the ordinary message.
    for (const char* text : {"ERROR: no data", "Error", "error: x", "ERRORS"}) {
        EXPECT_FALSE(parser.LOADFROMSTRING(text));
        EXPECT_EQ(parser.CERRMSG, text);
        EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->SIZE(), 2) << "the previous root stays";
    }
    EXPECT_FALSE(parser.LOADFROMSTRING("ERRO"));
    EXPECT_EQ(parser.CERRMSG, "JSONParser:Parse() - Error: Expected '{' or '['. Position = 0/4");
}

struct NumberCase {
    const char* text;
    std::uint32_t type;
    double value;
    const char* written;  // how the writer gives it back
};

TEST(JsonReader, ReadsNumberForms) {
    // Digits alone give an integer and a point or exponent a float. Reading stops at the first
    // character that cannot continue the number ("12abc" gives 12, "1.2.3" gives 1.2), integers
    // wider than 32 bits stay integers, and floats are written with the decimals read but without
    // an exponent, "1.5E-7" as "0.00000015".
    const NumberCase cases[] = {
        {"12", kJsonInteger, 12, "12"},
        {"-3", kJsonInteger, -3, "-3"},
        {"0012", kJsonInteger, 12, "12"},
        {"-", kJsonInteger, 0, "0"},
        {"12.0", kJsonFloat, 12, "12.0"},
        {"12.50", kJsonFloat, 12.5, "12.50"},
        {"1e2", kJsonFloat, 100, "100"},
        {"1.5E-7", kJsonFloat, 1.5e-7, "0.00000015"},
        {"-0.25e1", kJsonFloat, -2.5, "-2.5"},
        {"5000000000", kJsonInteger, 5e9, "5000000000"},
        {"-2147483648", kJsonInteger, -2147483648.0, "-2147483648"},
        {"12abc", kJsonInteger, 12, "12"},
        {"123456789012345", kJsonInteger, 123456789012345.0, "123456789012345"},
        {"1234567890123456", kJsonInteger, 1234567890123456.0, "1234567890123456"},
        {"999999999999.999", kJsonFloat, 999999999999.999, "999999999999.999"},
        {"0.1", kJsonFloat, 0.1, "0.1"},
        {"-0.0", kJsonFloat, 0, "0.0"},
        {"12.", kJsonFloat, 12, "12"},
        {"1.2.3", kJsonFloat, 1.2, "1.2"},
        // An exponent beyond any double reads as zero; the decimals shown stop at the runtime's 40.
        {"1.5e-2147483647", kJsonFloat, 0, "0.0000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        JSONPARSER parser;
        ASSERT_TRUE(parser.LOADFROMSTRING(std::string("[") + c.text + "]")) << c.text << ": " << parser.CERRMSG;
        // Positions in an array count from 1.
        const auto value = parser.ROOTJSON()->VALASARRAY()->GETJSON(1);
        EXPECT_EQ(value->JSONTYPE(), c.type) << c.text;
        // VALASFLOAT lets integers and floats share one comparison as doubles.
        EXPECT_EQ(value->VALASFLOAT(), c.value) << c.text;
        EXPECT_EQ(parser.SAVETOSTRING(false), std::string("[") + c.written + "]") << c.text;
    }
}

struct StringCase {
    const char* text;  // inside the quotes
    std::string read;
};

TEST(JsonReader, ReadsEscapesAsSingleBytes) {
    const StringCase cases[] = {
        {"x\\u0041y", "xAy"},
        {"\\u00e9", "\xE9"},
        {"\\u00E9", "\xE9"},
        {"\\u20ac", " "},
        {"\\q", " "},
        {"a\\/b", "a/b"},
        {"\\\"\\\\\\b\\f\\n\\r\\t", "\"\\\b\f\n\r\t"},
        {"tab\there", "tab\there"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        JSONPARSER parser;
        ASSERT_TRUE(parser.LOADFROMSTRING(std::string("[\"") + c.text + "\"]")) << c.text << ": " << parser.CERRMSG;
        EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->GETJSON(1)->StoredString(), c.read) << c.text;
    }
    // The string's end is searched a word at a time: escapes and quotes at every offset in one.
    for (std::size_t run = 0; run < 20; ++run) {
        // Before-lengths 0 to 19 and after-lengths 0 to 8 put the escaped newline and the escaped
        // quote at every offset within an 8-byte word.
        const std::string before(run, 'x'), after(run % 9, 'y');
        JSONPARSER parser;
        ASSERT_TRUE(parser.LOADFROMSTRING("[\"" + before + "\\n" + after + "\\\"\"]")) << run;
        EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->GETJSON(1)->StoredString(), before + "\n" + after + "\"") << run;
    }
}

// The array of rows `text` reads to, having checked that it writes back as it was.
std::shared_ptr<JSONARRAY> ReadRows(JSONPARSER& parser, const std::string& text) {
    // The texts are written compactly, so a correct read writes back byte for byte the same.
    EXPECT_TRUE(parser.LOADFROMSTRING(text)) << parser.CERRMSG;
    EXPECT_EQ(parser.SAVETOSTRING(false), text);
    return parser.ROOTJSON()->VALASARRAY();
}

// Objects at one depth are read with room for as many pairs as the one before.
TEST(JsonReader, ReadsSiblingObjectsOfEveryShape) {
    JSONPARSER parser;
    // Rows of 3, 1, 0, 4 and 2 pairs make the room taken from the row before too large, too small
    // and exact in turn.
    const auto rows = ReadRows(parser,
                               "[{\"a\":1,\"b\":[{\"x\":1,\"y\":2},{}],\"c\":3},{\"d\":4},{},"
                               "{\"e\":5,\"f\":6,\"g\":7,\"h\":{\"i\":{}}},{\"j\":8,\"k\":9}]");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->GETJSON(4)->VALASOBJECT()->ALLKEYS(), (std::vector<std::string>{"e", "f", "g", "h"}));
    EXPECT_EQ(rows->GETJSON(5)->VALASOBJECT()->GETLONGINT("k"), 9);
}

// Rows read with the keys of the row before share them; each row still
// keeps and changes its own.
TEST(JsonReader, KeepsEachRowsKeysWhenRowsShareThem) {
    using Keys = std::vector<std::string>;
    JSONPARSER parser;
    // After the first row, the rows have the same keys, fewer, more, a different second key, the
    // same again, a different first key, and finally keys seen earlier.
    const auto rows = ReadRows(parser,
                               "[{\"a\":1,\"b\":2},{\"a\":3,\"b\":4},{\"a\":5},{\"a\":6,\"b\":7,\"c\":8},"
                               "{\"a\":9,\"x\":0},{\"a\":1,\"x\":2},{\"b\":3,\"x\":4},{\"a\":5,\"b\":6}]");
    ASSERT_TRUE(rows);
    const auto row = [&](std::uint32_t position) { return rows->GETJSON(position)->VALASOBJECT(); };
    const std::vector<Keys> read = {{"a", "b"}, {"a", "b"}, {"a"},      {"a", "b", "c"},
                                    {"a", "x"}, {"a", "x"}, {"b", "x"}, {"a", "b"}};
    for (std::uint32_t i = 0; i < read.size(); ++i) EXPECT_EQ(row(i + 1)->ALLKEYS(), read[i]) << "row " << i + 1;

    // Changes to one row must not reach the rows read with the same keys: row 2 keeps "b" after
    // losing "a", and row 6 keeps "a" and "x" after row 5 is cleared.
    row(1)->ADD("z", 1);
    EXPECT_TRUE(row(2)->REMOVE("a"));
    row(5)->CLEAR();
    EXPECT_EQ(row(1)->ALLKEYS(), (Keys{"a", "b", "z"}));
    EXPECT_EQ(row(2)->ALLKEYS(), (Keys{"b"}));
    EXPECT_EQ(row(2)->GETLONGINT("b"), 4);
    EXPECT_EQ(row(5)->ALLKEYS(), Keys{});
    EXPECT_EQ(row(6)->ALLKEYS(), (Keys{"a", "x"}));
    EXPECT_EQ(row(6)->GETLONGINT("x"), 2);

    // Keys of every length that differ from the row before's in one byte only.
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
            std::string key(length, 'k'), other = key;
            // For length 1 all three positions are 0, so the same key pair is read three times.
            other[at] = 'o';
            ASSERT_TRUE(parser.LOADFROMSTRING("[{\"" + key + "\":1},{\"" + other + "\":2}]"));
            const auto read = parser.ROOTJSON()->VALASARRAY();
            EXPECT_EQ(read->GETJSON(1)->VALASOBJECT()->ALLKEYS(), Keys{key});
            EXPECT_EQ(read->GETJSON(2)->VALASOBJECT()->ALLKEYS(), Keys{other}) << length << " " << at;
        }
    }

    // A row cut off keeps the keys of the pairs read.
    ASSERT_FALSE(parser.LOADFROMSTRING("[{\"a\":1,\"b\":2},{\"a\":3,\"b\":"));
    // The cut second row keeps only "a", since "b" has no value; the first row is unchanged.
    EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->GETJSON(2)->VALASOBJECT()->ALLKEYS(), Keys{"a"});
    EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->GETJSON(1)->VALASOBJECT()->ALLKEYS(), (Keys{"a", "b"}));
}

// A string read keeps its bytes with the tree's nodes; a copy of the value,
// or a value moved out, holds its own and outlives the tree.
TEST(JsonReader, CopiesOfReadStringsOutliveTheirTree) {
    // The first two strings are longer than fit in a value, so their bytes live with the tree; the
    // other text has the same lengths, so reading it can reuse the first tree's room.
    const std::string first = "[\"the first text, longer than a short string\",\"second\",\"\"]";
    const std::string other = "[\"THE OTHER TEXT, LONGER THAN A SHORT STRING\",\"SECOND\",\"\"]";
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMSTRING(first));
    auto values = parser.ROOTJSON()->VALASARRAY();
    JSONVALUE copied = *values->GETJSON(1);
    JSONVALUE moved = std::move(*values->GETJSON(2));
    JSONVALUE empty = *values->GETJSON(3);
    // Dropping this reference leaves the parser's tree the only holder, so the next load frees it
    // and the copies must hold bytes of their own.
    values.reset();
    ASSERT_TRUE(parser.LOADFROMSTRING(other));  // the first tree is gone, its room taken again
    ASSERT_TRUE(parser.LOADFROMSTRING(other));
    EXPECT_EQ(copied.VALASSTRING(), "the first text, longer than a short string");
    EXPECT_EQ(moved.VALASSTRING(), "second");
    // An empty string keeps its string type rather than reading as null.
    EXPECT_EQ(empty.JSONTYPE(), kJsonString);
    EXPECT_EQ(empty.StoredString(), "");
    // Assignment from a value that was moved into still copies its bytes.
    copied = moved;
    EXPECT_EQ(copied.StoredString(), "second");
}

// Texts short enough to be kept in the value itself and longer ones, at
// each edge: read, set, copied, moved and assigned, every one keeps its bytes.
TEST(JsonReader, KeepsStringsOfEveryLengthThroughCopiesAndMoves) {
    // Lengths on each side of 8 and 16 bytes, plus 0 and 40.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{15},
                               std::size_t{16}, std::size_t{17}, std::size_t{40}}) {
        std::string text(length, 'x');
        // Letters cycling through a to z make any lost or shifted byte change the text.
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
        const std::string other(length, '-');
        JSONPARSER parser;
        ASSERT_TRUE(parser.LOADFROMSTRING("[\"" + text + "\",\"" + other + "\"]"));
        const auto values = parser.ROOTJSON()->VALASARRAY();
        JSONVALUE set;
        set.VALASSTRING(text);
        JSONVALUE copied = *values->GETJSON(1);
        // Moves out of a temporary copy, so the tree's own value stays as read.
        JSONVALUE moved = std::move(JSONVALUE(*values->GETJSON(1)));
        JSONVALUE assigned = *values->GETJSON(2);
        // The assigned value first holds the other string, then must take the text in full.
        assigned = copied;
        EXPECT_EQ(values->GETJSON(1)->StoredString(), text) << length;
        EXPECT_EQ(values->GETJSON(2)->StoredString(), other) << length;
        for (const JSONVALUE* kept : {&set, &copied, &moved, &assigned}) {
            EXPECT_EQ(kept->JSONTYPE(), kJsonString) << length;
            EXPECT_EQ(kept->StoredString(), text) << length;
        }
        // Writing the tree back shows copies, moves and assignments left it unchanged.
        EXPECT_EQ(parser.SAVETOSTRING(false), "[\"" + text + "\",\"" + other + "\"]");
    }
}

// Each thread reads into an arena of its own, and a tree may go on another
// thread than the one that read it: trees read at once on two threads keep
// their values, and the one kept longer outlives the other's.
TEST(JsonReader, ReadsOnSeveralThreadsAtOnce) {
    // Each page is 3000 rows, each with a number "n" from 0 and a 20-letter string "s".
    const auto page = [](char letter) {
        std::string text = "[";
        for (int i = 0; i < 3000; ++i)
            text += std::string(i ? "," : "") + "{\"n\":" + std::to_string(i) + ",\"s\":\"" + std::string(20, letter) +
                    "\"}";
        return text + "]";
    };
    const std::string texts[] = {page('a'), page('b')};
    // Each thread writes only its own slot, and each new round's tree replaces and frees the one
    // kept before.
    std::vector<JsonValueRef> kept(2);
    std::vector<std::thread> readers;
    for (int t = 0; t < 2; ++t)
        readers.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                JSONPARSER parser;
                if (parser.LOADFROMSTRING(texts[t])) kept[t] = parser.ROOTJSON();
            }
        });
    for (auto& reader : readers) reader.join();
    // The first tree is freed on this thread rather than the one that read it, and the next read
    // takes its blocks again, while the second tree must stay intact.
    kept[0].reset();
    JSONPARSER other;  // reads where the first tree's blocks went
    ASSERT_TRUE(other.LOADFROMSTRING(texts[0]));
    ASSERT_TRUE(kept[1]);
    const auto rows = kept[1]->VALASARRAY();
    ASSERT_EQ(rows->SIZE(), 3000);
    // Samples rows 1, 500, 999 and so on in steps of 499; row i holds n = i − 1, since positions
    // start at 1 and n at 0.
    for (std::uint32_t i = 1; i <= 3000; i += 499) {
        EXPECT_EQ(rows->GETJSON(i)->VALASOBJECT()->GETLONGINT("n"), static_cast<std::int32_t>(i - 1));
        EXPECT_EQ(rows->GETJSON(i)->VALASOBJECT()->GETSTRING("s"), std::string(20, 'b'));
    }
}

TEST(JsonReader, KeepsDuplicateKeysInOrder) {
    JSONPARSER parser;
    // Both pairs are kept in order, and position 2 reaches the second "k".
    ASSERT_TRUE(parser.LOADFROMSTRING("{\"k\":1,\"k\":2}"));
    const auto root = parser.ROOTJSON()->VALASOBJECT();
    EXPECT_EQ(root->SIZE(), 2);
    EXPECT_EQ(root->ALLKEYS(), (std::vector<std::string>{"k", "k"}));
    EXPECT_EQ(root->GETLONGINT(2), 2);
}

TEST(JsonReader, ReadsAServerPage) {
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMSTRING(
        "{\"records\":\"2\",\"rows\":[{\"id\":\"12\",\"name\":\"Ani\",\"aktif\":\"1\",\"tgl\":\"2024-04-04 10:11:12\"},"
        "{\"id\":13,\"name\":null,\"aktif\":0,\"tgl\":\"20240405\"}],\"extra\":null}"));
    const auto root = parser.ROOTJSON()->VALASOBJECT();
    // Numbers sent as strings are converted, "2" giving 2, and a missing key such as "total" gives
    // 0.
    EXPECT_EQ(root->GETLONGINT("records"), 2);
    EXPECT_EQ(root->GETDWORD("total"), 0u);
    const auto rows = root->GETJSONVALUE("rows")->VALASARRAY();
    ASSERT_EQ(rows->SIZE(), 2);
    const auto first = rows->GETJSON(1)->VALASOBJECT();
    EXPECT_EQ(first->GETLONGINT("id"), 12);
    // "1" reads as true; a date is read from both "2024-04-04 10:11:12" and "20240405", and the
    // time keeps hours and minutes only.
    EXPECT_TRUE(first->GETLOGIC("aktif"));
    EXPECT_EQ(first->GETDATE("tgl"), Date::FromYMD(2024, 4, 4));
    EXPECT_EQ(first->GETTIME("tgl"), "10:11");
    const auto second = rows->GETJSON(2)->VALASOBJECT();
    // A null name reads as an empty string.
    EXPECT_EQ(second->GETSTRING("name"), "");
    EXPECT_EQ(second->GETDATE("tgl"), Date::FromYMD(2024, 4, 5));
    // A server that sends null where a list belongs gives no list, not garbage.
    EXPECT_EQ(root->GETJSONVALUE("extra")->VALASARRAY(), nullptr);
    EXPECT_EQ(root->GETJSONVALUE("extra")->VALASOBJECT(), nullptr);
}

TEST(JsonReader, GrowsItsBufferAndKeepsTheLargestSize) {
    JSONPARSER parser;
    // Every parser starts with a 65536-byte buffer.
    EXPECT_EQ(parser.BufferSize(), 65536u);
    std::string large = "[\"" + std::string(100000 - 4, 'x') + "\"]";
    ASSERT_EQ(large.size(), 100000u);
    ASSERT_TRUE(parser.LOADFROMSTRING(large));
    // 100000 bytes do not fit in 65536, so the buffer doubles to 131072 and keeps that size for
    // the smaller text after it.
    EXPECT_EQ(parser.BufferSize(), 131072u);
    ASSERT_TRUE(parser.LOADFROMSTRING("[1,2,3,4]"));
    EXPECT_EQ(parser.BufferSize(), 131072u);
    EXPECT_EQ(parser.ROOTJSON()->VALASARRAY()->SIZE(), 4);

    // 3000004 bytes: doubling from 131072 reaches 1048576, then two 1 MB steps give 3145728, the
    // first size that holds the text.
    std::string huge = "[\"" + std::string(3000000, 'y') + "\"]";
    ASSERT_TRUE(parser.LOADFROMSTRING(huge));
    EXPECT_EQ(parser.BufferSize(), 3145728u) << "doubling to 1 MB, then 1 MB steps";
}

class JsonFileTest : public ::testing::Test {
protected:
    // Each call replaces the same test.json in the fixture's folder.
    std::string Write(const std::string& content) { return folder_.Write("test.json", content); }
    // Each test gets a new folder, removed with its files when the fixture is destroyed.
    const testing::ScratchFolder folder_{"json_reader"};
};

TEST_F(JsonFileTest, LoadsAFileAndFailsQuietlyOnMissingOrEmptyOnes) {
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMFILE(Write("{\"a\":[1,\"b\"]}")));
    EXPECT_EQ(parser.ROOTJSON()->VALASOBJECT()->GETJSONVALUE("a")->VALASARRAY()->GETJSON(2)->VALASSTRING(), "b");

    // Set beforehand so the checks can show that loads failing on an empty or missing file leave
    // both the message and the root unchanged.
    parser.CERRMSG = "earlier";
    EXPECT_FALSE(parser.LOADFROMFILE(Write("")));
    // The path runs through a folder that does not exist, so the file cannot be opened.
    EXPECT_FALSE(parser.LOADFROMFILE(folder_ / "no such folder/x.json"));
    EXPECT_EQ(parser.CERRMSG, "earlier");
    EXPECT_EQ(parser.ROOTJSON()->VALASOBJECT()->SIZE(), 1) << "the root stays";

    // A file that opens but does not parse gets the same message a text load gives.
    EXPECT_FALSE(parser.LOADFROMFILE(Write("{\"a\"")));
    EXPECT_EQ(parser.CERRMSG, "JSONParser:ParseObject() - Error: No colon ':' found for key 'a'. Position = 4/4");
}

}  // namespace
}  // namespace brinsolate
