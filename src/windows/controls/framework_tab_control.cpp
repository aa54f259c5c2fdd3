/*
 * Gives every _TABCONTROL the shared GLOBALIMAGELIST from construction and detaches it on
 * destruction. APPENDTAB replaces the requested image with the closed book, and DISPATCH puts the
 * open book on the current tab when TCM_SETCURSEL arrives, before the base control moves the
 * selection.
 */
#include "windows/controls/framework_tab_control.h"

#include "graphics/pictures/global_image_list.h"
#include "platform/gui/imagelist.h"

namespace brinsolate {
namespace {

constexpr int kClosedBook = 1, kOpenBook = 5;  // positions in GLOBALIMAGELIST

}  // namespace

_TABCONTROL::_TABCONTROL(WINDOW* oOwner, int xID) : TABCONTROL(oOwner, xID) { IMAGELIST(GLOBALIMAGELIST()); }

_TABCONTROL::_TABCONTROL(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle)
    : TABCONTROL(oOwner, xID, oPoint, oDimension, kStyle) {
    IMAGELIST(GLOBALIMAGELIST());
}

_TABCONTROL::~_TABCONTROL() { IMAGELIST(nullptr); }

void _TABCONTROL::APPENDTAB(Symbol symTab, const std::string& cCaption, WINDOW* xPage, int nImage) {
    TABCONTROL::APPENDTAB(symTab, cCaption, xPage, nImage);
    SETTABIMAGE(symTab, kClosedBook);
}

LRESULT _TABCONTROL::DISPATCH(EVENT& oEvent) {
    // The tab that is being left, before the selection moves.
    if (oEvent.MESSAGE() == TCM_SETCURSEL) SETTABIMAGE(SELECTEDTAB(), kOpenBook);
    return TABCONTROL::DISPATCH(oEvent);
}

void _TABCONTROL::SETTABSIZE(int nWidth, int nHeight) {
    ::SendMessageA(HANDLE(), TCM_SETITEMSIZE, 0, MAKELPARAM(nWidth, nHeight));
}

DEFINE_CLASS(_TABCONTROL)

}  // namespace brinsolate
