/*
 * Creates the two inner windows of a data window and routes Esc through them. The frame is made as
 * a child of the data window, and the dialog surface is made from a template as a child of the
 * frame. Esc in the surface goes to the frame, which picks the window to close by its system menu
 * and Esc rules.
 */
#include "platform/gui/form_surface.h"

#include "platform/gui/data_window.h"

namespace brinsolate {

bool FORMFRAME_::INIT(DATAWINDOW& dataWindow) {
    return CreateFramed(&dataWindow, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, dataWindow.HANDLE(),
                        0);
}

void FORMFRAME_::ESCEXIT() {
    WINDOW* dataWindow = OWNER();
    if (!dataWindow) return;
    const bool hasSystemMenu = (::GetWindowLongPtrA(dataWindow->HANDLE(), GWL_STYLE) & WS_SYSMENU) != 0;
    const auto* rules = dynamic_cast<const EscExitRules*>(dataWindow);
    const bool direct = rules && rules->LESCEXITDIRECT();
    // With neither a system menu nor LESCEXITDIRECT, it is the data window's owner that closes,
    // and only if that owner has Esc rules.
    WINDOW* closing = hasSystemMenu || direct ? dataWindow : dataWindow->OWNER();
    const auto* closingRules = dynamic_cast<const EscExitRules*>(closing);
    // Closing is the window's Close handler, reached by its button name.
    if (closingRules && closingRules->LALLOWEDESCEXIT() && closing->IsMethod("BUTTONTUTUP"_sym))
        closing->Send("BUTTONTUTUP"_sym);
}

bool FORMDIALOGWINDOW_::INIT(FORMFRAME_& frame, DATAWINDOW& dataWindow, const RESOURCEID& resource) {
    frame_ = &frame;
    dataWindow_ = &dataWindow;
    const DWORD add = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    // The template's popup, caption and frame styles are stripped, so it sits inside the frame as
    // a borderless control child.
    const DWORD remove = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
    return CreateFromTemplate(&frame, resource, add, remove, frame.HANDLE());
}

DEFINE_CLASS(FORMFRAME_)
DEFINE_CLASS(FORMDIALOGWINDOW_)

}  // namespace brinsolate
