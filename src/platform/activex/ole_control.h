// OLECONTROL: the container of one ActiveX control, bound to a template
// item that gives it its place. CREATEEMBEDDING creates the control fresh
// (no control storage file is read) and activates it in place inside the
// item's window, which it then fills whatever size the window takes.
//
// Where the control cannot be created, the container falls back: HANDOVER
// shows the address in its area as a link and hands it to the program the
// user has for it (the services' shell open, "Open"); a click on the link
// hands it over again. A refused address stays shown.
#pragma once

#include <string>

#include "platform/gui/control.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class ControlSite;

class OLECONTROL : public CONTROL {
    DECLARE_CLASS(OLECONTROL, CONTROL)
    OLECONTROL(WINDOW* oOwner, int nID);
    ~OLECONTROL() override;
    OLECONTROL(const OLECONTROL&) = delete;
    OLECONTROL& operator=(const OLECONTROL&) = delete;

    // Creates the control of `clsid` and activates it in place; FALSE when
    // it cannot be created or activated (the container stays empty).
    bool CREATEEMBEDDING(const CLSID& clsid);
    bool IsCreated() const { return control_ != nullptr; }
    // The control's interface `riid` (AddRef'ed), or nullptr.
    void* ControlInterface(REFIID riid) const;

    // Shows `cAddress` as a link and opens it through the shell; TRUE when
    // the shell took it.
    bool HANDOVER(const std::string& cAddress);
    const std::string& HandedOverAddress() const { return address_; }
    HWND LinkHandle() const { return link_; }

    LRESULT DISPATCH(EVENT& oEvent) override;

private:
    void Release();
    bool OpenAddress() const;

    IOleObject* control_ = nullptr;
    ControlSite* site_ = nullptr;
    HWND link_ = nullptr;
    std::string address_;
};

}  // namespace brinsolate
