/*
 * Checks the member record and its helpers. CARDSERIALVALIDASI wraps a card serial in random
 * letter codes. A new DBMEMBER starts empty. ReadMemberFromAnswerRow fills a member from a parsed
 * JSON row and returns "" on success or a refusal text. CheckedMemberId accepts only whole ids
 * from 1 to 2147483647. Each row is parsed by JSONPARSER, and its root object goes to the reader.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "core/json/json_object.h"
#include "core/json/json_parser.h"
#include "link/records/member_id.h"
#include "link/records/member_record.h"

namespace brinsolate {
namespace {

// Whether text[at..at+3) is a random letter's code: two upper-case hex digits
// of "A".."Z" and a blank. Answers the letter, or 0.
char LetterCodeAt(const std::string& text, std::size_t at) {
    // substr stops at the end of the text, so a code that runs past it comes back shorter and is
    // refused. An `at` beyond the size would make substr throw.
    const std::string code = text.substr(at, 3);
    if (code.size() != 3 || code[2] != ' ') return 0;
    // stoi reads base 16, so "4D " gives 77, the code of 'M'. The check below allows lower-case
    // hex only in the second digit, because it looks at the first digit alone.
    const int value = std::stoi(code.substr(0, 2), nullptr, 16);
    const bool upperHex =
        std::isupper(static_cast<unsigned char>(code[0])) || std::isdigit(static_cast<unsigned char>(code[0]));
    return value >= 'A' && value <= 'Z' && upperHex ? static_cast<char>(value) : 0;
}

TEST(CardSerialValidasi, WrapsTheSerialBetweenRandomLetterCodes) {
    const std::string serial = "1A2B3C4D";
    bool sawDifferentTexts = false;
    std::string first;
    for (int i = 0; i < 500; ++i) {
        const std::string text = CARDSERIALVALIDASI(serial);
        // The 23 characters are laid out as follows. Codes at 0 and 3 fill 0..5. The first six
        // serial characters fill 6..11. Codes at 12, 15 and 18 fill 12..20. The serial's last two
        // characters fill 21..22.
        ASSERT_EQ(text.size(), 23u) << text;
        EXPECT_EQ(text.substr(6, 6), "1A2B3C") << text;
        EXPECT_EQ(text.substr(21, 2), "4D") << text;
        const char letters[] = {LetterCodeAt(text, 0), LetterCodeAt(text, 3), LetterCodeAt(text, 12),
                                LetterCodeAt(text, 15), LetterCodeAt(text, 18)};
        for (char letter : letters) EXPECT_NE(letter, 0) << text;
        // No letter repeats the one before it within one random group.
        EXPECT_NE(letters[0], letters[1]) << text;
        EXPECT_NE(letters[2], letters[3]) << text;
        EXPECT_NE(letters[3], letters[4]) << text;
        if (i == 0) first = text;
        // Randomness is tested only as this: at least one of the 500 texts differs from the first.
        sawDifferentTexts = sawDifferentTexts || text != first;
    }
    EXPECT_TRUE(sawDifferentTexts);
}

TEST(CardSerialValidasi, EmptyAndShortSerials) {
    EXPECT_EQ(CARDSERIALVALIDASI(""), "");
    const std::string shortText = CARDSERIALVALIDASI("ABC");
    // "ABC" gives 6 + 3 + 9 = 18 characters. The whole serial fits before the three-code group,
    // and nothing follows that group.
    ASSERT_EQ(shortText.size(), 6u + 3u + 9u);
    EXPECT_EQ(shortText.substr(6, 3), "ABC");

    DBMEMBER member;
    // VALIDASI works from CSERIALNUM. An empty record gives "", and "0011AABB" puts "0011AA" at
    // position 6.
    EXPECT_EQ(member.VALIDASI(), "");
    member.CSERIALNUM = "0011AABB";
    EXPECT_EQ(member.VALIDASI().substr(6, 6), "0011AA");
}

TEST(MemberRecord, NewRecordIsEmpty) {
    const DBMEMBER member;
    EXPECT_TRUE(member.DNONAKTIF.IsEmpty());
    EXPECT_TRUE(member.DTGLLAHIR.IsEmpty());
    EXPECT_EQ(member.LIID, 0);
    EXPECT_EQ(member.WJENISKEL, 0);
    EXPECT_FALSE(member.LEMPTYPIN);
    EXPECT_EQ(member.CKODE + member.CNAMA + member.CALAMAT + member.CTELEPON + member.CNOKTP + member.CEMAIL +
                  member.CCATATAN + member.CSERIALNUM,
              "");
}

TEST(MemberRecord, ReadsAnAnswerRowWithTheTypedGetters) {
    JSONPARSER parser;
    ASSERT_TRUE(parser.LOADFROMSTRING(
        R"({"id":"42","kode":"M0042 ","nama":"Ann  ","alamat":"Jl. 1","telepon":"0812","noktp":"33",)"
        R"("jeniskel":2,"tgllahir":"1990-01-31","email":"a@b.c","catatan":"x","nonaktif":"0000-00-00",)"
        R"("EmptyPIN":true})"));
    const auto row = parser.ROOTJSON()->VALASOBJECT();
    ASSERT_TRUE(row);
    DBMEMBER member;
    member.CSERIALNUM = "kept";
    // CSERIALNUM is set first to show that the reader leaves it alone. The id arrives as the text
    // "42" and still reads. "0000-00-00" gives an empty date.
    ASSERT_EQ(ReadMemberFromAnswerRow(member, *row), "");
    EXPECT_EQ(member.LIID, 42);
    EXPECT_EQ(member.CKODE, "M0042 ");  // texts exactly as received
    EXPECT_EQ(member.CNAMA, "Ann  ");
    EXPECT_EQ(member.WJENISKEL, 2);
    EXPECT_EQ(member.DTGLLAHIR, Date::FromYMD(1990, 1, 31));
    EXPECT_TRUE(member.DNONAKTIF.IsEmpty());
    EXPECT_TRUE(member.LEMPTYPIN);
    EXPECT_EQ(member.CSERIALNUM, "kept");  // the serial comes from the card, not the answer
}

// The card and the client hold 32 bits: every id past them, or no id, is
// refused rather than cut; a text is an id only when it is the id's digits.
TEST(MemberId, OnlyWholeNumbersFromOneTo2Pow31Minus1AreIds) {
    const struct {
        const char* text;
        std::optional<std::int32_t> id;
    } texts[] = {
        {"1", 1},           {"2147483647", 2147483647},
        {"57;123456", {}},  {" 12", {}},
        {"2abc", {}},       {"12abc", {}},
        {"2.5", {}},        {"2 3", {}},
        {"1e3", {}},        {"2147483648", {}},
        {"4294967297", {}}, {"0", {}},
        {"-5", {}},         {"", {}},
        {"abc", {}},        {"99999999999999999999", {}},
    };
    // Each text must give exactly the listed id. Leading blanks, trailing letters, fractions,
    // exponents, zero, negatives and anything above 2147483647 give no id.
    for (const auto& c : texts) EXPECT_EQ(CheckedMemberId(std::string_view(c.text)), c.id) << c.text;
    const struct {
        std::int64_t number;
        std::optional<std::int32_t> id;
    } numbers[] = {{42, 42}, {2147483647, 2147483647}, {2147483648, {}}, {4294967297, {}}, {0, {}}, {-1, {}}};
    // The numeric overload keeps the same range. 4294967297 is 2^32 + 1, which would become 1 if
    // cut to 32 bits, so it is refused rather than cut.
    for (const auto& c : numbers) EXPECT_EQ(CheckedMemberId(c.number), c.id) << c.number;
}

TEST(MemberRecord, ARowWithoutAValidIdIsNoMember) {
    for (const char* row :
         {R"({"id":4294967297,"nama":"Big"})", R"({"id":"4294967297"})", R"({"nama":"No id"})", R"({"id":null})",
          R"({"id":"2abc"})", R"({"id":"12abc"})", R"({"id":"2.5"})", R"({"id":2.5})", R"({"id":"2 3"})",
          R"({"id":"1e3"})", R"({"id":" 2"})", R"({"id":true})"}) {
        JSONPARSER parser;
        ASSERT_TRUE(parser.LOADFROMSTRING(row)) << row;
        DBMEMBER member;
        // rfind at position 0 tests that the refusal starts with the prefix, whatever value
        // follows it.
        EXPECT_EQ(ReadMemberFromAnswerRow(member, *parser.ROOTJSON()->VALASOBJECT())
                      .rfind("The server answered an invalid member id: ", 0),
                  0u)
            << row;
        EXPECT_EQ(member.LIID, 0) << row;
    }
}

// The sex is read whole too: "1abc" is no male.
TEST(MemberRecord, ARowWhoseSexDoesNotReadWholeIsRefused) {
    const struct {
        const char* row;
        const char* refusal;  // "" when the row reads
        std::uint16_t sex;
    } cases[] = {
        {R"({"id":7,"jeniskel":1})", "", 1},
        {R"({"id":7,"jeniskel":"2"})", "", 2},
        {R"({"id":7})", "", 0},
        {R"({"id":7,"jeniskel":"1abc"})", "The server answered an invalid sex: 1abc", 0},
        {R"({"id":7,"jeniskel":1.5})", "The server answered an invalid sex: 1.5", 0},
        {R"({"id":7,"jeniskel":70000})", "The server answered an invalid sex: 70000", 0},
        {R"({"id":7,"jeniskel":-1})", "The server answered an invalid sex: -1", 0},
    };
    for (const auto& c : cases) {
        JSONPARSER parser;
        ASSERT_TRUE(parser.LOADFROMSTRING(c.row)) << c.row;
        DBMEMBER member;
        EXPECT_EQ(ReadMemberFromAnswerRow(member, *parser.ROOTJSON()->VALASOBJECT()), c.refusal) << c.row;
        // An empty refusal marks a row that reads, and only then is the sex compared. A missing
        // jeniskel gives 0.
        if (!*c.refusal) {
            EXPECT_EQ(member.WJENISKEL, c.sex) << c.row;
        }
    }
}

}  // namespace
}  // namespace brinsolate
