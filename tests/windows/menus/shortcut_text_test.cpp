#include <gtest/gtest.h>

#include "windows/menus/shortcut_text.h"

namespace brinsolate {
namespace {

TEST(ShortcutConv, SpellsModifiersInMixedCaseAndSpacesEveryPlus) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"SHIFT+ALT+X", "Shift + Alt + X"},
        {"CTRL+SHIFT+F8", "Ctrl + Shift + F8"},
        {"Ctrl + S", "Ctrl  +  S"},  // every plus gains its blanks, present or not
        {"ctrl+alt", "ctrl + alt"},  // only the upper-case names are converted
        {"F5", "F5"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SHORTCUTCONV(c.given), c.shown) << c.given;
}

}  // namespace
}  // namespace brinsolate
