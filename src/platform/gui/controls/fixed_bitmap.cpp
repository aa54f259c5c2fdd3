#include "platform/gui/controls/fixed_bitmap.h"

namespace brinsolate {
namespace {

// With a size of its own the control keeps it and centres the picture.
DWORD PictureStyle(DIMENSION size) {
    return SS_BITMAP | (size.WIDTH > 0 && size.HEIGHT > 0 ? SS_CENTERIMAGE : 0);
}

}  // namespace

FIXEDBITMAP::FIXEDBITMAP(WINDOW* owner, int id, std::shared_ptr<class BITMAP> bitmap) : CONTROL(owner, id) {
    if (bitmap) BITMAP(std::move(bitmap));
}

FIXEDBITMAP::FIXEDBITMAP(WINDOW* owner, int id, POINT origin, DIMENSION size, std::shared_ptr<class BITMAP> bitmap,
                         DWORD style)
    : CONTROL(owner, id, origin, size, "STATIC", PictureStyle(size) | style) {
    BITMAP(std::move(bitmap));
    // The static took the picture's size downwards from its top: the bottom-left corner goes back.
    if (!((PictureStyle(size) | style) & SS_CENTERIMAGE)) CONTROL::ORIGIN(origin);
}

void FIXEDBITMAP::BITMAP(std::shared_ptr<class BITMAP> bitmap) {
    // The static neither copies nor deletes the picture: the object keeps it.
    bitmap_ = std::move(bitmap);
    ::SendMessageA(HANDLE(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap_ ? bitmap_->HANDLE() : nullptr));
}

DEFINE_CLASS(FIXEDBITMAP)

}  // namespace brinsolate
