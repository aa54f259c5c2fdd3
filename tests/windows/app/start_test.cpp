// The start function and the check for a copy of the program that runs.
#include <gtest/gtest.h>

#include <cctype>

#include "app_test_windows.h"
#include "core/settings/global_settings.h"
#include "platform/gui/app.h"
#include "windows/app/start.h"

namespace brinsolate::test {
namespace {

// The cast to unsigned char keeps std::tolower defined for characters above 127.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(Start, SetsTheNamesAndEmptiesThePickResults) {
    // Filling the pick results first shows that START empties them.
    LVMULTISELECTSET(Array{Value(4)});
    // The empty callback lets START run its setup and teardown with nothing in between.
    START([](_APP&) {});
    EXPECT_EQ(LANGUAGEGET(), 2);
    EXPECT_EQ(APPLICATIONNAMEGET(), "BRINSOLATE");
    EXPECT_EQ(APPRELEASEGET(), " Build 2024.04.04");
    EXPECT_EQ(RET_BUILD(), "BRINSOLATE, Release :  Build 2024.04.04");
    EXPECT_TRUE(LVMULTISELECTGET().IsEmpty());
    EXPECT_FALSE(App().IsInstanceOf("_APP"_sym)) << "the application object is gone again";
}

TEST(Start, FindsTheRunningCopyByItsCaptionInAnyCase) {
    APPLICATIONNAMESET("BRINSOLATE");
    APPRELEASESET(" Build 2024.04.04");
    EXPECT_FALSE(STARTISOPENED());
    NAVIGATIONDIALOG running;
    ASSERT_TRUE(running.Create());
    // The lowercased caption checks that STARTISOPENED matches the running copy without regard to
    // case; when found, that copy is brought to the foreground.
    running.CAPTION(Lower(RET_BUILD()));
    running.SHOW();
    EXPECT_TRUE(STARTISOPENED());
    EXPECT_EQ(::GetForegroundWindow(), running.HANDLE());
}

}  // namespace
}  // namespace brinsolate::test
