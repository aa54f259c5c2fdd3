// MSWEBBROWSER: the system's web browser control in an OLECONTROL. Where it
// cannot be created, NAVIGATE hands the address to the user's browser
// (OLECONTROL::HANDOVER) and BUSY answers FALSE from then on.
#pragma once

#include <string>

#include "platform/activex/ole_control.h"

namespace brinsolate {

class MSWEBBROWSER : public OLECONTROL {
    DECLARE_CLASS(MSWEBBROWSER, OLECONTROL)
    // Bound to the template item `nID` and creating the control of `clsid`
    // there (the system's web browser unless a caller names another).
    MSWEBBROWSER(WINDOW* oOwner, int nID, const CLSID& clsid = CLSID_WebBrowser);

    void NAVIGATE(const std::string& cAddress);
    // TRUE while the control is loading a page.
    bool BUSY() const;
};

}  // namespace brinsolate
