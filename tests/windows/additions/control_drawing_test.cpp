// Owner-drawn text fields: frame, bottom line and background as a person
// sees them, read back from a memory bitmap.
#include <gtest/gtest.h>

#include "additions_dialogs.h"
#include "platform/gui/brush.h"

namespace brinsolate::test {
namespace {

// A 40 x 20 memory canvas filled with magenta, so that untouched pixels show.
class Canvas {
public:
    // A top-down 32-bit DIB (the height is -20), so GetPixel's y counts from the top row.
    Canvas() : dc_(::CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The previous object is kept so the destructor can select it back before deleting the
        // bitmap.
        old_ = ::SelectObject(dc_, bitmap_);
        const RECT all{0, 0, 40, 20};
        HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
        ::FillRect(dc_, &all, magenta);
        ::DeleteObject(magenta);
    }
    // The bitmap is deselected first because a bitmap still selected into a DC cannot be deleted.
    ~Canvas() {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const { return ::GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
// Equal to the canvas fill, so this value means DRAWTEXTCONTROL painted nothing at that pixel.
constexpr COLORREF kUntouched = RGB(255, 0, 255);

// Three probes are taken per case: (0,7) on the left edge, (15,7) in the middle, and (15,15), the
// row just below the 15-high field. An enabled field gets a black frame; read-only or disabled
// fields fill with the button face colour. With a bottom line, the frame gives way to the window
// colour and a black line is drawn below, but only if the field is enabled.
TEST(DrawTextControl, FramesOnlyEnabledFieldsAndGreysReadOnlyOnes) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    struct Case {
        bool enabled, readOnly, bottomLine;
        COLORREF edge, inside, bottomRow;
    };
    const Case cases[] = {
        {true, false, false, kBlack, window, kUntouched}, {true, true, false, kBlack, face, kUntouched},
        {false, false, false, face, face, kUntouched},    {true, false, true, window, window, kBlack},
        {false, false, true, face, face, kUntouched},
    };
    const RECT field{0, 0, 30, 15};
    for (const Case& c : cases) {
        // A fresh canvas for each case, so pixels from the previous case cannot pass for this
        // one's.
        Canvas canvas;
        dialog.first->DRAWTEXTCONTROL(canvas.Dc(), field, c.enabled, c.readOnly, c.bottomLine);
        // Each bool prints as 0 or 1, so an enabled read-only field without a bottom line is
        // labelled "110".
        const std::string name = std::to_string(c.enabled) + std::to_string(c.readOnly) + std::to_string(c.bottomLine);
        EXPECT_EQ(canvas.At(0, 7), c.edge) << name;
        EXPECT_EQ(canvas.At(15, 7), c.inside) << name;
        EXPECT_EQ(canvas.At(15, 15), c.bottomRow) << name << ": the bottom line lies just below the field";
    }
}

TEST(DrawTextControl, UsesTheControlsBackgroundBrush) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    // A disabled field would otherwise fill with the face colour, so green in the middle shows the
    // control's own brush wins.
    dialog.first->BACKGROUND(std::make_shared<BRUSH>(COLOR(0, 128, 0)));
    Canvas canvas;
    dialog.first->DRAWTEXTCONTROL(canvas.Dc(), RECT{0, 0, 30, 15}, false, false, false);
    EXPECT_EQ(canvas.At(15, 7), RGB(0, 128, 0));
}

TEST(DrawTextDisable, LeavesTheTextColourGrey) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    Canvas canvas;
    // After the call the DC's text colour is still COLOR_GRAYTEXT, and any non-magenta pixel shows
    // the text was drawn.
    dialog.first->DRAWTEXTDISABLE(canvas.Dc(), RECT{0, 0, 40, 20}, "Wx", DT_LEFT | DT_TOP);
    EXPECT_EQ(::GetTextColor(canvas.Dc()), ::GetSysColor(COLOR_GRAYTEXT));
    int drawn = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) drawn += canvas.At(x, y) != kUntouched;
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace brinsolate::test
