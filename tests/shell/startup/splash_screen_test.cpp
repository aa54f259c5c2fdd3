// The splash as a person sees it: the picture over a caption-less window of
// 380 x 203 dialog units in the middle of the screen, above every window,
// gone one second after it was shown while any loop runs.
#include <gtest/gtest.h>

#include "platform/gui/app.h"
#include "shell/startup/splash_screen.h"

namespace brinsolate {
namespace {

// Runs the loop's queue-only pass until `done` or `milliseconds` have passed.
template <class Done>
void RunLoopUntil(Done done, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (!done() && ::GetTickCount() - start < milliseconds) {
        ApplicationExec(1);
        ::Sleep(10);
    }
}

TEST(SplashScreen, ShowsThePictureTopmostAndGoesAfterOneSecond) {
    SPLASHSCREEN splash;
    ASSERT_TRUE(splash.INIT(nullptr));
    const DWORD shown = ::GetTickCount();
    splash.SHOW();
    HWND window = splash.HANDLE();
    ASSERT_TRUE(::IsWindowVisible(window));

    EXPECT_TRUE(::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE((::GetWindowLongPtrA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION);
    EXPECT_EQ(splash.CAPTION(), "Dialog Caption");

    RECT dialogUnits{0, 0, 380, 203};
    ::MapDialogRect(window, &dialogUnits);
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(client.right, dialogUnits.right);
    EXPECT_EQ(client.bottom, dialogUnits.bottom);

    HWND picture = ::GetDlgItem(window, SPLASHSCREEN::kIdBitmap);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)) << "SPLASH_BMP is not shown";
    RECT pictureRect{};
    ::GetClientRect(picture, &pictureRect);
    EXPECT_EQ(pictureRect.right, client.right);
    EXPECT_EQ(pictureRect.bottom, client.bottom);

    RECT onScreen{}, work{};
    ::GetWindowRect(window, &onScreen);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((onScreen.left + onScreen.right) / 2, (work.left + work.right) / 2, 2);
    EXPECT_NEAR((onScreen.top + onScreen.bottom) / 2, (work.top + work.bottom) / 2, 2);

    RunLoopUntil([&] { return !::IsWindow(window); }, 700);
    EXPECT_TRUE(::IsWindow(window)) << "gone before its second";
    RunLoopUntil([&] { return !::IsWindow(window); }, 5000);
    EXPECT_FALSE(::IsWindow(window)) << "still there after 5 s";
    EXPECT_GE(::GetTickCount() - shown, 900u);
    EXPECT_FALSE(splash.HANDLE()) << "the object still holds the gone window";
}

}  // namespace
}  // namespace brinsolate
