/*
 * A test helper that counts the rows added to list views, list boxes and combo boxes on this
 * thread, and whether each control had redrawing on when they arrived. A WH_CALLWNDPROC hook sees
 * each message sent to a window of the thread. The current watch keeps state per window, and the
 * totals are read afterwards.
 */
#include "platform/gui/testing/drawing_watch.h"

namespace brinsolate::testing {
namespace {

// Only one watch is reported to at a time; a newer watch replaces the earlier one.
DrawingWatch* current = nullptr;

bool AddsARow(UINT message) {
    switch (message) {
        case LVM_INSERTITEMA:
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case CB_ADDSTRING:
        case CB_INSERTSTRING: return true;
    }
    return false;
}

}  // namespace

DrawingWatch::DrawingWatch()
    : hook_(::SetWindowsHookExA(WH_CALLWNDPROC, &DrawingWatch::Seen, nullptr, ::GetCurrentThreadId())) {
    current = this;
}

DrawingWatch::~DrawingWatch() {
    current = nullptr;
    ::UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK DrawingWatch::Seen(int code, WPARAM wParam, LPARAM lParam) {
    // The hook chain always continues, so other hooks still see the message.
    if (code == HC_ACTION && current) current->Note(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void DrawingWatch::Note(const CWPSTRUCT& message) {
    if (message.message == WM_SETREDRAW) {
        controls_[message.hwnd].drawing = message.wParam != 0;
    } else if (AddsARow(message.message)) {
        Control& control = controls_[message.hwnd];
        ++control.added;
        if (control.drawing) ++control.addedWhileDrawing;
    }
}

int DrawingWatch::RowsAdded() const {
    int rows = 0;
    for (const auto& [window, control] : controls_) rows += control.added;
    return rows;
}

int DrawingWatch::RowsAddedWhileDrawing() const {
    int rows = 0;
    for (const auto& [window, control] : controls_) rows += control.addedWhileDrawing;
    return rows;
}

// With no controls seen, it answers TRUE.
bool DrawingWatch::AllDrawing() const {
    for (const auto& [window, control] : controls_)
        if (!control.drawing) return false;
    return true;
}

}  // namespace brinsolate::testing
