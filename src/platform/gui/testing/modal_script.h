// Drives a modal loop from a test: the steps run one after the other from a
// thread timer, so they run inside whatever loop the GUI thread is in (a
// modal dialog's SHOW, a message box), as a person acting on the open
// window would. A step answers TRUE when it is done, FALSE to be tried
// again on the next tick (waiting for a window to appear).
//
//   ModalScript script({
//       [&] { return PressKey(VK_TAB); },
//       [&] { EXPECT_EQ(TextOf(dialog.HANDLE(), 101), "x"); return true; },
//       [&] { return ClickControl(dialog.HANDLE(), IDOK); },
//   });
//   dialog.SHOW();                 // returns once a step ended the dialog
//   EXPECT_TRUE(script.Finished());
//
// When the steps are done and the loop still runs after the grace time, the
// script reports a failure and closes the active window, so that a test
// never hangs. A step that answers FALSE for a minute fails the same way and
// ends the script; a wait with a message of its own is WaitUntil.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/testing/input_events.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

class ModalScript {
public:
    using Step = std::function<bool()>;

    explicit ModalScript(std::vector<Step> steps, UINT tickMilliseconds = 10, UINT graceTicks = 300);
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;
    ~ModalScript();

    bool Finished() const { return next_ >= steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
    void RunNext();

    std::vector<Step> steps_;
    size_t next_ = 0;
    UINT graceTicks_;
    UINT ticksAfterEnd_ = 0;
    bool stepWaiting_ = false;  // the current step has answered FALSE
    DWORD stepWaitingSince_ = 0;
    UINT_PTR timer_ = 0;
    bool running_ = false;
};

// A step that waits until `ready` answers TRUE; after `milliseconds` it
// reports the wait for `what` as failed and goes on, so a script whose
// awaited state never comes fails instead of hanging.
ModalScript::Step WaitUntil(std::function<bool()> ready, std::string what, DWORD milliseconds = 10000);

// TRUE once a popup menu is on the screen: keys pressed before it shows are
// lost, so a step that drives a context menu waits for it first.
bool PopupMenuShown();
// A step that presses Down in the open popup menu until the item at
// `position` (from 0) of `menu` is highlighted. Under load the first key can
// reach the menu before its loop takes keys and is lost; a key is pressed
// again only after 200 ms without the highlight, so a late one is not doubled.
ModalScript::Step MenuDownTo(HMENU menu, int position);
// Clicks a button of `dialog` by control id, as the mouse would. FALSE when
// there is no such control.
bool ClickControl(HWND dialog, int controlId);
// The text of a control of `dialog`.
std::string TextOf(HWND dialog, int controlId);

}  // namespace brinsolate::testing
