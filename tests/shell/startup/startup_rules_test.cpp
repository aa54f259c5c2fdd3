// The portable rules of the start-up: the command-line switch and the text
// form of a protected value.
#include <gtest/gtest.h>

#include <string>

#include "shell/startup/command_line.h"
#include "shell/startup/protected_value_text.h"

namespace brinsolate {
namespace {

// The switch is the text after the last double quote, upper-cased byte by byte, with leading
// blanks dropped and trailing ones kept; only an exact "/CEKSALDO" selects the balance check. With
// no quote the whole line is taken, so an unquoted program path never matches.
TEST(CommandLine, OnlyTheSwitchAfterTheLastQuoteCounts) {
    const struct {
        const char* line;
        const char* switchPart;
        bool balanceCheck;
    } cases[] = {
        {"\"C:\\Pay\\Brinsolate.exe\" /CEKSALDO", "/CEKSALDO", true},
        {"\"C:\\Pay\\Brinsolate.exe\" /cekSaldo", "/CEKSALDO", true},  // any letter case
        {"\"C:\\Pay\\Brinsolate.exe\"    /ceksaldo", "/CEKSALDO", true},
        {"\"C:\\Pay\\Brinsolate.exe\"", "", false},
        {"\"C:\\Pay\\Brinsolate.exe\" /CEKSALDO ", "/CEKSALDO ", false},  // trailing blanks stay
        {"\"C:\\Pay\\Brinsolate.exe\" /CEKSALDO2", "/CEKSALDO2", false},
        {"\"C:\\Pay\\Brinsolate.exe\" \"/CEKSALDO\"", "", false},  // the quoted switch is cut with the quote
        {"\"C:\\Pay\\Brinsolate.exe\" /x \"y\" /CEKSALDO", "/CEKSALDO", true},              // after the last quote
        {"C:\\Pay\\Brinsolate.exe /CEKSALDO", "C:\\PAY\\BRINSOLATE.EXE /CEKSALDO", false},  // no quote: whole line
        {"/ceksaldo", "/CEKSALDO", true},
        {"", "", false},
        {"\"C:\\Caf\xe9\\Brinsolate.exe\" /ceksaldo", "/CEKSALDO", true},
        {"C:\\Caf\xe9 /a", "C:\\CAF\xe9 /A", false},  // code-page bytes stay as they are
    };
    for (const auto& c : cases) {
        // Both functions read the same line, so the switch part and the balance-check answer must
        // agree for each case.
        EXPECT_EQ(CommandLineSwitch(c.line), c.switchPart) << c.line;
        EXPECT_EQ(IsBalanceCheckCommandLine(c.line), c.balanceCheck) << c.line;
    }
}

// A round trip for one byte, two, three, bytes with a zero or above 0x7F, and 300 bytes: each must
// come back from ReadStoredText unchanged and marked Protected.
TEST(ProtectedValueText, ReadsBackWhatItWrites) {
    const std::string samples[] = {std::string("\x01", 1), "ab", "abc", std::string("\0\xff\x80 z", 5),
                                   std::string(300, '\xa5')};
    for (const std::string& bytes : samples) {
        const std::string text = ProtectedValueText(bytes);
        EXPECT_TRUE(text.starts_with("DPAPI:")) << text;
        // The search starts at 6, just past the "DPAPI:" mark, so only the Base64 body must stay
        // within the alphabet and "=".
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", 6),
                  std::string::npos)
            << text;
        const StoredText read = ReadStoredText(text);
        EXPECT_EQ(read.kind, StoredTextKind::Protected) << text;
        EXPECT_EQ(read.bytes, bytes) << text;
    }
    // The text is the mark plus standard Base64 of the bytes given: three bytes "Man" give four
    // characters "TWFu", two give three characters and one "=", one gives two characters and "==".
    EXPECT_EQ(ProtectedValueText("Man"), "DPAPI:TWFu");
    EXPECT_EQ(ProtectedValueText("Ma"), "DPAPI:TWE=");
    EXPECT_EQ(ProtectedValueText("M"), "DPAPI:TQ==");
}

// Only text beginning with the exact upper-case mark is decoded; anything else, the empty text
// too, is Plain and passes through as it is. After the mark, an empty body, a length that is not a
// multiple of four, padding before the end, a blank, or "T===" all give Damaged with no bytes.
TEST(ProtectedValueText, TellsPlainProtectedAndDamagedTextsApart) {
    const struct {
        const char* text;
        StoredTextKind kind;
        const char* bytes;
    } cases[] = {
        {"", StoredTextKind::Plain, ""},
        {"OLD-CODE", StoredTextKind::Plain, "OLD-CODE"},
        {"dpapi:TWFu", StoredTextKind::Plain, "dpapi:TWFu"},  // the mark is exact
        {"DPAPI:TWFu", StoredTextKind::Protected, "Man"},
        {"DPAPI:TQ==", StoredTextKind::Protected, "M"},
        {"DPAPI:", StoredTextKind::Damaged, ""},
        {"DPAPI:TWF", StoredTextKind::Damaged, ""},       // cut
        {"DPAPI:TQ=A", StoredTextKind::Damaged, ""},      // padding inside
        {"DPAPI:TQ==TWFu", StoredTextKind::Damaged, ""},  // padding before the end
        {"DPAPI:TW u", StoredTextKind::Damaged, ""},
        {"DPAPI:T===", StoredTextKind::Damaged, ""},
    };
    for (const auto& c : cases) {
        const StoredText read = ReadStoredText(c.text);
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.bytes, c.bytes) << c.text;
    }
}

}  // namespace
}  // namespace brinsolate
