/*
 * Cuts one 16-pixel-wide cell out of a horizontal strip of pictures, taken either from an existing
 * bitmap or from a bitmap resource. The strip is selected into a memory context on a display
 * context. CopyCell then blits the cell into a new bitmap of the strip's height, starting at x =
 * 16 × index, so index 2 starts at x = 32.
 */
#include "choices/pictures/ribbon_bitmap.h"

#include <cstdint>

#include "choices/pictures/memory_context.h"

namespace brinsolate {
namespace {

constexpr int kCellWidth = 16;

// A new bitmap of one cell copied from `source`; null when it cannot be made.
HBITMAP CopyCell(HDC display, HDC source, int height, int index) {
    HBITMAP cell = ::CreateCompatibleBitmap(display, kCellWidth, height);
    bool copied = false;
    {
        // The target context lives in its own scope so that the cell is deselected before it is
        // deleted or returned.
        const MemoryContext target(display, cell);
        copied = target.Ready() &&
                 ::BitBlt(target.Get(), 0, 0, kCellWidth, height, source, kCellWidth * index, 0, SRCCOPY);
    }
    // A cell that could not be created comes back as null, and a cell that was created but not
    // filled is deleted.
    if (copied || !cell) return cell;
    ::DeleteObject(cell);
    return nullptr;
}

// A new bitmap holding cell `index` of the strip; null when it cannot be made.
HBITMAP CutCell(HBITMAP strip, int index) {
    ::BITMAP info{};
    if (!strip || !::GetObjectA(strip, sizeof info, &info)) return nullptr;
    HDC display = ::CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP cell = nullptr;
    {
        const MemoryContext source(display, strip);
        if (source.Ready()) cell = CopyCell(display, source.Get(), uint16_t(info.bmHeight), index);
    }
    if (display) ::DeleteDC(display);
    return cell;
}

HBITMAP CutLoadedCell(const RESOURCEID& resource, int index) {
    auto strip = static_cast<HBITMAP>(
        ::LoadImageA(resource.Module(), resource.Win32Name(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    HBITMAP cell = CutCell(strip, index);
    // When no cell can be cut, the whole loaded strip becomes the bitmap instead; a failed load
    // stays null.
    if (!cell) return strip;
    ::DeleteObject(strip);
    return cell;
}

}  // namespace

BITMAPFROMRIBBON::BITMAPFROMRIBBON(const class BITMAP& xBitmap, int nIndex)
    : BITMAP(CutCell(xBitmap.HANDLE(), nIndex)) {}

BITMAPFROMRIBBON::BITMAPFROMRIBBON(const RESOURCEID& xBitmap, int nIndex)
    : BITMAP(CutLoadedCell(xBitmap, nIndex)) {}

DEFINE_CLASS(BITMAPFROMRIBBON)

}  // namespace brinsolate
