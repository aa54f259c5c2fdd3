// Which voucher ranges the form lets through, and the codes a range saves.
#include "members/form/voucher_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brinsolate {
namespace {

// One row of the refusal tables: a start code, an end code and the exact refusal text expected,
// where an empty refusal means the pair is let through.
struct RefusalCase {
    const char* start;
    const char* end;
    const char* refusal;
};

// Equal codes pass, and so do "VC0998" and "VC1001", which have the same width. The reversed check
// is expected even for numbers past 32 bits, as in "VC99999999999" before "VC00000000001". A
// different suffix, as in "VC0008X" with "VC0012", gets the differ-only refusal, not the length
// one.
TEST(VoucherRange, TheFormRefusesReversedRangesByTheNumberAfterThePrefixThenShortEndCodes) {
    const RefusalCase cases[] = {
        {"VC0008", "VC0012", ""},
        {"VC0012", "VC0008", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"120", "100", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"VC0008", "VC0008", ""},
        {"VC0008", "VC012", "Invalid Code ( Length did not match ) !"},
        {"VC0998", "VC1001", ""},
        {"VC0008", "VC00120", "Invalid Code ( Length did not match ) !"},
        {"VCX", "VCA", ""},                      // no digit: refused when the range is read
        {"VC00000000001", "VC99999999999", ""},  // beyond 32 bits: refused when read
        {"VC99999999999", "VC00000000001", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"VC2024-0050", "VC2024-0001", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"VC2024-0001", "VC2025-0050", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
        {"VC0008X", "VC0012Y", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
        {"VC0008X", "VC0012", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
        {"VC0008", "VCEND", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
    };
    // Both codes go into the failure message so a failing row can be found.
    for (const RefusalCase& c : cases)
        EXPECT_EQ(VoucherRangeRefusal(c.start, c.end), c.refusal) << c.start << " .. " << c.end;
}

TEST(VoucherRange, CodesKeepThePrefixAndTheStartCodesWidth) {
    // It is seeded with "old" so the test shows that a successful read clears the refusal to "".
    std::string refusal = "old";
    // Blanks around both codes are trimmed, so endCode comes back as "VC0012".
    const std::optional<VoucherRange> range = ReadVoucherRange("  VC0008 ", "VC0012  ", refusal);
    ASSERT_TRUE(range);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(range->endCode, "VC0012");
    std::vector<std::string> codes;
    for (uint32_t n = range->first; n <= range->last; ++n) codes.push_back(range->Code(n));
    EXPECT_EQ(codes, (std::vector<std::string>{"VC0008", "VC0009", "VC0010", "VC0011", "VC0012"}));
    // Code pads to the start code's four digits but never cuts them, so 123456 is wider and is
    // written in full.
    EXPECT_EQ(range->Code(123456), "VC123456") << "a wider number is written whole";

    // With no prefix, a code is the number alone.
    const std::optional<VoucherRange> plain = ReadVoucherRange("7", "9", refusal);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Code(8), "8");
    // 4294967295 is the largest uint32_t, so it is still accepted as the last number; 4294967296
    // is refused as too large below.
    const std::optional<VoucherRange> top = ReadVoucherRange("N4294967294", "N4294967295", refusal);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->last, 4294967295u);
}

// The number is the last run of digits; what stands before and after it is
// kept on every code.
TEST(VoucherRange, TextAroundTheLastNumberIsKeptOnEveryCode) {
    // Each row gives a range, its first three codes or fewer, how many codes it has and its last
    // code, which endCode must also equal.
    struct RangeCase {
        const char* start;
        const char* end;
        std::vector<std::string> firstCodes;  // up to three
        size_t count;
        const char* lastCode;
    };
    // In "0998" to "1001" the width comes from the start code, so 1000 keeps four digits. "12-A"
    // puts the number first with text after it, and " 7 " shows trimming.
    const RangeCase cases[] = {
        {"VC2024-0001", "VC2024-0050", {"VC2024-0001", "VC2024-0002", "VC2024-0003"}, 50, "VC2024-0050"},
        {"VC0008X", "VC0012X", {"VC0008X", "VC0009X", "VC0010X"}, 5, "VC0012X"},
        {"A1B0008", "A1B0012", {"A1B0008", "A1B0009", "A1B0010"}, 5, "A1B0012"},
        {"0998", "1001", {"0998", "0999", "1000"}, 4, "1001"},
        {"12-A", "14-A", {"12-A", "13-A", "14-A"}, 3, "14-A"},
        {" 7 ", "7", {"7"}, 1, "7"},
    };
    for (const RangeCase& c : cases) {
        std::string refusal;
        const std::optional<VoucherRange> range = ReadVoucherRange(c.start, c.end, refusal);
        ASSERT_TRUE(range) << c.start << " .. " << c.end << ": " << refusal;
        std::vector<std::string> codes;
        // A uint64_t counter keeps the loop finite when last is 4294967295, where a uint32_t would
        // wrap to 0 and pass the test again.
        for (uint64_t n = range->first; n <= range->last; ++n) codes.push_back(range->Code(uint32_t(n)));
        ASSERT_EQ(codes.size(), c.count) << c.start;
        EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + std::min<size_t>(3, codes.size())),
                  c.firstCodes)
            << c.start;
        EXPECT_EQ(codes.back(), c.lastCode) << c.start;
        EXPECT_EQ(range->endCode, c.lastCode) << c.start;
    }
}

// A refused read returns no range and sets the reason. "VC1" with "VC99999999999" is expected to
// report the length mismatch, not the size.
TEST(VoucherRange, RangesThatCannotBeCountedAreRefusedWithTheirReason) {
    const RefusalCase cases[] = {
        {"VOUCHER", "VOUCHER", "System could not find starting number, invalid Voucher Code !"},
        {"   ", "VC1", "System could not find starting number, invalid Voucher Code !"},
        {"VC4294967296", "VC4294967296", "Invalid Code ( Number too large ) !"},
        {"VC1", "VC99999999999", "Invalid Code ( Length did not match ) !"},
        {"VC00000000001", "VC99999999999", "Invalid Code ( Number too large ) !"},
        {"VC0008X", "VC0012", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
        {"VC0008", "VC00012", "Invalid Code ( Length did not match ) !"},
    };
    for (const RefusalCase& c : cases) {
        // A fresh string for each case means every check sees only that read's refusal.
        std::string refusal;
        EXPECT_FALSE(ReadVoucherRange(c.start, c.end, refusal)) << c.start;
        EXPECT_EQ(refusal, c.refusal) << c.start;
    }
}

}  // namespace
}  // namespace brinsolate
