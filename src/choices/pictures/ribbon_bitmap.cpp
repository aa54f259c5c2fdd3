#include "choices/pictures/ribbon_bitmap.h"

#include <cstdint>

namespace brinsolate {
namespace {

constexpr int kCellWidth = 16;

// A new bitmap holding cell `index` of the strip; null when it cannot be made.
HBITMAP CutCell(HBITMAP strip, int index) {
    ::BITMAP info{};
    if (!strip || !::GetObjectA(strip, sizeof info, &info)) return nullptr;
    const int height = uint16_t(info.bmHeight);
    HDC display = ::CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC source = ::CreateCompatibleDC(display);
    HDC target = ::CreateCompatibleDC(display);
    HBITMAP cell = nullptr;
    if (source && target) {
        HGDIOBJ oldSource = ::SelectObject(source, strip);
        cell = ::CreateCompatibleBitmap(display, kCellWidth, height);
        HGDIOBJ oldTarget = ::SelectObject(target, cell);
        ::BitBlt(target, 0, 0, kCellWidth, height, source, kCellWidth * index, 0, SRCCOPY);
        ::SelectObject(target, oldTarget);
        ::SelectObject(source, oldSource);
    }
    if (target) ::DeleteDC(target);
    if (source) ::DeleteDC(source);
    if (display) ::DeleteDC(display);
    return cell;
}

HBITMAP CutLoadedCell(const RESOURCEID& resource, int index) {
    auto strip = static_cast<HBITMAP>(
        ::LoadImageA(resource.Module(), resource.Win32Name(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    HBITMAP cell = CutCell(strip, index);
    if (!cell) return strip;
    ::DeleteObject(strip);
    return cell;
}

}  // namespace

BITMAPFROMRIBBON::BITMAPFROMRIBBON(const class BITMAP& xBitmap, int nIndex)
    : BITMAP(CutCell(xBitmap.HANDLE(), nIndex)) {}

BITMAPFROMRIBBON::BITMAPFROMRIBBON(const RESOURCEID& xBitmap, int nIndex)
    : BITMAP(CutLoadedCell(xBitmap, nIndex)) {}

}  // namespace brinsolate
