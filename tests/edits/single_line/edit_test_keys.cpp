/*
 * Turns key strings into scripted steps, one synthesized key press per character, with helpers
 * that join steps, move focus, wait, click and pump messages; RunShown adds a closing step and
 * shows the dialog modally to run them.
 */
#include "edit_test_keys.h"

#include "core/system/clipboard.h"
#include "platform/gui/app.h"

namespace brinsolate::test {
namespace {

struct KeyOf {
    WORD key;
    bool control;
    bool shift;
};

KeyOf KeyFor(char c) {
    if (c >= '0' && c <= '9') return {WORD(c), false, false};
    // Letter keys have the capital's code, so a lower-case letter is its capital without Shift.
    if (c >= 'a' && c <= 'z') return {WORD(c - 'a' + 'A'), false, false};
    switch (c) {
    case ' ': return {VK_SPACE, false, false};
    case '.': return {VK_OEM_PERIOD, false, false};
    case ',': return {VK_OEM_COMMA, false, false};
    case '+': return {VK_ADD, false, false};
    case '-': return {VK_SUBTRACT, false, false};
    case '*': return {VK_MULTIPLY, false, false};
    case '<': return {VK_BACK, false, false};
    case '#': return {VK_DELETE, false, false};
    case 'L': return {VK_LEFT, false, false};
    case 'C': case 'X': case 'V': return {WORD(c), true, false};
    // Other characters go out as their own code with Shift, which fits capital letters.
    default: return {WORD(c), false, true};  // another capital letter
    }
}

}  // namespace

std::vector<ModalScript::Step> KeySteps(const std::string& keys) {
    std::vector<ModalScript::Step> steps;
    for (char c : keys) {
        const KeyOf k = KeyFor(c);
        steps.push_back([k] { return testing::PressKey(k.key, k.control, k.shift); });
    }
    return steps;
}

void RunShown(_DIALOGWINDOW& dialog, std::vector<ModalScript::Step> steps) {
    // Ending the dialog comes last, so the modal loop closes only after every given step.
    steps.push_back([&dialog] {
        dialog.ENDDIALOG(0);
        return true;
    });
    ModalScript script(std::move(steps));
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
}

ModalScript::Step FocusFrom(HWND away, HWND edit) {
    return [away, edit] {
        ::SetFocus(away);
        ::SetFocus(edit);
        // Moving the focus away first gives the edit a new focus; the step holds only when the
        // edit has it.
        return ::GetFocus() == edit;
    };
}

std::vector<ModalScript::Step> Joined(std::vector<std::vector<ModalScript::Step>> parts) {
    std::vector<ModalScript::Step> steps;
    for (auto& part : parts)
        for (auto& step : part) steps.push_back(std::move(step));
    return steps;
}

ModalScript::Step Pause(int ticks) {
    // waited lives in the mutable lambda: with ticks 3 the step answers false, false, then true.
    return [ticks, waited = 0]() mutable { return ++waited >= ticks; };
}

void ClickInside(HWND window, double across) {
    RECT r{};
    ::GetWindowRect(window, &r);
    ::SetCursorPos(r.left + int((r.right - r.left) * across), (r.top + r.bottom) / 2);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, clicks, sizeof(INPUT));
}

void RunQueuedMessages() {
    // Unsigned subtraction keeps the 100 ms span right across a wrap of the tick count.
    for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 100;) {
        ApplicationExec(1);
        ::Sleep(5);
    }
}

std::string ClipboardText() {
    const std::string text = VOCLIPBOARDGET();
    // Drops the first character of the fetched text; an empty text is returned as is, since
    // substr(1) would throw on it.
    return text.empty() ? std::string() : text.substr(1);
}

}  // namespace brinsolate::test
