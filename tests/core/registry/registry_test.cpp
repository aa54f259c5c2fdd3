// The registry object against the real (Wine) registry, below a test key of
// its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/registry/registry.h"

namespace brinsolate {
namespace {

// All tests write below this key, and the fixture deletes it whole afterwards.
const char* const kTestRoot = "Software\\Morvek\\BrinsolateRegistryClassTest";

// Each test's CLASS_HKCU works below the test key, so subkeys such as "Texts" or "" resolve there.
class RegistryObject : public ::testing::Test {
protected:
    RegistryObject() { registry.WORKING_SUBKEY(kTestRoot); }
    ~RegistryObject() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, kTestRoot); }

    // Stores a value of any type behind the object's back.
    void WriteRaw(const char* name, DWORD type, const void* data, DWORD size) {
        // Goes around the object so a test can plant values of any type; an ASSERT failure here
        // returns only from this helper.
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kTestRoot, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(::RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        ::RegCloseKey(key);
    }

    CLASS_HKCU registry;
};

// Traced: the default root is HKEY_LOCAL_MACHINE. HKEY_CURRENT_USER and HKEY_USERS are taken,
// while HKEY_PERFORMANCE_DATA or any other handle sets the root back to HKEY_LOCAL_MACHINE rather
// than leaving HKEY_CURRENT_USER.
TEST(RegistryRoot, PlainObjectKeepsOnlyPredefinedRoots) {
    _REGISTRY registry;
    EXPECT_EQ(registry.KEY(), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry.KEY(HKEY_CURRENT_USER), HKEY_CURRENT_USER);
    EXPECT_EQ(registry.KEY(HKEY_PERFORMANCE_DATA), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry.KEY(HKEY_USERS), HKEY_USERS);
    EXPECT_EQ(registry.KEY(reinterpret_cast<HKEY>(0x1234)), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry.LASTERROR(), 0);
    EXPECT_EQ(registry.WORKING_SUBKEY(), "");
}

// A preset answers its own root whatever handle is passed, even through a _REGISTRY reference, and
// that reference still reports the preset's class name.
TEST(RegistryRoot, PresetsCannotChangeTheirRoot) {
    CLASS_HKCU hkcu;
    CLASS_HKLM hklm;
    CLASS_HKCR hkcr;
    _REGISTRY& asBase = hkcu;
    EXPECT_EQ(asBase.KEY(HKEY_LOCAL_MACHINE), HKEY_CURRENT_USER);
    EXPECT_EQ(hkcu.KEY(), HKEY_CURRENT_USER);
    EXPECT_EQ(hklm.KEY(HKEY_CURRENT_USER), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(hkcr.KEY(), HKEY_CLASSES_ROOT);
    EXPECT_EQ(asBase.ClassName(), "CLASS_HKCU");
    EXPECT_TRUE(asBase.IsInstanceOf("_REGISTRY"_sym));
}

TEST(RegistryRoot, WorkingSubkeyIsStoredCleaned) {
    _REGISTRY registry;
    // Blanks and backslashes are stripped from both ends, and BUILD_FULL_SUBKEY joins a cleaned
    // argument with a single backslash; a lone backslash is kept as it stands.
    EXPECT_EQ(registry.WORKING_SUBKEY(" \\Software\\A\\B\\\\ "), "Software\\A\\B");
    EXPECT_EQ(registry.BUILD_FULL_SUBKEY(" C\\ "), "Software\\A\\B\\C");
    EXPECT_EQ(registry.WORKING_SUBKEY("\\"), "\\");
}

// The last case writes 3000 characters and reads back 2046, and the empty text reads as empty with
// success.
TEST_F(RegistryObject, TextsRoundTripCutToTheStoredLimit) {
    const struct {
        std::string written;
        std::string read;
    } cases[] = {
        {"Caf\xE9 12,50", "Caf\xE9 12,50"},
        {"padded   ", "padded"},  // trailing blanks are not kept
        {"", ""},
        {std::string(3000, 'x'), std::string(2046, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registry.WRITESTRING("Texts", "Value", c.written), ERROR_SUCCESS);
        EXPECT_EQ(registry.GETSTRING("Texts", "Value"), c.read) << c.written.size();
        EXPECT_EQ(registry.LASTERROR(), ERROR_SUCCESS);
    }
}

// The same 32 bits are read two ways: 0xFFFFFFFF is -1 when signed, and -123456 read unsigned is
// 4294967296 - 123456 = 4294843840.
TEST_F(RegistryObject, NumbersAreThirtyTwoBitsReadSignedOrUnsigned) {
    EXPECT_EQ(registry.WRITEWORD("", "All", 0xFFFFFFFFu), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETINT("", "All"), -1);
    EXPECT_EQ(registry.GETWORD("", "All"), 4294967295u);

    EXPECT_EQ(registry.WRITEINT("", "Negative", -123456), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETWORD("", "Negative"), static_cast<DWORD>(-123456));
    EXPECT_EQ(registry.GETINT("", "Negative"), -123456);
}

// A value of the wrong type reads as empty or zero, not as the caller's default, and still reports
// success.
TEST_F(RegistryObject, ValueOfAnotherTypeReadsEmptyNotDefault) {
    const DWORD number = 7;
    WriteRaw("Number", REG_DWORD, &number, sizeof number);
    WriteRaw("Abc", REG_SZ, "ab", 3);  // fits the 4-byte number buffer, so the query succeeds

    EXPECT_EQ(registry.GETVALUESTRING("", "Number", "default"), "");
    EXPECT_EQ(registry.LASTERROR(), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETINT("", "Abc"), 0);
    EXPECT_EQ(registry.GETVALUEDWORD("", "Abc", 99), 0u);
}

TEST_F(RegistryObject, MissingValuesAndKeysGiveDefaultsAndTheSystemCode) {
    // Makes the working key exist, so only the value is missing.
    registry.CREATEKEY("");
    EXPECT_EQ(registry.GETSTRING("", "Missing"), "");
    EXPECT_EQ(registry.LASTERROR(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry.GETVALUESTRING("", "Missing", "default"), "default");
    EXPECT_EQ(registry.GETVALUEDWORD("No\\Such\\Key", "Missing", 42), 42u);
    EXPECT_NE(registry.LASTERROR(), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETINT("No\\Such\\Key", "Missing"), 0);
}

// Only subkey names are listed, from CREATEKEY and CREATESUBKEY alike, and not the value AValue;
// sorting removes any reliance on enumeration order.
TEST_F(RegistryObject, ListsSubkeysNotValues) {
    registry.CREATEKEY("Parent\\First");
    registry.CREATESUBKEY("Parent\\Second");
    registry.WRITESTRING("Parent", "AValue", "x");

    auto names = registry.GET_SUBKEY_VALUENAMES("Parent");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(registry.LASTERROR(), ERROR_SUCCESS);

    EXPECT_TRUE(registry.GET_SUBKEY_VALUENAMES("Parent\\First").empty());
    EXPECT_EQ(registry.LASTERROR(), ERROR_SUCCESS);
    // An empty key and a missing key both give an empty list; only LASTERROR tells them apart.
    EXPECT_TRUE(registry.GET_SUBKEY_VALUENAMES("Nowhere").empty());
    EXPECT_EQ(registry.LASTERROR(), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryObject, DeletesValuesAndWholeSubtrees) {
    registry.WRITESTRING("Tree\\Leaf", "Value", "x");
    registry.WRITESTRING("Tree", "Kept", "y");

    EXPECT_EQ(registry.DELETEVALUENAME("Tree", "Kept"), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETVALUESTRING("Tree", "Kept", "gone"), "gone");
    EXPECT_EQ(registry.DELETEVALUE("Tree", "Kept"), ERROR_FILE_NOT_FOUND);

    // Tree still holds the subkey Leaf with a value, and DELETESUBKEY removes the whole subtree.
    EXPECT_EQ(registry.DELETESUBKEY("Tree"), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETVALUESTRING("Tree\\Leaf", "Value", "gone"), "gone");
    EXPECT_EQ(registry.FLUSH(), ERROR_SUCCESS);
}

TEST_F(RegistryObject, RefusesToDeleteTheWholeRoot) {
    registry.WRITESTRING("", "Value", "kept");
    _REGISTRY atRoot;
    atRoot.KEY(HKEY_CURRENT_USER);
    // Rooted at HKEY_CURRENT_USER with no working subkey, each of these empty or backslash-only
    // subkeys names the root itself and is refused.
    for (const char* subkey : {"", "  ", "\\", " \\\\ "}) {
        EXPECT_NE(atRoot.DELETESUBKEY(subkey), ERROR_SUCCESS) << '"' << subkey << '"';
        EXPECT_NE(atRoot.LASTERROR(), ERROR_SUCCESS);
    }
    // A working subkey of a lone backslash, which is stored unchanged, is refused too.
    atRoot.WORKING_SUBKEY("\\");
    EXPECT_NE(atRoot.DELETESUBKEY(""), ERROR_SUCCESS);
    EXPECT_EQ(registry.GETSTRING("", "Value"), "kept");
}

}  // namespace
}  // namespace brinsolate
