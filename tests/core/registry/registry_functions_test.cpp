// The registry functions on the application key, under a test application
// name so the real key is never touched.
#include <gtest/gtest.h>

#include <string>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"

namespace brinsolate {
namespace {

// The key the fixture's application name resolves to under HKEY_CURRENT_USER; the fixture deletes
// it afterwards, and one test writes to it directly.
const char* const kAppKey = "Software\\Morvek\\BrinsolateRegistryFunctionsTest";

class ApplicationKey : public ::testing::Test {
protected:
    ApplicationKey() {
        APPLICATIONNAMESET("BrinsolateRegistryFunctionsTest");
        // Each test starts with a fresh CLASS_HKCU object, which the registry functions use; the
        // destructor deletes the whole key tree before dropping it.
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    }
    ~ApplicationKey() override {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kAppKey);
        OREGISTRYHKCU.reset();
    }
};

TEST_F(ApplicationKey, NumbersReadBackInEveryWidth) {
    EXPECT_EQ(QZREGWRITEINT("Numbers", "Minus", -1), 0);
    EXPECT_EQ(QZREGGETINT("Numbers", "Minus"), -1);
    // -1 is stored as 32 one bits, so as DWORD it reads 4294967295, and as WORD only the low 16
    // bits remain, giving 65535.
    EXPECT_EQ(QZREGGETDWORD("Numbers", "Minus"), 4294967295u);
    EXPECT_EQ(QZREGGETWORD("Numbers", "Minus"), 65535);

    EXPECT_EQ(QZREGWRITEWORD("Numbers", "Word", 65535), 0);
    EXPECT_EQ(QZREGGETDWORD("Numbers", "Word"), 65535u);  // zero-extended, not sign-extended
    EXPECT_EQ(QZREGWRITEDWORD("Numbers", "Big", 0x12345678u), 0);
    // 0x12345678 read as a WORD keeps its low half, 0x5678.
    EXPECT_EQ(QZREGGETWORD("Numbers", "Big"), 0x5678);
    EXPECT_TRUE(QZREGSUCCESS());
}

TEST_F(ApplicationKey, TextsAreCutTo2046Characters) {
    EXPECT_EQ(QZREGWRITESTRING("A\\B\\C", "Long", std::string(5000, 'z')), 0);
    EXPECT_EQ(QZREGGETSTRING("A\\B\\C", "Long"), std::string(2046, 'z'));
}

TEST_F(ApplicationKey, DefaultsOnlyForValuesThatAreMissing) {
    EXPECT_EQ(QZREGGETINTEX("Nowhere", "Missing", -1), -1);
    EXPECT_FALSE(QZREGSUCCESS());
    // A missing value gives the default and leaves a non-zero last error, so QZREGSUCCESS is
    // false.
    EXPECT_NE(QZREGLASTERROR(), 0);
    EXPECT_EQ(QZREGGETDWORDEX("Nowhere", "Missing", 7u), 7u);
    EXPECT_EQ(QZREGGETWORDEX("Nowhere", "Missing", 9), 9);
    EXPECT_EQ(QZREGGETSTRINGEX("Nowhere", "Missing", "dflt"), "dflt");

    QZREGWRITEDWORD("Typed", "Number", 5);
    // A value stored under another type is not missing, so the EX read gives "" rather than the
    // default and counts as success.
    EXPECT_EQ(QZREGGETSTRINGEX("Typed", "Number", "dflt"), "");
    EXPECT_TRUE(QZREGSUCCESS());
    QZREGWRITESTRING("Typed", "Text", "hello");
    EXPECT_EQ(QZREGGETINTEX("Typed", "Text", 3), 3);  // a text longer than 4 bytes cannot be queried as a number
}

TEST_F(ApplicationKey, EmptySectionIsTheApplicationKeyItself) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kAppKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr), 0);
    ::RegSetValueExA(key, "WebCode", 0, REG_SZ, reinterpret_cast<const BYTE*>("W-17"), 5);
    ::RegCloseKey(key);

    // The value was written straight to the application key; an empty section and a lone backslash
    // both reach it.
    EXPECT_EQ(QZREGGETSTRING("", "WebCode"), "W-17");
    EXPECT_EQ(QZREGGETSTRING("\\", "WebCode"), "W-17");
}

TEST_F(ApplicationKey, DeletingAWindowKeyTakesItsControlsAlong) {
    QZREGWRITESTRING("WINMEMBERFIND", "Search", "name");
    QZREGWRITESTRING("WINMEMBERFIND\\oDCNAMA", "ValueStr", "Budi");
    QZREGWRITEINT("WINOTHER", "Kept", 1);

    // Deleting WINMEMBERFIND takes its subkey oDCNAMA along, while the sibling WINOTHER keeps its
    // value.
    EXPECT_EQ(QZREGDELETEKEY("WINMEMBERFIND"), 0);
    EXPECT_EQ(QZREGGETSTRINGEX("WINMEMBERFIND", "Search", "gone"), "gone");
    EXPECT_EQ(QZREGGETSTRINGEX("WINMEMBERFIND\\oDCNAMA", "ValueStr", "gone"), "gone");
    EXPECT_EQ(QZREGGETINT("WINOTHER", "Kept"), 1);

    EXPECT_EQ(QZREGCREATEKEY("Empty\\Section"), 0);
    EXPECT_EQ(QZREGGETSTRING("Empty\\Section", "Nothing"), "");
    EXPECT_EQ(QZREGLASTERROR(), ERROR_FILE_NOT_FOUND);  // the key exists, the value does not
}

TEST_F(ApplicationKey, WithoutRegistryObjectNothingIsTouched) {
    QZREGWRITESTRING("", "Value", "stored");
    QZREGGETINTEX("Nowhere", "Missing", 0);  // leaves a failure behind on the object
    OREGISTRYHKCU.reset();

    // With OREGISTRYHKCU gone, reads give empty or zero rather than the default, and the failure
    // left on the destroyed object no longer shows.
    EXPECT_EQ(QZREGGETSTRING("", "Value"), "");
    EXPECT_EQ(QZREGGETINTEX("", "Value", 5), 0);
    EXPECT_EQ(QZREGGETSTRINGEX("", "Value", "dflt"), "");
    EXPECT_TRUE(QZREGSUCCESS());
    // Writes and deletes answer 0 yet store nothing, as the reads after the new object show.
    EXPECT_EQ(QZREGWRITESTRING("", "Other", "x"), 0);
    EXPECT_EQ(QZREGDELETEKEY(""), 0);

    OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    EXPECT_EQ(QZREGGETSTRINGEX("", "Other", "never written"), "never written");
    EXPECT_EQ(QZREGGETSTRING("", "Value"), "stored");
}

}  // namespace
}  // namespace brinsolate
