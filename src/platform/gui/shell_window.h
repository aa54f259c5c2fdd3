// SHELLWINDOW: a top-level frame with an MDI client area. While it exists the
// application's loop applies the MDI keys (Ctrl+F6, Ctrl+F4) to its client.
#pragma once

#include "platform/gui/window.h"

namespace brinsolate {

class SHELLWINDOW : public WINDOW {
    DECLARE_CLASS(SHELLWINDOW, WINDOW)
    // Creates the frame and its client area; FALSE when Windows refuses.
    bool INIT(const WindowOwner& owner);
    // Closes the frame while this class still handles its going.
    ~SHELLWINDOW() override { DestroyHandle(); }

    HWND MdiClientHandle() const { return client_; }
    LRESULT DEFAULT(const EVENT& e) override;

private:
    void Detached() override;
    HWND client_ = nullptr;
};

}  // namespace brinsolate
