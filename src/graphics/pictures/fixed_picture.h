// _FIXEDBITMAP: a fixed picture that shows one picture file of the program
// folder, painted by the control itself: centred 1:1 over its background
// brush, cut where larger. _FIXEDBITMAPJPEG reads the file as a JPEG.
#pragma once

#include <string>

#include "platform/gui/controls/fixed_bitmap.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class _FIXEDBITMAP : public FIXEDBITMAP {
    DECLARE_CLASS(_FIXEDBITMAP, FIXEDBITMAP)
    _FIXEDBITMAP(WINDOW* oOwner, int xID) : FIXEDBITMAP(oOwner, xID) {}
    _FIXEDBITMAP(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = 0)
        : FIXEDBITMAP(oOwner, xID, oPoint, oDimension, nullptr, kStyle) {}

    // The full name of the file shown last; "" until a file that exists was named.
    const std::string& FILENAME() const { return cFileName_; }
    // The program folder + cName: the picture shown so far goes; when that
    // file exists it becomes the name and its Windows bitmap is shown, else
    // the older name stays and no picture is shown. Answers the combined name.
    std::string FILENAME(const std::string& cName);
    // Reads the picture of FILENAME again, replacing the one shown.
    virtual void GETFILEHANDLE();
    void DRAWBITMAP();
    void DESTROYBITMAP();
    LRESULT DISPATCH(EVENT& oEvent) override;

protected:
    // Shows `picture` (owned from now on) in place of the one shown so far.
    void Picture(HBITMAP picture);

private:
    std::string cFileName_;
    BitmapHandle hPicture_;
};

class _FIXEDBITMAPJPEG : public _FIXEDBITMAP {
    DECLARE_CLASS(_FIXEDBITMAPJPEG, _FIXEDBITMAP)
    using _FIXEDBITMAP::_FIXEDBITMAP;

    // Decodes FILENAME as a JPEG (the FILENAME assign reads Windows bitmaps only).
    void GETFILEHANDLE() override;
};

}  // namespace brinsolate
