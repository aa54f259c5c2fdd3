#include "screen.h"

#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

#include "platform/gui/testing/input_events.h"
#include "unix_command.h"

namespace brinsolate::day {

bool WaitFor(const std::function<bool()>& ready, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (ready()) return true;
        if (::GetTickCount() - start >= milliseconds) return false;
        ::Sleep(20);
    }
}

namespace {

// A read waits for the program's answer as long as a window is waited for: a
// program slowed by a loaded machine answers late, and a read given up early
// would pass for an empty text or list. Only a gone window answers nothing.
constexpr UINT kAnswerMilliseconds = 20000;
// The program's own limit for a server's answer.
constexpr DWORD kRequestMilliseconds = 30000;

bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& answer) {
    return ::SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerMilliseconds, &answer) != 0;
}

bool AskWide(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& answer) {
    return ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerMilliseconds, &answer) != 0;
}

}  // namespace

std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!Ask(window, WM_GETTEXTLENGTH, 0, 0, length)) return {};
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), copied)) return {};
    text.resize(copied);
    return text;
}

std::string Plain(const std::string& caption) {
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" stands for one '&'
        plain += caption[i];
    }
    return plain;
}

std::vector<HWND> TopWindows(DWORD processId) {
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId && ::IsWindowVisible(window)) s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {

// Every descendant of `parent`, in the order Windows keeps them.
std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> all;
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

}  // namespace

HWND Child(HWND parent, int id) {
    for (HWND child : Descendants(parent))
        if (::GetDlgCtrlID(child) == id) return child;
    return nullptr;
}

HWND ChildWithText(HWND parent, const std::string& text) {
    for (HWND child : Descendants(parent))
        if (::IsWindowVisible(child) && Plain(TextOf(child)) == text) return child;
    return nullptr;
}

std::string AllTexts(HWND window) {
    std::string all = TextOf(window);
    for (HWND child : Descendants(window)) {
        if (!::IsWindowVisible(child)) continue;
        const std::string text = TextOf(child);
        if (!text.empty()) all += "\n" + text;
    }
    return all;
}

std::vector<std::string> ComboItems(HWND combo) {
    // Asked in UTF-16: Wine hands another process's Unicode combo box its
    // item unconverted to an ANSI CB_GETLBTEXT, twice the bytes the length
    // promised.
    std::vector<std::string> items;
    DWORD_PTR count = 0;
    AskWide(combo, CB_GETCOUNT, 0, 0, count);
    for (DWORD_PTR i = 0; i < count && count != DWORD_PTR(CB_ERR); ++i) {
        DWORD_PTR length = 0;
        AskWide(combo, CB_GETLBTEXTLEN, i, 0, length);
        if (length == DWORD_PTR(CB_ERR)) length = 0;
        std::wstring item(length + 1, L'\0');
        DWORD_PTR copied = 0;
        AskWide(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()), copied);
        item.resize(copied == DWORD_PTR(CB_ERR) || copied > length ? 0 : copied);
        std::string text(item.size() * 2, '\0');
        const int bytes = ::WideCharToMultiByte(CP_ACP, 0, item.data(), int(item.size()), text.data(), int(text.size()),
                                                nullptr, nullptr);
        text.resize(size_t(bytes > 0 ? bytes : 0));
        items.push_back(text);
    }
    return items;
}

namespace {

bool& KeyboardOnlyFlag() {
    static bool keyboardOnly = false;
    return keyboardOnly;
}

// The window with the keyboard focus in the program of `window`.
HWND FocusIn(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

}  // namespace

void UseKeyboardOnly(bool keyboardOnly) { KeyboardOnlyFlag() = keyboardOnly; }
bool KeyboardOnly() { return KeyboardOnlyFlag(); }

bool HasFocus(HWND control) { return FocusIn(control) == control; }

namespace {

// TRUE once the window's program has taken its activation: the window is
// active in its thread and the focus, if any, inside it. The foreground
// changes at once, the program's activation (its first focus, a focus given
// back) comes in its own time; a click meanwhile loses its press to it.
bool TakesInput(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return false;
    return info.hwndActive == window &&
           (!info.hwndFocus || info.hwndFocus == window || ::IsChild(window, info.hwndFocus));
}

bool IsButton(HWND control) {
    char name[16]{};
    ::GetClassNameA(control, name, sizeof name);
    return ::lstrcmpiA(name, "Button") == 0 && (::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX;
}

bool Pushed(HWND button) {
    DWORD_PTR state = 0;
    return Ask(button, BM_GETSTATE, 0, 0, state) && (state & BST_PUSHED) != 0;
}

std::string Described(HWND window) {
    if (!window) return "none";
    char name[64]{}, caption[64]{}, rootCaption[64]{};
    ::GetClassNameA(window, name, sizeof name);
    ::GetWindowTextA(window, caption, sizeof caption);
    const HWND root = ::GetAncestor(window, GA_ROOT);
    ::GetWindowTextA(root, rootCaption, sizeof rootCaption);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    char text[320];
    std::snprintf(text, sizeof text, "%p %s \"%s\"%s%s in %p \"%s\"%s of process %lu", static_cast<void*>(window), name,
                  caption, ::IsWindowEnabled(window) ? "" : " disabled", ::IsWindowVisible(window) ? "" : " hidden",
                  static_cast<void*>(root), rootCaption,
                  (::GetWindowLongA(root, GWL_EXSTYLE) & WS_EX_TOPMOST) ? " topmost" : "", process);
    return text;
}

bool Answers(HWND window) {
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &ignored) != 0;
}

// What stood between a press and its button, for the report.
std::string InputState(HWND control) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(control, nullptr), &info);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    RECT r{};
    ::GetWindowRect(control, &r);
    char facts[160];
    std::snprintf(facts, sizeof facts, "  cursor %ld,%ld, button %ld,%ld-%ld,%ld, program answers: %s, flags %lx\n",
                  cursor.x, cursor.y, r.left, r.top, r.right, r.bottom, Answers(control) ? "yes" : "no", info.flags);
    return facts + ("  under the cursor: " + Described(::WindowFromPoint(cursor)) + "\n  foreground: " +
                    Described(::GetForegroundWindow()) + "\n  active: " + Described(info.hwndActive) +
                    "\n  focus: " + Described(info.hwndFocus) + "\n  capture: " + Described(info.hwndCapture) +
                    "\n  button's window: " + Described(::GetAncestor(control, GA_ROOT)) + "\n");
}

// A button clicks on the release only while it holds the press, and under
// Wine on a loaded machine a press now and then never reaches it although
// its window is active and answers, or a focus moved away between press and
// release takes the press from it. So the button is released only once it
// shows the press, and pressed anew when the press did not come while its
// program kept answering (a busy program is waited for), or went before the
// release.
void PressAndRelease(HWND control) {
    if (!IsButton(control)) {
        testing::ClickWindow(control);
        return;
    }
    const auto taken = [&] { return !::IsWindow(control) || Pushed(control); };
    constexpr int kPresses = 4;
    for (int press = 0; press < kPresses; ++press) {
        testing::MovePointerTo(control);
        testing::LeftButton(true);
        const bool pushed = WaitFor(taken, 3000) || (!Answers(control) && WaitFor(taken, kAnswerMilliseconds));
        const bool held = pushed && taken();
        if (!held)
            std::fprintf(stderr, "the button \"%s\" %s: pressed again\n%s", TextOf(control).c_str(),
                         pushed ? "lost the press before its release" : "did not take the press",
                         InputState(control).c_str());
        testing::LeftButton(false);
        if (held) return;
    }
}

bool InFront(HWND window) { return ::GetForegroundWindow() == window && TakesInput(window); }

// The key that works a control as a click does, with Alt held or not;
// nothing for a control that a click only focuses.
struct WorkingKey {
    WORD key;
    bool alt;
};

std::optional<WorkingKey> KeyThatWorks(HWND control) {
    char name[32]{};
    ::GetClassNameA(control, name, sizeof name);
    if (::lstrcmpiA(name, "ComboBox") == 0) return WorkingKey{VK_DOWN, true};  // the list opens
    if (::lstrcmpiA(name, "Button") != 0) return std::nullopt;
    switch (::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
        case BS_OWNERDRAW: return WorkingKey{VK_RETURN, false};
        case BS_GROUPBOX: return std::nullopt;
        default: return WorkingKey{VK_SPACE, false};  // check boxes and radio buttons
    }
}

void PressWithKeys(HWND control) {
    const std::optional<WorkingKey> working = KeyThatWorks(control);
    if (!TabTo(control) || !working) return;
    if (working->alt) testing::SendKey(VK_MENU, false);
    testing::PressKey(working->key);
    if (working->alt) testing::SendKey(VK_MENU, true);
    ::Sleep(50);  // the key reaches the program before the next input
}

}  // namespace

void Activate(HWND window) {
    if (!KeyboardOnly() && ::GetForegroundWindow() != window) ::SetForegroundWindow(window);
    WaitFor([&] { return InFront(window); }, 5000);
}

bool TabTo(HWND control) {
    const HWND root = ::GetAncestor(control, GA_ROOT);
    const auto reached = [&] {
        const HWND focus = FocusIn(control);
        return focus && (focus == control || ::IsChild(control, focus));
    };
    // Each Tab waits for the focus to move: a key sent before the window
    // takes input, or on top of one still on its way, would go astray.
    if (!WaitFor([&] { return InFront(root) || !::IsWindow(control); }, 5000)) {
        ADD_FAILURE() << "\"" << TextOf(root) << "\" does not take the keys, so \"" << TextOf(control)
                      << "\" cannot be reached\n"
                      << InputState(control);
        return false;
    }
    // A round of the window's tab stops, back where it began, or a Tab that
    // moves the focus nowhere, ends the walk.
    const HWND start = FocusIn(root);
    for (size_t tab = 0; tab <= Descendants(root).size(); ++tab) {
        if (!::IsWindow(control)) return false;  // gone meanwhile: nothing there to reach
        if (reached()) return true;
        const HWND before = FocusIn(root);
        testing::PressKey(VK_TAB);
        if (!WaitFor([&] { return FocusIn(root) != before || !::IsWindow(control); }, 5000) || FocusIn(root) == start)
            break;
    }
    if (reached()) return true;
    ADD_FAILURE() << "Tab does not reach \"" << TextOf(control) << "\" in \"" << TextOf(root) << "\"\n"
                  << InputState(control);
    return false;
}

void Click(HWND control) {
    // A button the program shows or enables once an answer is in (the
    // balance window's after the card's member is read) comes late on a
    // loaded machine, and a window waiting for a server's page holds its
    // input (disabled under its please-wait window): a click before would be
    // lost. Both wait at most as long as a request may take.
    const HWND root = ::GetAncestor(control, GA_ROOT);
    WaitFor(
        [&] {
            return !::IsWindow(control) ||
                   (::IsWindowVisible(control) && ::IsWindowEnabled(control) && ::IsWindowEnabled(root));
        },
        kRequestMilliseconds);
    if (!::IsWindow(control)) return;  // gone meanwhile: nothing there to click
    if (KeyboardOnly()) {
        PressWithKeys(control);
        return;
    }
    Activate(root);
    // A window above the control's (a splash screen still up for its second)
    // would take the click.
    WaitFor(
        [&] {
            RECT r{};
            ::GetWindowRect(control, &r);
            const HWND under = ::WindowFromPoint({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            return under && ::GetAncestor(under, GA_ROOT) == root;
        },
        3000);
    PressAndRelease(control);
    ::Sleep(50);  // the release reaches the program before the next input
}

void Type(const std::string& text) {
    for (const char c : text) {
        const SHORT key = ::VkKeyScanA(c);
        testing::PressKey(LOBYTE(key), false, (HIBYTE(key) & 1) != 0);
    }
    ::Sleep(50);
}

void Press(WORD virtualKey, bool control, bool shift) {
    testing::PressKey(virtualKey, control, shift);
    ::Sleep(50);
}

void TypeInto(HWND edit, const std::string& text) {
    Click(edit);
    WaitFor([&] { return HasFocus(edit); }, 2000);
    Press(VK_HOME);
    Press(VK_END, false, true);
    Press(VK_DELETE);
    Type(text);
}

void Screenshot(const std::string& name, HWND window) {
    const std::string folder = Environment("BRI_DAY_SCREENSHOTS");
    if (folder.empty()) return;
    ::Sleep(300);  // the last paints reach the screen
    std::string crop;
    RECT r{};
    if (window && ::GetWindowRect(window, &r))
        crop = " -crop " + std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + "+" +
               std::to_string(r.left) + "+" + std::to_string(r.top) + " +repage";
    // Not xwd: it draws a window lying wholly inside another one as black.
    RunUnix("import -window root" + crop + " " + ShellWord(folder + "/" + name + ".png"));
}

}  // namespace brinsolate::day
