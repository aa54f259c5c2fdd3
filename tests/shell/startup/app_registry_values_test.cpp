// The program's registry values on a fresh key: defaults for what is
// missing, "" or 0 for a value of another type, the 16-bit readings, and no
// registry object at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/win32/handles.h"
#include "shell/startup/app_registry_values.h"
#include "test_app_key.h"

namespace brinsolate {
namespace {

// A test key of each test's own, so every read starts from the fresh key.
class AppValues : public ::testing::Test {
protected:
    testing::TestAppKey key;
};

TEST_F(AppValues, ReadsWithADefaultAnswerTheDefaultOnlyForWhatIsMissing) {
    // The trailing blanks are written so the read can show them trimmed.
    ASSERT_EQ(APPREGWRITESTRING("Lokasi", "127.0.0.1:8080/shop   "), 0);
    // -2 is stored as a number; its double-word reading is 4294967294 (2^32 - 2), and its low 16
    // bits are 65534 (0xFFFE).
    ASSERT_EQ(APPREGWRITEINT("KodeCabang", -2), 0);
    // Two characters, short enough to read as a number without a "more data" answer; the number
    // read is 0.
    ASSERT_EQ(APPREGWRITESTRING("Short", "12"), 0);

    const struct {
        const char* what;
        std::function<std::string()> read;
        std::string expected;
        bool ok;  // APPREGISOK() afterwards
    } cases[] = {
        {"missing text", [] { return APPREGGETSTRING("Nowhere", "dflt"); }, "dflt", false},
        {"missing text, no default", [] { return APPREGREADSTRING("Nowhere"); }, "", false},
        {"text, trailing blanks gone", [] { return APPREGGETSTRING("Lokasi", "dflt"); }, "127.0.0.1:8080/shop", true},
        {"number read as text", [] { return APPREGGETSTRING("KodeCabang", "dflt"); }, "", true},
        {"missing number", [] { return std::to_string(APPREGGETINT("Nowhere", 7)); }, "7", false},
        {"number", [] { return std::to_string(APPREGGETINT("KodeCabang", 7)); }, "-2", true},
        {"short text read as number", [] { return std::to_string(APPREGGETINT("Short", 7)); }, "0", true},
        // Windows answers "more data" for a text longer than a number: a failed read.
        {"long text read as number", [] { return std::to_string(APPREGGETINT("Lokasi", 7)); }, "7", false},
        {"number as double word", [] { return std::to_string(APPREGGETWORD("KodeCabang", 7)); }, "4294967294", true},
        {"missing double word", [] { return std::to_string(APPREGGETWORD("Nowhere", 7)); }, "7", false},
        {"low 16 bits of the number", [] { return std::to_string(APPREGREADINTW("KodeCabang")); }, "65534", true},
        {"low 16 bits of the word", [] { return std::to_string(APPREGREADWORDW("KodeCabang")); }, "65534", true},
        {"16-bit word", [] { return std::to_string(APPREGGETWORDW("KodeCabang", 9)); }, "65534", true},
        {"missing 16-bit word", [] { return std::to_string(APPREGGETWORDW("Nowhere", 9)); }, "9", false},
    };
    // After each read, the ok flag and the last error must agree: a nonzero error exactly when the
    // read failed.
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(APPREGISOK(), c.ok) << c.what;
        EXPECT_EQ(APPREGLASTERROR() != 0, !c.ok) << c.what;
    }
}

TEST_F(AppValues, WritesCreateTheKeyAndCutLongTexts) {
    // 0x12345 needs more than 16 bits: the double word reads it back whole, while the 16-bit read
    // keeps only 0x2345.
    EXPECT_EQ(APPREGWRITEWORD("Word", 0x12345u), 0);
    EXPECT_EQ(APPREGREADWORD("Word"), 0x12345u);
    EXPECT_EQ(APPREGREADWORDW("Word"), 0x2345);
    EXPECT_EQ(APPREGWRITESTRING("Long", std::string(3000, 'w')), 0);
    // 3000 characters written come back as 2046.
    EXPECT_EQ(APPREGREADSTRING("Long"), std::string(2046, 'w'));
}

TEST(AppValuesWithoutRegistry, ReadEmptyAndWriteNothing) {
    testing::TestAppKey key;
    // Drops the registry object, so every read and write below runs without one.
    OREGISTRYHKCU.reset();
    EXPECT_EQ(APPREGGETSTRING("Lokasi", "dflt"), "");  // no error was reported, so no default
    EXPECT_EQ(APPREGGETINT("KodeCabang", 7), 0);
    EXPECT_EQ(APPREGREADWORD("Word"), 0u);
    // Writes answer 0 without a registry, yet store nothing, as the key check below shows.
    EXPECT_EQ(APPREGWRITESTRING("Lokasi", "x"), 0);
    EXPECT_EQ(APPREGWRITEINT("KodeCabang", 1), 0);
    // No call here sets an error, which is why the read above answered "" and not its default.
    EXPECT_TRUE(APPREGISOK());
    EXPECT_EQ(APPREGLASTERROR(), 0);
    RegistryKey opened;
    // The program's key must not exist under HKEY_CURRENT_USER.
    EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, AppRegistryKey().c_str(), 0, KEY_READ, opened.put()), ERROR_SUCCESS)
        << "nothing was written";
}

}  // namespace
}  // namespace brinsolate
