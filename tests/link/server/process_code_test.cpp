#include <gtest/gtest.h>

#include "link/server/process_code.h"

namespace brinsolate {
namespace {

struct DecodeCase {
    const char* coded;
    const char* webCode;
    std::string code;
};

TEST(ProcessCode, DecodesGroupsOfThreeXoredWithTheWebCode) {
    // 'A' ^ 'K' = 10, 'b' ^ 'E' = 39, '7' ^ 'Y' = 110
    const DecodeCase cases[] = {
        {"010039110", "KEY", "Ab7"},
        {"010039110", "KEYLONGER", "Ab7"},
        {"01003911", "KEY", "Ab"},  // a rest of two digits is ignored
        {"0100391", "KEY", "Ab"},   // a rest of one digit too
        {"010039110", "KE", ""},    // web code shorter than the code
        {"", "", ""},
        {"010", "", ""},                          // empty web code, any code
        {"331", "\x01", std::string(1, '\x4A')},  // 331 keeps its low eight bits (75) ^ 1
        {"000", "A", "A"},
    };
    for (const auto& c : cases) EXPECT_EQ(GETCODEDECODE(c.coded, c.webCode), c.code) << c.coded << " / " << c.webCode;
}

TEST(ProcessCode, CodedTextFollowsKode) {
    EXPECT_EQ(CodedTextOfAnswer("Kode:010039"), "010039");
    EXPECT_EQ(CodedTextOfAnswer("\r\nKode:010"), "010");
    EXPECT_EQ(CodedTextOfAnswer("Code010039"), "010039");  // no "Kode:": from the fifth character
    EXPECT_EQ(CodedTextOfAnswer("Kod"), "");
}

}  // namespace
}  // namespace brinsolate
