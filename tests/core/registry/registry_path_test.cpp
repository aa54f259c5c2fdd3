// Key paths as callers type them, and the window key chain.
#include <gtest/gtest.h>

#include <string>

#include "core/registry/registry_path.h"
#include "core/registry/window_registry_key.h"

namespace brinsolate {
namespace {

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
    for (const auto& c : cases)
        EXPECT_EQ(CleanRegistryPath(c.typed), c.cleaned) << '"' << c.typed << '"';
}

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

struct FakeWindow {
    std::string name;
    bool frameworkDialog = false;
    const FakeWindow* owner = nullptr;
    const std::string& ClassName() const { return name; }
    const FakeWindow* OWNER() const { return owner; }
};

std::string KeyOf(const FakeWindow& window) {
    return WindowRegistryKey(window, [](const FakeWindow& w) { return w.frameworkDialog; });
}

TEST(WindowRegistryKey, ChainsOwnerDialogsUpToTheFirstOtherOwner) {
    const FakeWindow main{"WINSTARTING", false, nullptr};
    const FakeWindow outer{"WINMEMBERFIND", true, &main};
    const FakeWindow inner{"WINPINPAD", true, &outer};
    const FakeWindow innermost{"WINSALDO", false, &inner};  // the window itself always counts
    const FakeWindow alone{"WINLOGIN", true, nullptr};

    EXPECT_EQ(KeyOf(alone), "WINLOGIN");
    EXPECT_EQ(KeyOf(outer), "WINMEMBERFIND");
    EXPECT_EQ(KeyOf(inner), "WINMEMBERFIND\\WINPINPAD");
    EXPECT_EQ(KeyOf(innermost), "WINMEMBERFIND\\WINPINPAD\\WINSALDO");

    const FakeWindow platformDialog{"DIALOGWINDOW", false, &outer};
    const FakeWindow abovePlatform{"WINCALC", true, &platformDialog};
    EXPECT_EQ(KeyOf(abovePlatform), "WINCALC");
}

}  // namespace
}  // namespace brinsolate
