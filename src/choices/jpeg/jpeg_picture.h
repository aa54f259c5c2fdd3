// _BITMAPJPEG: a control that shows one JPEG file at a zoom level (1:1,
// magnified, shrunk, or fitted to the control), with the window's own
// scroll bars while the zoomed picture is larger than the control; without
// a picture it shows its own size, "w x h".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/controls/window_scroll_bar.h"
#include "platform/gui/custom_control.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class _BITMAPJPEG : public CUSTOMCONTROL {
    DECLARE_CLASS(_BITMAPJPEG, CUSTOMCONTROL)
    // Asks for the fit (ZOOM 99); no picture yet.
    _BITMAPJPEG(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension);

    // The file shown; "" without a picture.
    std::string FILENAME() const { return JPEGOK() ? cFileName_ : std::string(); }
    // Shows the JPEG file at the requested zoom. The picture shown so far
    // goes first; a blank name leaves none, a missing or undecodable file an
    // error box and none.
    virtual void FILENAME(const std::string& cFile);
    // FILENAME after its last backslash.
    std::string FILENAMEEX() const;
    bool JPEGOK() const { return static_cast<bool>(hPicture_); }
    // The requested zoom: 0 1:1, n > 0 magnified n + 1 times, n < 0 shrunk to
    // 1 / (-n + 1), 99 fitted to the control.
    std::int32_t ZOOM() const { return nZoom_; }
    virtual void ZOOM(std::int32_t n);
    // The level in force: ZOOM, or the level the fit chose.
    std::int32_t ZoomLevel() const { return nZoomLevel_; }
    // Assign Picture takes only files of the photo folder.
    void ONLYDIRPHOTOS(bool l) { lOnlyDirPhotos_ = l; }

    // Settles the level (the fit steps down while a scroll bar is needed),
    // the scroll bars, and repaints.
    void ZOOMFITSCREEN();
    // Shows the scroll bars the level needs, with their ranges, and removes the others.
    void SETSCROLLRANGE();
    WINDOWHORIZONTALSCROLLBAR* ENABLEHORZSCROLLBAR(bool lEnable);
    WINDOWVERTICALSCROLLBAR* ENABLEVERTSCROLLBAR(bool lEnable);
    // Moves the thumb for a line, page or released-thumb scroll and repaints;
    // a thumb being dragged moves nothing yet.
    void CHECKSCROLLBAR(const EVENT& oEvent, WINDOWSCROLLBAR* oScrollBar);
    void DRAWJPEG();
    LRESULT DISPATCH(EVENT& oEvent) override;
    // The size text follows the new size; level and scroll ranges stay.
    void RESIZE(EVENT& oResizeEvent) override;
    void DESTROYHANDLE();
    void DESTROYCONTEXTMENU();

    void MENU_ZOOMIN() { ZOOM(nZoomLevel_ + 1); }
    void MENU_ZOOMOUT() { ZOOM(nZoomLevel_ - 1); }
    void MENU_ZOOMORIGINAL() { ZOOM(0); }
    void MENU_ZOOMFITSCREEN() { ZOOM(kZoomFit); }
    // Lets go of the picture; the file stays.
    void MENU_REMOVEJPEG() { FILENAME(std::string()); }
    // Asks, lets go of the picture and deletes its file.
    void MENU_DELETEJPEG();
    // Shows a JPEG the user picks in the open dialog.
    void MENU_ASSIGNJPEG();

    static constexpr std::int32_t kZoomFit = 99;

private:
    void SizeText();
    // The error box of a failed load, with the call stack.
    void LoadFailed(const std::string& cText);

    BitmapHandle hPicture_;
    std::int32_t nPictureWidth_ = 0;
    std::int32_t nPictureHeight_ = 0;
    std::int32_t nZoom_ = kZoomFit;
    std::int32_t nZoomLevel_ = 0;
    std::string cFileName_;
    std::string cSizeText_;
    std::unique_ptr<WINDOWHORIZONTALSCROLLBAR> oHorzScrollBar_;
    std::unique_ptr<WINDOWVERTICALSCROLLBAR> oVertScrollBar_;
    bool lOnlyDirPhotos_ = false;
};

}  // namespace brinsolate
