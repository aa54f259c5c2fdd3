// Which voucher ranges the form lets through, and the codes a range saves.
#include "members/form/voucher_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace brinsolate {
namespace {

struct RefusalCase {
    const char* start;
    const char* end;
    const char* refusal;
};

TEST(VoucherRange, TheFormRefusesReversedRangesByTheNumberAfterThePrefixThenShortEndCodes) {
    const RefusalCase cases[] = {
        {"VC0008", "VC0012", ""},
        {"VC0012", "VC0008", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"120", "100", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"VC0008", "VC0008", ""},
        {"VC0008", "VC012", "Invalid Code ( Length did not match ) !"},
        {"VC0998", "VC1001", ""},
        {"VC0008", "VC00120", ""},               // a longer end code may count further
        {"VCX", "VCA", ""},                      // no digit: refused when the range is read
        {"VC99999999999", "VC00000000001", ""},  // beyond 32 bits: refused when read
    };
    for (const RefusalCase& c : cases)
        EXPECT_EQ(VoucherRangeRefusal(c.start, c.end), c.refusal) << c.start << " .. " << c.end;
}

TEST(VoucherRange, CodesKeepThePrefixAndTheStartCodesWidth) {
    std::string refusal = "old";
    const std::optional<VoucherRange> range = ReadVoucherRange("  VC0008 ", "VC0012  ", refusal);
    ASSERT_TRUE(range);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(range->endCode, "VC0012");
    std::vector<std::string> codes;
    for (uint32_t n = range->first; n <= range->last; ++n) codes.push_back(range->Code(n));
    EXPECT_EQ(codes, (std::vector<std::string>{"VC0008", "VC0009", "VC0010", "VC0011", "VC0012"}));
    EXPECT_EQ(range->Code(123456), "VC123456") << "a wider number is written whole";

    const std::optional<VoucherRange> plain = ReadVoucherRange("7", "9", refusal);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Code(8), "8");
    const std::optional<VoucherRange> top = ReadVoucherRange("N4294967294", "N4294967295", refusal);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->last, 4294967295u);
}

TEST(VoucherRange, StartCodesWithoutADigitAndNumbersBeyond32BitsAreRefused) {
    const RefusalCase cases[] = {
        {"VOUCHER", "VOUCHER", "System could not find starting number, invalid Voucher Code !"},
        {"   ", "VC1", "System could not find starting number, invalid Voucher Code !"},
        {"VC4294967296", "VC4294967296", "Invalid Code ( Number too large ) !"},
        {"VC1", "VC99999999999", "Invalid Code ( Number too large ) !"},
    };
    for (const RefusalCase& c : cases) {
        std::string refusal;
        EXPECT_FALSE(ReadVoucherRange(c.start, c.end, refusal)) << c.start;
        EXPECT_EQ(refusal, c.refusal) << c.start;
    }
}

}  // namespace
}  // namespace brinsolate
