/*
 * Uses the real system clipboard. VOCLIPBOARDGET answers "1" followed by the text whenever there
 * is text, even empty text, and "0" when the clipboard holds only a bitmap.
 */
#include "core/system/clipboard.h"

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

TEST(Clipboard, TextRoundTripsWithItsStatusCharacter) {
    ASSERT_TRUE(VOCLIPBOARDCOPY("123,5"));
    EXPECT_EQ(VOCLIPBOARDGET(), "1123,5");
    ASSERT_TRUE(VOCLIPBOARDCOPY("Caf\xE9\r\nLine"));
    EXPECT_EQ(VOCLIPBOARDGET(), "1Caf\xE9\r\nLine");
    ASSERT_TRUE(VOCLIPBOARDCOPY(""));
    EXPECT_EQ(VOCLIPBOARDGET(), "1");
}

TEST(Clipboard, NoTextGivesZero) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // Once SetClipboardData succeeds, the clipboard owns the bitmap.
    HBITMAP picture = ::CreateBitmap(2, 2, 1, 32, nullptr);
    ASSERT_NE(::SetClipboardData(CF_BITMAP, picture), nullptr);
    ::CloseClipboard();
    EXPECT_EQ(VOCLIPBOARDGET(), "0");
}

}  // namespace
}  // namespace brinsolate
