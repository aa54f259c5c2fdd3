#include "platform/gui/form_surface.h"

#include "platform/gui/data_window.h"

namespace brinsolate {

bool FORMFRAME_::INIT(DATAWINDOW& dataWindow) {
    return CreateFramed(&dataWindow, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                        dataWindow.HANDLE(), 0);
}

void FORMFRAME_::ESCEXIT() {
    WINDOW* dataWindow = OWNER();
    if (!dataWindow) return;
    const bool hasSystemMenu = (::GetWindowLongPtrA(dataWindow->HANDLE(), GWL_STYLE) & WS_SYSMENU) != 0;
    const bool direct = dataWindow->IsAccess("LESCEXITDIRECT"_sym) && dataWindow->Access("LESCEXITDIRECT"_sym).AsLogic();
    WINDOW* closing = hasSystemMenu || direct ? dataWindow : dataWindow->OWNER();
    if (closing && closing->IsMethod("BUTTONTUTUP"_sym) && closing->IsAccess("LALLOWEDESCEXIT"_sym) &&
        closing->Access("LALLOWEDESCEXIT"_sym).AsLogic())
        closing->Send("BUTTONTUTUP"_sym);
}

bool FORMDIALOGWINDOW_::INIT(FORMFRAME_& frame, DATAWINDOW& dataWindow, const RESOURCEID& resource) {
    dataWindow_ = &dataWindow;
    const DWORD add = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    const DWORD remove = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
    return CreateFromTemplate(&frame, resource, add, remove, frame.HANDLE());
}

}  // namespace brinsolate
