#include "platform/gui/font.h"

namespace brinsolate {

FONT::FONT(int pointSize, const std::string& face, bool bold, bool italic)
    : pointSize_(pointSize), face_(face), bold_(bold), italic_(italic) {
    HDC screen = ::GetDC(nullptr);
    const int height = -::MulDiv(pointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    font_.Reset(::CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
}

}  // namespace brinsolate
