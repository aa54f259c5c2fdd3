/*
 * Runs the GUI thread's message loop and keeps the state it consults: the registered application
 * object, two accelerator slots, the dialog, the MDI client and the in-place active object. EXEC
 * takes messages, blocking or queue-only, drops held input and whatever BEFOREDISPATCH refuses,
 * and hands the rest to Process. Process tries each translator in turn before dispatch. Windows
 * report activation and destruction so the slots and the dialog follow them. A shared time stamp
 * lets queue-only passes skip an empty queue for a millisecond, and PostToQueue clears it.
 */
#include "platform/gui/app.h"

#include <atomic>

#include "platform/gui/accelerator.h"
#include "platform/gui/input_held.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

// A function-local static, so the registered pointer exists on first use whatever the order of
// static initialisation.
APP*& Registered() {
    static APP* app = nullptr;
    return app;
}

int64_t PerformanceCount() {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// When the last queue-only pass found the queue empty (performance-counter
// time), or 0: it looked at something, or the program posted since.
std::atomic<int64_t>& IdleLookAt() {
    static std::atomic<int64_t> at{0};
    return at;
}

// TRUE only when a stamp exists and less than 1000 microseconds have passed. For example, a
// frequency of 10,000,000 and 5,000 elapsed ticks gives 5,000,000,000 < 10,000,000,000, so TRUE
// (0.5 ms).
bool LookedIdleJustNow() {
    constexpr int64_t kIdleLookMicroseconds = 1000;
    const int64_t at = IdleLookAt().load();
    if (!at) return false;
    static const int64_t frequency = [] {
        LARGE_INTEGER f{};
        ::QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    return (PerformanceCount() - at) * 1000000 < kIdleLookMicroseconds * frequency;
}

}  // namespace

APP::~APP() {
    // Releases the held in-place object first, and unregisters only when this object is the
    // registered one.
    SetInPlaceActiveObject(nullptr);
    if (Registered() == this) Registered() = nullptr;
}

void APP::SetInPlaceActiveObject(IOleInPlaceActiveObject* object) {
    // AddRef comes before Release, so setting the same object again does not drop its last
    // reference.
    if (object) object->AddRef();
    if (activeObject_) activeObject_->Release();
    activeObject_ = object;
}

int APP::EXEC(int nMode, WINDOW* oWindow) {
    // A queue-only call returns 0 at once if a pass found the queue empty less than a millisecond
    // ago.
    if (nMode != 0 && LookedIdleJustNow()) return 0;
    MSG msg{};
    bool quit = false;
    bool found = false;
    for (;;) {
        // A bound loop ends as soon as its window is not active; in blocking mode that answers 1.
        if (oWindow && !oWindow->ACTIVE()) break;
        if (nMode == 0) {
            // GetMessage gives 0 on WM_QUIT and -1 on error, and both end the loop as a quit.
            if (::GetMessageA(&msg, nullptr, 0, 0) <= 0) {
                quit = true;
                break;
            }
        } else {
            if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                // The stamp is set only when this pass took no message at all; a pass that handled
                // any message clears it.
                IdleLookAt().store(found ? 0 : PerformanceCount());
                break;
            }
            found = true;
            if (msg.message == WM_QUIT) {
                // A queue-only pass never swallows the end of the program.
                ::PostQuitMessage(int(msg.wParam));
                quit = true;
                break;
            }
        }
        // Messages skipped here and by BEFOREDISPATCH are dropped without translation or dispatch.
        if (heldInputDrops_ > 0 && IsInputMessage(msg.message) && TakesNoInput(msg.hwnd)) continue;
        if (!BEFOREDISPATCH(msg.hwnd, msg.message, msg.wParam, msg.lParam)) continue;
        Process(msg, oWindow != nullptr);
    }
    // Here msg still holds WM_QUIT, so its wParam is the exit code passed on.
    if (quit && nMode == 0 && oWindow) ::PostQuitMessage(int(msg.wParam));
    return !quit && nMode == 0 ? 1 : 0;
}

void APP::Process(MSG& msg, bool bound) {
    // MDI system keys are translated only in an unbound loop, not in a loop bound to a window.
    if (mdiClient_ && !bound && ::TranslateMDISysAccel(mdiClient_, &msg)) return;
    if (activeObject_ && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        // Held for the call: the control may deactivate itself in it.
        IOleInPlaceActiveObject* object = activeObject_;
        object->AddRef();
        const bool taken = object->TranslateAccelerator(&msg) == S_OK;
        object->Release();
        if (taken) return;
    }
    // A slot is used only when both its table and its window are set, and slot 0 is tried first.
    for (const AccelSlot& slot : accel_)
        if (slot.table && slot.window && ::TranslateAcceleratorA(slot.window, slot.table, &msg)) return;
    if (TranslateFormKey(msg)) return;
    if (dialogWindow_ && ::IsDialogMessageA(dialogWindow_, &msg)) return;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
}

void APP::WindowActivated(const WINDOW& window) {
    ++activations_;
    // Slot 0 follows the activated window and gets a null table when the window has no
    // accelerator.
    accel_[0] = {window.ACCELERATOR() ? window.ACCELERATOR()->HANDLE() : nullptr, window.HANDLE()};
    // A dialog, or a data window's form surface, takes the dialog keys.
    HWND surface = window.SurfaceHandle();
    // #32770 is the system dialog class; a longer class name is cut at 15 characters and cannot
    // match it.
    char className[16] = {};
    ::GetClassNameA(surface, className, sizeof className);
    dialogWindow_ = lstrcmpA(className, "#32770") == 0 ? surface : nullptr;
}

void APP::WindowGone(HWND window) {
    for (AccelSlot& slot : accel_)
        if (slot.window == window) slot = {};
    // The dialog is also dropped when the gone window is its ancestor.
    if (dialogWindow_ == window || (dialogWindow_ && ::IsChild(window, dialogWindow_))) dialogWindow_ = nullptr;
}

void SetAppObject_(APP* app) { Registered() = app; }

APP& App() {
    // Used until an object is registered, and again after nullptr is registered.
    static APP plain;
    return Registered() ? *Registered() : plain;
}

int ApplicationExec(int nMode) { return App().EXEC(nMode); }

bool ProgramEnding() {
    MSG msg;
    // PM_NOREMOVE leaves WM_QUIT queued for the loops that end on it.
    return ::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

BOOL PostToQueue(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    const BOOL posted = ::PostMessageA(hWnd, nMessage, wParam, lParam);
    // Cleared even when posting fails, so the next queue-only pass looks at the queue.
    IdleLookAt().store(0);
    return posted;
}

DEFINE_CLASS(APP)

}  // namespace brinsolate
