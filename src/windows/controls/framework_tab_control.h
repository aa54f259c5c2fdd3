// _TABCONTROL: a tab control that shows the shared small image list: every
// tab gets image 1 (the closed book) when added, and the tab selected when
// code selects another gets image 5 (the open book).
#pragma once

#include "platform/gui/controls/tab_control.h"

namespace brinsolate {

class _TABCONTROL : public TABCONTROL {
    DECLARE_CLASS(_TABCONTROL, TABCONTROL)
    _TABCONTROL(WINDOW* oOwner, int xID);
    _TABCONTROL(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = WS_TABSTOP);
    // Lets go of the shared list first: it outlives every control that shows it.
    ~_TABCONTROL() override;

    // The new tab shows image 1, whatever nImage says.
    void APPENDTAB(Symbol symTab, const std::string& cCaption, WINDOW* xPage = nullptr, int nImage = 0);
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Tab size in pixels (the width counts for fixed-width tabs).
    void SETTABSIZE(int nWidth, int nHeight);
};

}  // namespace brinsolate
