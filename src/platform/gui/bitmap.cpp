/*
 * Loads bitmaps through LoadImage and reads their size and colour depth from the GDI object behind
 * the handle.
 */
#include "platform/gui/bitmap.h"

namespace brinsolate {

BITMAP::BITMAP(const RESOURCEID& resource, UINT loadFlags)
    : bitmap_(
          static_cast<HBITMAP>(::LoadImageA(resource.Module(), resource.Win32Name(), IMAGE_BITMAP, 0, 0, loadFlags))) {}

DIMENSION BITMAP::SIZE() const {
    ::BITMAP info{};
    // A null or invalid handle gives an empty size here and 0 bits per pixel below.
    if (!::GetObjectA(HANDLE(), sizeof info, &info)) return {};
    return {info.bmWidth, info.bmHeight};
}

int BITMAP::BitsPerPixel() const {
    ::BITMAP info{};
    return ::GetObjectA(HANDLE(), sizeof info, &info) ? info.bmBitsPixel : 0;
}

DEFINE_CLASS(BITMAP)

}  // namespace brinsolate
