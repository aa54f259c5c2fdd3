// Reading back what a button shows, and drawing what the layout rules say
// it should show, so a test compares the two pixel by pixel.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/control.h"
#include "platform/gui/testing/memory_canvas.h"

namespace brinsolate::test {

// The client area of a window, painted afresh and copied.
std::unique_ptr<testing::MemoryCanvas> Shot(HWND window);

// A button's look by the layout rules: bitmap, 4-pixel gap and caption
// centred as one group (the caption alone centred without a bitmap), on
// the button face. The frame is not drawn: compare inside it.
struct Look {
    std::string text;
    HBITMAP picture = nullptr;  // beside the caption
    bool pressed = false;
    bool greyed = false;
    HBITMAP disabledPicture = nullptr;  // its shape embossed while greyed
    int focusInset = 0;                 // 0: no focus rectangle
    int focusInsetLeft = 0;
    COLORREF background = CLR_INVALID;  // filled from 1 pixel inside the frame's outer edge
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
};
std::unique_ptr<testing::MemoryCanvas> Draw(const Look& look, int width, int height);

// The rectangle `inset` pixels inside a button of that size.
RECT Inside(int inset, int width, int height);

// The number of pixels of `area` that differ between the two, and the first
// of them as "(x,y) shown 0x.. expected 0x.." for the failure message.
struct Differences {
    int count = 0;
    std::string first;
};
Differences Compare(const testing::MemoryCanvas& shown, const testing::MemoryCanvas& expected, const RECT& area);
// Where the button, painted afresh, differs from `look` inside its frame
// (`inset` pixels from its edges).
Differences LookDifferences(const CONTROL& button, const Look& look, int inset);

// The number of pixels of `color` in `area`.
int CountOf(const testing::MemoryCanvas& canvas, COLORREF color, const RECT& area);

}  // namespace brinsolate::test
