/*
 * Runs scripted steps from a thread timer, so they run inside whatever loop the GUI thread is in.
 * The constructor files the script under its timer id, and each tick finds it there and tries the
 * current step. A step that answers FALSE is retried until a minute passes. After the last step,
 * grace ticks are counted.
 */
#include "platform/gui/testing/modal_script.h"

#include <gtest/gtest.h>

#include <optional>
#include <unordered_map>

#include "platform/runtime/scoped_flag.h"

namespace brinsolate::testing {
namespace {

std::unordered_map<UINT_PTR, ModalScript*>& Scripts() {
    static std::unordered_map<UINT_PTR, ModalScript*> scripts;
    return scripts;
}

// How long a step may answer FALSE: longer than any wait a test means (a
// WaitUntil's, a request's time-out), far below ctest's time-out.
constexpr DWORD kStepPatience = 60000;

}  // namespace

ModalScript::ModalScript(std::vector<Step> steps, UINT tickMilliseconds, UINT graceTicks)
    : steps_(std::move(steps)), graceTicks_(graceTicks) {
    // With no window, SetTimer picks the timer id, and that id is the key Tick finds the script
    // by.
    timer_ = ::SetTimer(nullptr, 0, tickMilliseconds, &ModalScript::Tick);
    Scripts()[timer_] = this;
}

ModalScript::~ModalScript() {
    ::KillTimer(nullptr, timer_);
    Scripts().erase(timer_);
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto it = Scripts().find(timer);
    if (it != Scripts().end()) it->second->RunNext();
}

void ModalScript::RunNext() {
    if (running_) return;  // a step that runs a loop of its own sees further ticks
    const ScopedFlag running(running_);
    if (!Finished()) {
        if (steps_[next_]()) {
            ++next_;
            stepWaiting_ = false;
        } else if (!stepWaiting_) {
            stepWaiting_ = true;
            stepWaitingSince_ = ::GetTickCount();
        } else if (::GetTickCount() - stepWaitingSince_ >= kStepPatience) {
            ADD_FAILURE() << "step " << next_ + 1 << " of " << steps_.size() << " of the modal script waited "
                          << kStepPatience / 1000 << " s in vain; the script ends";
            // Marks the script finished, so later ticks count toward the grace time.
            next_ = steps_.size();
            if (HWND active = ::GetActiveWindow()) ::DestroyWindow(active);
        }
    } else if (++ticksAfterEnd_ == graceTicks_) {
        ADD_FAILURE() << "the modal loop still runs after the last scripted step";
        if (HWND active = ::GetActiveWindow()) ::DestroyWindow(active);
    }
}

bool PopupMenuShown() {
    HWND menu = ::FindWindowA("#32768", nullptr);  // the class of Windows' popup menu windows
    return menu && ::IsWindowVisible(menu);
}

ModalScript::Step MenuDownTo(HMENU menu, int position) {
    return [menu, position, ticks = 0]() mutable {
        const UINT state = ::GetMenuState(menu, UINT(position), MF_BYPOSITION);
        if (state != UINT(-1) && (state & MF_HILITE)) return true;
        // ticks only counts while the menu is shown; Down goes at ticks 0, 20, 40 and so on, every
        // 200 ms at the default 10 ms tick.
        if (PopupMenuShown() && ticks++ % 20 == 0) PressKey(VK_DOWN);
        return false;
    };
}

bool ClickControl(HWND dialog, int controlId) {
    HWND control = ::GetDlgItem(dialog, controlId);
    if (!control) return false;
    ::SendMessageA(control, BM_CLICK, 0, 0);
    return true;
}

std::string TextOf(HWND dialog, int controlId) {
    char buffer[1024] = {};
    ::GetDlgItemTextA(dialog, controlId, buffer, sizeof buffer);
    return buffer;
}

ModalScript::Step WaitUntil(std::function<bool()> ready, std::string what, DWORD milliseconds) {
    return [ready = std::move(ready), what = std::move(what), milliseconds, start = std::optional<DWORD>()]() mutable {
        if (ready()) return true;
        // The wait starts at the step's first try, not when the step was built; after the time-out
        // the step answers TRUE so the script goes on.
        if (!start) start = ::GetTickCount();
        if (::GetTickCount() - *start < milliseconds) return false;
        ADD_FAILURE() << "waited in vain for " << what;
        return true;
    };
}

}  // namespace brinsolate::testing
