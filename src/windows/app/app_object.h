// _APP: the system's application object. It keeps the platform loop (APP's
// EXEC, blocking or queue-only) and adds what every message of the GUI
// thread goes through before a window sees it: the global keys
// (EXECGLOBAL), the key hooks (EXECKEYEVENT: Esc, Enter-to-select,
// Ctrl+Shift+Home, the dialogs' CHECKKEYEVENT) and the form navigation
// (Enter and Down to the next control, Up to the previous one).
#pragma once

#include "platform/gui/app.h"

namespace brinsolate {

class _APP : public APP {
    DECLARE_CLASS(_APP, APP)
    // Fixes the national settings and creates the registry objects
    // (OREGISTRYHKCU and OREGISTRYHKLM).
    _APP();

    // FALSE drops the message: EXECGLOBAL or EXECKEYEVENT used it.
    bool BEFOREDISPATCH(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam) override;
    // The global keys: Ctrl+Shift+F12 opens the database information window.
    // TRUE when the key was used.
    bool EXECGLOBAL(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam);
    // TRUE when the key was used here or by a dialog's CHECKKEYEVENT.
    bool EXECKEYEVENT(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam);

    // TRUE while the last Esc key-down arrived in a window that takes Esc
    // itself (a choice window, a pick dialog, a control of a grid, a
    // dropped-down list): its release then closes nothing.
    bool LESCTAKEN = false;

protected:
    bool TranslateFormKey(MSG& msg) override;

private:
    // Where the Esc key-down that this loop saw last arrived: its top-level
    // window and the window activations counted then.
    struct EscPress {
        HWND window = nullptr;
        unsigned activations = 0;
    };

    void EscPressed(HWND hWnd);
    bool EscReleased(HWND hWnd);
    bool EnterToSelect(HWND hWnd);
    bool SaveScreen(HWND hWnd);
    bool AskCheckKeyEvent(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam);

    EscPress escPress_;
};

}  // namespace brinsolate
