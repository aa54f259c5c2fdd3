#include "graphics/pictures/ribbon_bitmap.h"

#include <cstdint>
#include <utility>

#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

constexpr int kCellWidth = 16;

// A new bitmap of one cell copied from `source`; empty when it cannot be made.
BitmapHandle CopyCell(HDC display, HDC source, int height, int index) {
    BitmapHandle cell(::CreateCompatibleBitmap(display, kCellWidth, height));
    const MemoryContext target(display, cell.get());
    if (!target || !::BitBlt(target.get(), 0, 0, kCellWidth, height, source, kCellWidth * index, 0, SRCCOPY)) return {};
    return cell;
}

// A new bitmap holding cell `index` of the strip; empty when it cannot be made.
BitmapHandle CutCell(HBITMAP strip, int index) {
    ::BITMAP info{};
    if (!strip || !::GetObjectA(strip, sizeof info, &info)) return {};
    const CreatedDc display(::CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    const MemoryContext source(display.get(), strip);
    if (!source) return {};
    return CopyCell(display.get(), source.get(), uint16_t(info.bmHeight), index);
}

BitmapHandle CutLoadedCell(const RESOURCEID& resource, int index) {
    BitmapHandle strip(static_cast<HBITMAP>(
        ::LoadImageA(resource.Module(), resource.Win32Name(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
    BitmapHandle cell = CutCell(strip.get(), index);
    // A strip that cannot be cut stays the picture; else it goes here.
    return cell ? std::move(cell) : std::move(strip);
}

}  // namespace

// The object takes the cut bitmap over and frees it.
BITMAPFROMRIBBON::BITMAPFROMRIBBON(const class BITMAP& xBitmap, int nIndex)
    : BITMAP(CutCell(xBitmap.HANDLE(), nIndex).release()) {}

BITMAPFROMRIBBON::BITMAPFROMRIBBON(const RESOURCEID& xBitmap, int nIndex)
    : BITMAP(CutLoadedCell(xBitmap, nIndex).release()) {}

DEFINE_CLASS(BITMAPFROMRIBBON)

}  // namespace brinsolate
