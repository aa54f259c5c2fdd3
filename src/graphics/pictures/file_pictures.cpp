/*
 * Loads bitmaps and icons from files through LoadImageA. With LR_LOADFROMFILE the name is a path,
 * and a width and height of 0 keep the image's own size.
 */
#include "graphics/pictures/file_pictures.h"

namespace brinsolate {

HANDLE VOLOADIMAGE(HINSTANCE hInstance, const std::string& cName, UINT nType, int nWidth, int nHeight, UINT nFlags) {
    return ::LoadImageA(hInstance, cName.c_str(), nType, nWidth, nHeight, nFlags);
}

// A failed load passes a null handle on to BITMAP.
BITMAPFROMFILE::BITMAPFROMFILE(const std::string& cFileName)
    : BITMAP(static_cast<HBITMAP>(VOLOADIMAGE(nullptr, cFileName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))) {}

ICONFROMFILE::ICONFROMFILE(const std::string& cFileName)
    : ICON(static_cast<HICON>(VOLOADIMAGE(nullptr, cFileName, IMAGE_ICON, 0, 0, LR_LOADFROMFILE))) {}

DEFINE_CLASS(BITMAPFROMFILE)
DEFINE_CLASS(ICONFROMFILE)

}  // namespace brinsolate
