// The picture shows: _BITMAPJPEGSLIDESHOW cycles through the numbered JPEG
// files of a path stem ("<stem> 01.jpg", "<stem> 02.jpg", ...) on a timer,
// centred 1:1; _BITMAPJPEGSHOW shows one JPEG file, centred or at the top
// left. Both may write a text in white at the bottom right over the picture.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/custom_control.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class _BITMAPJPEGSLIDESHOW : public CUSTOMCONTROL {
    DECLARE_CLASS(_BITMAPJPEGSLIDESHOW, CUSTOMCONTROL)
    // Starts the timer: the next picture every three seconds from now on.
    _BITMAPJPEGSLIDESHOW(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = 0);

    // A new stem; the next number is shown at once (the count goes on).
    void PATH(const std::string& cPath);
    // The next number's picture, or 01's when the next has no file; after 99 comes 01.
    void SHOWNEXT();
    LRESULT DISPATCH(EVENT& oEvent) override;
    bool DRAWJPEG();
    void DESTROYHANDLE() { hPicture_.reset(); }

    // Written at the bottom right over every picture; "" for none.
    std::string CCOPYRIGHT;

    // The file name of picture n of the stem.
    static std::string PictureName(const std::string& cPath, std::uint16_t n);

private:
    std::string cPath_;
    std::uint16_t nPictureNumber_ = 0;
    BitmapHandle hPicture_;
};

class _BITMAPJPEGSHOW : public CUSTOMCONTROL {
    DECLARE_CLASS(_BITMAPJPEGSHOW, CUSTOMCONTROL)
    _BITMAPJPEGSHOW(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = 0);

    // Shows the file; a missing or undecodable one leaves the background.
    void PATH(const std::string& cFile);
    void SHOWNEXT();
    LRESULT DISPATCH(EVENT& oEvent) override;
    bool DRAWJPEG();
    void DESTROYHANDLE() { hPicture_.reset(); }

    // TRUE centres the picture, FALSE puts it at the top left.
    bool LCENTERIMAGE = false;
    std::string CCOPYRIGHT;

private:
    std::string cPath_;
    BitmapHandle hPicture_;
};

}  // namespace brinsolate
