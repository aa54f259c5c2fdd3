// The web code kept protected: the stored text is not the code, an older
// plain value is taken once and can be stored protected, and a value that
// cannot be unprotected counts as none. Codes are compared without printing
// them: a failing test must not show a secret.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/startup/app_registry_values.h"
#include "shell/startup/protected_value_text.h"
#include "shell/startup/web_code.h"
#include "test_app_key.h"

namespace brinsolate {
namespace {

constexpr char kCode[] = "TEST-WEBCODE-7";

class WebCode : public ::testing::Test {
protected:
    testing::TestAppKey key;
};

TEST_F(WebCode, TheStoredTextIsNotTheCode) {
    ASSERT_EQ(WriteWebCode(kCode), 0);
    const std::string stored = APPREGREADSTRING("WebCode");
    EXPECT_TRUE(stored.starts_with(kProtectedValueMark));
    EXPECT_EQ(stored.find(kCode), std::string::npos) << "the code is stored in the clear";

    const StoredWebCode read = ReadWebCode();
    EXPECT_TRUE(read.code == kCode) << "the code does not read back";
    EXPECT_FALSE(read.plain);
}

TEST_F(WebCode, StoredValuesAndWhatTheyGive) {
    ASSERT_EQ(WriteWebCode(kCode), 0);
    const std::string protectedText = APPREGREADSTRING("WebCode");

    const struct {
        const char* what;
        std::optional<std::string> stored;  // nothing: no value at all
        const char* code;
        bool plain;
    } cases[] = {
        {"no value", std::nullopt, "", false},
        {"an empty value", "", "", false},
        {"an older installation's plain code", "OLD-CODE-1", "OLD-CODE-1", true},
        {"the mark with no Base64 behind it", "DPAPI:not base64!", "", false},
        {"the mark alone", "DPAPI:", "", false},
        {"Base64 of bytes that were never protected", ProtectedValueText("just some bytes"), "", false},
        {"a protected value cut short", protectedText.substr(0, protectedText.size() - 8), "", false},
    };
    for (const auto& c : cases) {
        ::SHDeleteValueA(HKEY_CURRENT_USER, AppRegistryKey().c_str(), "WebCode");
        if (c.stored) {
            ASSERT_EQ(APPREGWRITESTRING("WebCode", *c.stored), 0) << c.what;
        }
        const StoredWebCode read = ReadWebCode();
        EXPECT_TRUE(read.code == c.code) << c.what;
        EXPECT_EQ(read.plain, c.plain) << c.what;
    }
}

TEST_F(WebCode, APlainCodeIsStoredProtectedWhenWrittenAgain) {
    ASSERT_EQ(APPREGWRITESTRING("WebCode", "OLD-CODE-1"), 0);
    const StoredWebCode older = ReadWebCode();
    ASSERT_TRUE(older.plain);
    ASSERT_EQ(WriteWebCode(older.code), 0);  // what the login does after its success

    EXPECT_EQ(APPREGREADSTRING("WebCode").find("OLD-CODE-1"), std::string::npos);
    const StoredWebCode migrated = ReadWebCode();
    EXPECT_TRUE(migrated.code == "OLD-CODE-1");
    EXPECT_FALSE(migrated.plain);
}

TEST_F(WebCode, ACodeTooLongForTheRegistryTextIsNotStoredCut) {
    ASSERT_EQ(WriteWebCode(kCode), 0);
    EXPECT_NE(WriteWebCode(std::string(2000, 'x')), 0);
    EXPECT_TRUE(ReadWebCode().code == kCode) << "the kept code was lost";
}

}  // namespace
}  // namespace brinsolate
