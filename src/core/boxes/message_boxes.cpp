/*
 * Shows the operator's message boxes through the runtime services, after ending any window that
 * was registered to leave before the next box. ClosedBeforeNextBox keeps those registrations
 * across calls. ClearScreenForBox ends them and finds the nearest owner that stays, and that
 * owner's handle becomes the box's parent. ReplyOf maps the pressed button onto the box_reply
 * codes.
 */
#include "core/boxes/message_boxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/global_settings.h"
#include "platform/gui/window.h"
#include "platform/runtime/services.h"

namespace brinsolate {

namespace {

std::uint16_t ReplyOf(int answer) {
    switch (answer) {
        case IDOK: return box_reply::kOkay;
        case IDCANCEL: return box_reply::kCancel;
        case IDABORT: return box_reply::kAbort;
        case IDRETRY: return box_reply::kRetry;
        case IDIGNORE: return box_reply::kIgnore;
        case IDYES: return box_reply::kYes;
        case IDNO: return box_reply::kNo;
        // Any other answer, such as that of a box that failed to show, falls back to kAbort.
        default: return box_reply::kAbort;
    }
}

std::vector<WINDOW*>& ClosedBeforeNextBox() {
    static std::vector<WINDOW*> windows;
    return windows;
}

// The handle of the box's owner once the windows that leave before a box
// are gone: one of them hands the box to its own owner.
std::uintptr_t ClearScreenForBox(VOBJECT* owner) {
    std::vector<WINDOW*> leaving;
    // Swapping empties the shared list first, so each window is ended once, and a window
    // registered during ENDWINDOW waits for the next box.
    leaving.swap(ClosedBeforeNextBox());
    auto* window = dynamic_cast<WINDOW*>(owner);
    while (window && std::find(leaving.begin(), leaving.end(), window) != leaving.end()) window = window->OWNER();
    // Windows are ended only after the parent has been chosen, while their OWNER links can still
    // be walked.
    for (WINDOW* gone : leaving) gone->ENDWINDOW();
    return WindowHandleOf(window);
}

std::uint16_t ShowBox(std::uintptr_t parent, std::string_view caption, std::string_view text, std::uint32_t style) {
    return ReplyOf(Services().ShowMessageBox({parent, std::string(text), std::string(caption), style}));
}

}  // namespace

std::uintptr_t WindowHandleOf(VOBJECT* owner) {
    const auto* window = dynamic_cast<const WINDOW*>(owner);
    return window ? reinterpret_cast<std::uintptr_t>(window->HANDLE()) : 0;
}

void CloseBeforeNextBox(WINDOW& window) {
    // Erasing first keeps one entry per window, so no window is ended twice.
    ForgetBeforeNextBox(window);
    ClosedBeforeNextBox().push_back(&window);
}

void ForgetBeforeNextBox(WINDOW& window) { std::erase(ClosedBeforeNextBox(), &window); }

std::uint16_t BOXERROR(VOBJECT* owner, std::string_view text) {
    return ShowBox(ClearScreenForBox(owner), "Error", text, MB_ICONHAND | MB_TOPMOST);
}

std::uint16_t BOXINFO(VOBJECT* owner, std::string_view caption, std::string_view text) {
    return ShowBox(ClearScreenForBox(owner), caption, text, MB_ICONASTERISK | MB_TOPMOST);
}

bool BOXASK(VOBJECT* owner, std::string_view text, std::uint16_t defaultButton) {
    return BOXASKEX(owner, APPLICATIONNAMEGET(), text, 4, defaultButton) == box_reply::kYes;
}

std::uint16_t BOXASKEX(VOBJECT* owner, std::string_view caption, std::string_view text, int buttons,
                       std::uint16_t defaultButton) {
    std::uint32_t style = MB_ICONQUESTION;
    if (buttons == kBoxYesNoCancel) {
        style |= MB_YESNOCANCEL;
        // Only the three-button set can make the third button the default, while defaultButton 2
        // applies to both sets.
        if (defaultButton == 3) style |= MB_DEFBUTTON3;
    } else {
        style |= MB_YESNO;
    }
    if (defaultButton == 2) style |= MB_DEFBUTTON2;
    const std::uintptr_t parent = ClearScreenForBox(owner);
    // Without a parent window the box is made task-modal.
    if (!parent) style |= MB_TASKMODAL;
    Services().SoundBeep(0);
    return ShowBox(parent, caption, text, style);
}

}  // namespace brinsolate
