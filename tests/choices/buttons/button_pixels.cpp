/*
 * Builds both sides of a pixel comparison for buttons: Shot repaints a window and copies its
 * client area onto a canvas, while Draw paints what a Look describes onto a fresh button-face
 * canvas. Draw centres the bitmap and caption as one group, drawing the bitmap shifted, embossed
 * or plain and the caption shifted, etched or plain. Compare, and LookDifferences built on it,
 * counts the differing pixels inside a rectangle, and CountOf counts one colour in an area.
 */
#include "button_pixels.h"

#include <cstdio>
#include <vector>

#include "platform/win32/handles.h"

namespace brinsolate::test {
namespace {

constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// If the handle is no bitmap, GetObjectA leaves the zeroed struct as it was, so the size comes out
// 0x0.
DIMENSION SizeOf(HBITMAP picture) {
    ::BITMAP info{};
    ::GetObjectA(picture, sizeof info, &info);
    return {int(info.bmWidth), int(info.bmHeight)};
}

void DrawCaption(HDC dc, RECT rect, const std::string& text, int color) {
    ::SetTextColor(dc, ::GetSysColor(color));
    ::DrawTextA(dc, text.c_str(), int(text.size()), &rect, kCaptionFormat);
}

void Blit(HDC dc, HBITMAP picture, int x, int y, int width, int height) {
    const MemoryContext source(dc, picture);
    ::BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
}

// The grey form of a picture, pixel by pixel: its shape (every pixel that is
// neither the top-left pixel's colour nor white) in the highlight colour one
// pixel right and down, then in the shadow colour in place.
void Emboss(HDC dc, HBITMAP picture, int x, int y) {
    const DIMENSION size = SizeOf(picture);
    const MemoryContext source(dc, picture);
    // The top-left pixel is taken as the background, so a picture whose corner belongs to its
    // shape loses every pixel of that colour from the emboss.
    const COLORREF background = ::GetPixel(source.get(), 0, 0);
    std::vector<::POINT> shape;
    for (int py = 0; py < size.HEIGHT; ++py) {
        for (int px = 0; px < size.WIDTH; ++px) {
            const COLORREF color = ::GetPixel(source.get(), px, py);
            if (color != background && color != RGB(255, 255, 255)) shape.push_back({px, py});
        }
    }
    // The highlight pass goes first so the shadow pass overwrites it wherever the shifted copy
    // overlaps the shape, leaving highlight only along the lower-right edges.
    for (const ::POINT& p : shape) ::SetPixelV(dc, x + p.x + 1, y + p.y + 1, ::GetSysColor(COLOR_3DHILIGHT));
    for (const ::POINT& p : shape) ::SetPixelV(dc, x + p.x, y + p.y, ::GetSysColor(COLOR_3DSHADOW));
}

}  // namespace

std::unique_ptr<testing::MemoryCanvas> Shot(HWND window) {
    ::InvalidateRect(window, nullptr, FALSE);
    ::UpdateWindow(window);
    RECT client{};
    ::GetClientRect(window, &client);
    // Magenta marks any pixel the copy below fails to cover.
    auto canvas = std::make_unique<testing::MemoryCanvas>(client.right, client.bottom, RGB(255, 0, 255));
    const WindowDc dc(window);
    ::BitBlt(canvas->Dc(), 0, 0, client.right, client.bottom, dc.get(), 0, 0, SRCCOPY);
    return canvas;
}

std::unique_ptr<testing::MemoryCanvas> Draw(const Look& look, int width, int height) {
    auto canvas = std::make_unique<testing::MemoryCanvas>(width, height, ::GetSysColor(COLOR_BTNFACE));
    HDC dc = canvas->Dc();
    ::SetBkMode(dc, 1);  // transparent
    if (look.background != CLR_INVALID) canvas->Fill({1, 1, width - 2, height - 2}, look.background);
    const SelectedObject font(dc, look.font);
    RECT text{0, 0, width, height};
    if (look.picture) {
        ::SIZE extent{};
        ::GetTextExtentPoint32A(dc, look.text.c_str(), int(look.text.size()), &extent);
        const DIMENSION size = SizeOf(look.picture);
        // Example: width 100, bitmap 16 wide, caption 40 wide gives a group of 60, so x = 20; an
        // odd remainder rounds left.
        const int x = (width - (size.WIDTH + 4 + extent.cx)) / 2;
        const int y = (height - size.HEIGHT) / 2;
        if (look.pressed) {
            // Pressed: one pixel right and down, with the last column and row cut so it stays
            // within the unpressed box.
            Blit(dc, look.picture, x + 1, y + 1, size.WIDTH - 1, size.HEIGHT - 1);
        } else if (look.greyed && look.disabledPicture) {
            Emboss(dc, look.disabledPicture, x, y);
        } else {
            Blit(dc, look.picture, x, y, size.WIDTH, size.HEIGHT);
        }
        // The caption is centred in the span from the bitmap's width plus the gap to the right
        // edge, e.g. 20..100, not measured from x.
        text.left = size.WIDTH + 4;
    }
    if (look.greyed) {
        // The etched caption has a highlight copy one pixel right and down under the grey text,
        // and a greyed button ignores the pressed shift.
        DrawCaption(dc, {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1}, look.text, COLOR_BTNHIGHLIGHT);
        DrawCaption(dc, text, look.text, COLOR_GRAYTEXT);
    } else {
        if (look.pressed) {
            text.left += 2;
            text.top += 2;
        }
        DrawCaption(dc, text, look.text, COLOR_BTNTEXT);
    }
    if (look.focusInset) {
        // Only the left edge uses focusInsetLeft; top, right and bottom all use focusInset.
        const RECT focus{look.focusInsetLeft, look.focusInset, width - look.focusInset, height - look.focusInset};
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        ::DrawFocusRect(dc, &focus);
    }
    return canvas;
}

// Example: inset 2 on 75x23 gives {2,2,73,21}; callers treat right and bottom as exclusive.
RECT Inside(int inset, int width, int height) { return {inset, inset, width - inset, height - inset}; }

Differences Compare(const testing::MemoryCanvas& shown, const testing::MemoryCanvas& expected, const RECT& area) {
    Differences result;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (shown.Pixel(x, y) == expected.Pixel(x, y)) continue;
            // Only the first difference is described, but count keeps growing for every one.
            if (result.count++ == 0) {
                char text[80];
                std::snprintf(text, sizeof text, "(%d,%d) shown 0x%06lx expected 0x%06lx", x, y,
                              static_cast<unsigned long>(shown.Pixel(x, y)),
                              static_cast<unsigned long>(expected.Pixel(x, y)));
                result.first = text;
            }
        }
    }
    return result;
}

Differences LookDifferences(const CONTROL& button, const Look& look, int inset) {
    const DIMENSION size = button.SIZE();
    return Compare(*Shot(button.HANDLE()), *Draw(look, size.WIDTH, size.HEIGHT),
                   Inside(inset, size.WIDTH, size.HEIGHT));
}

int CountOf(const testing::MemoryCanvas& canvas, COLORREF color, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += canvas.Pixel(x, y) == color;
    return count;
}

}  // namespace brinsolate::test
