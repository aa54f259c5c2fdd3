#include "platform/gui/icon.h"

namespace brinsolate {

ICON::ICON(const RESOURCEID& resource, DIMENSION size)
    : icon_(static_cast<HICON>(::LoadImageA(resource.Module(), resource.Win32Name(), IMAGE_ICON, size.WIDTH,
                                            size.HEIGHT, size.WIDTH ? 0 : LR_DEFAULTSIZE))) {}

DIMENSION ICON::SIZE() const {
    ICONINFO info{};
    if (!::GetIconInfo(HANDLE(), &info)) return {};
    // GetIconInfo hands out copies of the icon's bitmaps; they are ours to free.
    const BitmapHandle colorBits(info.hbmColor), maskBits(info.hbmMask);
    ::BITMAP mask{};
    ::GetObjectA(maskBits.get(), sizeof mask, &mask);
    return {mask.bmWidth, colorBits ? mask.bmHeight : mask.bmHeight / 2};
}

DEFINE_CLASS(ICON)

}  // namespace brinsolate
