// VERTICALSPINNER: an up-down control. Each move raises the owner's
// VERTICALSPIN hook; POSITION (VALUE) is its position within RANGE, and a
// CLIENT control, when given, shows it as its text.
#pragma once

#include <utility>

#include "platform/gui/control.h"

namespace brinsolate {

class VERTICALSPINNER : public CONTROL {
    DECLARE_CLASS(VERTICALSPINNER, CONTROL)
    VERTICALSPINNER(WINDOW* owner, int id) : CONTROL(owner, id) {}
    VERTICALSPINNER(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = UDS_ARROWKEYS)
        : CONTROL(owner, id, origin, size, UPDOWN_CLASSA, style | WS_VISIBLE) {}

    int POSITION() const { return int(::SendMessageA(HANDLE(), UDM_GETPOS32, 0, 0)); }
    // Kept within RANGE by the control.
    void POSITION(int position);
    Value VALUE() const override { return Value(POSITION()); }
    void VALUE(const Value& value) override { POSITION(value.AsLong()); }

    // The lowest and highest position; the control starts with 0 to 100.
    void RANGE(int low, int high) { ::SendMessageA(HANDLE(), UDM_SETRANGE32, low, high); }
    std::pair<int, int> RANGE() const;

    // The control that shows the position as its text; nullptr for none.
    void CLIENT(CONTROL* client);
    CONTROL* CLIENT() const { return client_; }

    std::optional<LRESULT> Reflected(const EVENT& notification) override;

    // The spinner's own hook for each move, heard through the dialog's
    // VERTICALSPIN before anything else; the framework's spinner acts on it.
    virtual void MEVENT_SPINNER(SPINNEREVENT& oEvent) {}

private:
    void ShowInClient();

    CONTROL* client_ = nullptr;
};

}  // namespace brinsolate
