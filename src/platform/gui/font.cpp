#include "platform/gui/font.h"

#include "platform/win32/handles.h"

namespace brinsolate {

int ScreenFontHeight(int pointSize) {
    const WindowDc screen(nullptr);
    return -::MulDiv(pointSize, ::GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
}

FONT::FONT(int pointSize, const std::string& face, bool bold, bool italic)
    : pointSize_(pointSize), face_(face), bold_(bold), italic_(italic) {
    // The face chooses its own character set, so symbol faces (Marlett, Webdings) draw their glyphs.
    font_.reset(::CreateFontA(ScreenFontHeight(pointSize), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                              face.c_str()));
}

DEFINE_CLASS(FONT)
DECLARE_ACCESSES(FONT, FONTFACENAME_, POINTSIZE_, BOLD, ITALIC)

}  // namespace brinsolate
