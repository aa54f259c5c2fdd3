// Key paths as callers type them.
#include <gtest/gtest.h>

#include "core/registry/registry_path.h"

namespace brinsolate {
namespace {

// CleanRegistryPath trims outer blanks first and then leading and trailing backslashes;
// backslashes alone leave one, blanks alone leave nothing.
TEST(RegistryPath, CleansBlanksAndBackslashes) {
    const struct {
        const char* typed;
        const char* cleaned;
    } cases[] = {
        {"  \\Software\\A\\B\\\\  ", "Software\\A\\B"},
        {"\\", "\\"},
        {"\\\\\\", "\\"},
        {"   ", ""},
        {"", ""},
        {"A\\B", "A\\B"},
        {" \\ A \\ ", " A "},  // only the outer blanks go; inner ones are part of the name
    };
    for (const auto& c : cases) EXPECT_EQ(CleanRegistryPath(c.typed), c.cleaned) << '"' << c.typed << '"';
}

// JoinRegistryPath cleans the subkey and appends it after a backslash; a subkey that cleans to
// nothing or to a lone backslash leaves the working key as it is, so "" with "\\" gives "".
TEST(RegistryPath, JoinsSubkeyToWorkingSubkey) {
    const struct {
        const char* working;
        const char* subkey;
        const char* full;
    } cases[] = {
        {"Software\\A", " C\\ ", "Software\\A\\C"},
        {"Software\\A", "\\", "Software\\A"},
        {"Software\\A", "", "Software\\A"},
        {"", "\\X\\", "X"},
        {"", "\\", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinRegistryPath(c.working, c.subkey), c.full) << '"' << c.working << "\" + \"" << c.subkey << '"';
}

}  // namespace
}  // namespace brinsolate
