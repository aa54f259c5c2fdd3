#include "edits_test_windows.h"

#include "core/system/clipboard.h"
#include "platform/gui/app.h"
#include "platform/gui/controls/push_button.h"

namespace brinsolate::test {

bool EDITSDIALOG::Create(bool modal) {
    PREINIT();
    if (!INIT(nullptr, "EditsDialog", modal)) return false;
    const auto edit = [this](int id, const char* name) {
        auto* made = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, id));
        made->NAMESYM(Symbol(name));
        return made;
    };
    first = edit(ID_FIRST, "FIRST");
    second = edit(ID_SECOND, "SECOND");
    third = edit(ID_THIRD, "THIRD");
    password = edit(ID_PASSWORD, "PASSWORD");
    OwnControl(std::make_unique<PUSHBUTTON>(this, ID_OK))->NAMESYM("OK"_sym);
    POSTINIT();
    return true;
}

bool EDITSFORM::Create() {
    if (!INIT(nullptr, "EditsForm")) return false;
    first = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_FIRST));
    first->NAMESYM("FIRST"_sym);
    second = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_SECOND));
    second->NAMESYM("SECOND"_sym);
    return true;
}

namespace {

struct KeyOf {
    WORD key;
    bool control;
    bool shift;
};

KeyOf KeyFor(char c) {
    if (c >= '0' && c <= '9') return {WORD(c), false, false};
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
    steps.push_back([&dialog] {
        dialog.ENDDIALOG(0);
        return true;
    });
    ModalScript script(std::move(steps));
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
}

ModalScript::Step FocusFresh(EDITSDIALOG& dialog, _SINGLELINEEDIT& edit) {
    return [&dialog, &edit] {
        ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_OK));
        ::SetFocus(edit.HANDLE());
        return ::GetFocus() == edit.HANDLE();
    };
}

ModalScript::Step Pause(int ticks) {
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
    for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 100;) {
        ApplicationExec(1);
        ::Sleep(5);
    }
}

std::string ClipboardText() {
    const std::string text = VOCLIPBOARDGET();
    return text.empty() ? std::string() : text.substr(1);
}

DEFINE_CLASS(EDITSDIALOG)
DEFINE_CLASS(EDITSFORM)

}  // namespace brinsolate::test
