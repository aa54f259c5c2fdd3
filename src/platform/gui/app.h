// APP: the application object and its message loop. Every message of the GUI
// thread passes through EXEC: blocking (mode 0, optionally bound to a window
// and ending when that window is gone) or queue-only (any other mode: what
// is queued now, then back). The application's own loop overrides EXEC and
// BEFOREDISPATCH; modal dialogs run a nested bound loop through it.
#pragma once

#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class WINDOW;

class APP : public VOBJECT {
    DECLARE_CLASS(APP, VOBJECT)
    APP() = default;
    APP(const APP&) = delete;
    APP& operator=(const APP&) = delete;
    ~APP() override;

    // Runs the loop; answers 1 when a blocking loop ended because its bound
    // window went (any message but WM_QUIT), else 0. A bound loop that meets
    // WM_QUIT posts it again, so the enclosing loop ends too.
    virtual int EXEC(int nMode = 0, WINDOW* oWindow = nullptr);
    // TRUE: the loop goes on with the message; FALSE: it is dropped.
    virtual bool BEFOREDISPATCH(HWND, UINT, WPARAM, LPARAM) { return true; }

    // --- State the loop reads ------------------------------------------------
    // The dialog whose keyboard handling (IsDialogMessage) the loop applies;
    // an active dialog registers itself.
    void SETDIALOGWINDOW(HWND dialog) { dialogWindow_ = dialog; }
    HWND DialogWindow() const { return dialogWindow_; }
    void SETMDICLIENTWINDOW(HWND client) { mdiClient_ = client; }
    HWND MdiClientWindow() const { return mdiClient_; }
    // Two accelerator tables, each with the window it translates for. The
    // first follows the active window; the second is free for the program.
    void SETACCEL(HACCEL table, HWND window) { accel_[0] = {table, window}; }
    void SETACCEL2(HACCEL table, HWND window) { accel_[1] = {table, window}; }
    // The in-place active object of a hosted OLE or ActiveX control: its
    // container sets it when the control becomes active and clears it with
    // nullptr. The loop offers it every keystroke before the accelerators,
    // so the control's own shortcuts work. The application holds a reference.
    void SetInPlaceActiveObject(IOleInPlaceActiveObject* object);

    // Called by the windows themselves.
    void WindowActivated(const WINDOW& window);
    void WindowGone(HWND window);
    // How many times a window of the layer was activated: a key pressed
    // before and released after a change (a box that came and went between)
    // was not pressed and released in one window.
    unsigned Activations() const { return activations_; }

    // While dropping (HeldInputDropped, input_held.h), the loop drops keys and
    // clicks meant for a window that takes no input (TakesNoInput) instead of
    // handling them.
    void DropHeldInput(bool drop) { heldInputDrops_ += drop ? 1 : -1; }

protected:
    // One pass of the loop body for a message already taken from the queue
    // (the steps after BEFOREDISPATCH): MDI, the hosted control, accelerators,
    // TranslateFormKey, the registered dialog, then translate and dispatch.
    void Process(MSG& msg, bool bound);
    // The application's own keyboard translation for forms, tried after the
    // accelerators; TRUE when the message ended there.
    virtual bool TranslateFormKey(MSG&) { return false; }

private:
    struct AccelSlot {
        HACCEL table = nullptr;
        HWND window = nullptr;
    };
    HWND dialogWindow_ = nullptr;
    HWND mdiClient_ = nullptr;
    AccelSlot accel_[2];
    IOleInPlaceActiveObject* activeObject_ = nullptr;
    int heldInputDrops_ = 0;
    unsigned activations_ = 0;
};

// Registers the application object the GUI layer and ApplicationExec use;
// nullptr goes back to a plain APP of the layer's own.
void SetAppObject_(APP* app);
// The registered application object, or the layer's plain one.
APP& App();
// Keeps the windows alive during long work: ApplicationExec(1) runs what is
// queued and returns. Passed on to the application object's EXEC.
//
// A long loop runs the queue-only pass for every record, and asking the
// queue costs tens of microseconds under Wine (a server round trip and the
// display's events), more than the record's own work. So after a pass that
// found the queue empty, the next pass within a millisecond returns at once:
// a person's input still runs within a millisecond, and what the program
// posts itself through PostToQueue runs at the very next pass.
int ApplicationExec(int nMode);

// TRUE when the program's end (WM_QUIT) waits in the queue: every loop
// passes it on, so a box or window that came up since ended at once, unseen.
bool ProgramEnding();

// ::PostMessageA, and the next queue-only pass looks at the queue whenever it
// comes. The program posts to its own windows through this (from any thread).
BOOL PostToQueue(HWND hWnd, UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);

}  // namespace brinsolate
