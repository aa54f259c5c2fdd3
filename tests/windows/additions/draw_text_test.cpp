// Captions drawn over a window in a bold font with a shadow offset by 15%
// of the point size.
#include <gtest/gtest.h>

#include "windows/drawing/draw_text.h"

namespace brinsolate {
namespace {

constexpr int kWidth = 200, kHeight = 80;
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// The right and bottom edges of the black pixels a caption leaves on white.
struct Edges {
    int right = -1, bottom = -1;
};

Edges DrawCaption(int pointSize, bool shadow) {
    HWND window =
        ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const RECT all{0, 0, kWidth, kHeight};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // With a shadow the caption itself is drawn in white: only the shadow's
    // lower right part stays visible.
    VOPEDRAWTEXT2(window, dc, "Mw", DT_LEFT | DT_TOP | DT_SINGLELINE, uint16_t(pointSize), shadow,
                  shadow ? kWhite : kBlack, kBlack, false);
    Edges edges;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (::GetPixel(dc, x, y) == kBlack) {
                edges.right = std::max(edges.right, x);
                edges.bottom = std::max(edges.bottom, y);
            }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::DestroyWindow(window);
    return edges;
}

TEST(PeDrawText, TheShadowLiesRightAndBelowByFifteenPercentOfTheSize) {
    const struct { int pointSize, offset; } cases[] = {{9, 1}, {20, 3}, {6, 0}};
    for (const auto& c : cases) {
        const Edges caption = DrawCaption(c.pointSize, false);
        ASSERT_GE(caption.right, 0) << c.pointSize << " pt: the caption shows";
        if (c.offset == 0) {
            EXPECT_EQ(DrawCaption(c.pointSize, true).right, -1) << "the shadow lies under the caption";
            continue;
        }
        const Edges shadow = DrawCaption(c.pointSize, true);
        EXPECT_EQ(shadow.right, caption.right + c.offset) << c.pointSize << " pt";
        EXPECT_EQ(shadow.bottom, caption.bottom + c.offset) << c.pointSize << " pt";
    }
}

TEST(VoDrawText, AnswersTheHeightOfTheTextDrawn) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    const int oneLine = VODRAWTEXT(dc, "Budi", RECT{0, 0, 100, 100}, DT_LEFT);
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(VODRAWTEXT(dc, "Budi\r\nSanto", RECT{0, 0, 100, 100}, DT_LEFT), 2 * oneLine);
    ::DeleteDC(dc);
}

}  // namespace
}  // namespace brinsolate
