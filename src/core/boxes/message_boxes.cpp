#include "core/boxes/message_boxes.h"

#include <string>

#include "core/settings/global_settings.h"
#include "platform/runtime/object.h"
#include "platform/runtime/services.h"

namespace brinsolate {

namespace {

// The MB_* styles and ID* answers of the system message box, spelled here so
// this file stays portable.
constexpr std::uint32_t kYesNoCancel = 0x3;
constexpr std::uint32_t kYesNo = 0x4;
constexpr std::uint32_t kIconHand = 0x10;
constexpr std::uint32_t kIconQuestion = 0x20;
constexpr std::uint32_t kIconAsterisk = 0x40;
constexpr std::uint32_t kDefaultButton2 = 0x100;
constexpr std::uint32_t kDefaultButton3 = 0x200;
constexpr std::uint32_t kTaskModal = 0x2000;
constexpr std::uint32_t kTopmost = 0x40000;

std::uint16_t ReplyOf(int answer) {
    switch (answer) {
    case 1: return box_reply::kOkay;    // IDOK
    case 2: return box_reply::kCancel;  // IDCANCEL
    case 3: return box_reply::kAbort;   // IDABORT
    case 4: return box_reply::kRetry;   // IDRETRY
    case 5: return box_reply::kIgnore;  // IDIGNORE
    case 6: return box_reply::kYes;     // IDYES
    case 7: return box_reply::kNo;      // IDNO
    default: return box_reply::kAbort;
    }
}

std::uint16_t ShowBox(std::uintptr_t parent, std::string_view caption, std::string_view text, std::uint32_t style) {
    return ReplyOf(Services().ShowMessageBox({parent, std::string(text), std::string(caption), style}));
}

}  // namespace

std::uintptr_t WindowHandleOf(VOBJECT* owner) {
    if (!owner || !owner->IsInstanceOf("WINDOW"_sym) || !owner->IsMethod("HANDLE"_sym))
        return 0;
    return owner->Send("HANDLE"_sym).AsDword();
}

std::uint16_t BOXERROR(VOBJECT* owner, std::string_view text) {
    return ShowBox(WindowHandleOf(owner), "Error", text, kIconHand | kTopmost);
}

std::uint16_t BOXINFO(VOBJECT* owner, std::string_view caption, std::string_view text) {
    return ShowBox(WindowHandleOf(owner), caption, text, kIconAsterisk | kTopmost);
}

bool BOXASK(VOBJECT* owner, std::string_view text, std::uint16_t defaultButton) {
    return BOXASKEX(owner, APPLICATIONNAMEGET(), text, 4, defaultButton) == box_reply::kYes;
}

std::uint16_t BOXASKEX(VOBJECT* owner, std::string_view caption, std::string_view text, int buttons,
                       std::uint16_t defaultButton) {
    std::uint32_t style = kIconQuestion;
    if (buttons == kBoxYesNoCancel) {
        style |= kYesNoCancel;
        if (defaultButton == 3)
            style |= kDefaultButton3;
    } else {
        style |= kYesNo;
    }
    if (defaultButton == 2)
        style |= kDefaultButton2;
    const std::uintptr_t parent = WindowHandleOf(owner);
    if (!parent)
        style |= kTaskModal;
    Services().SoundBeep(0);
    return ShowBox(parent, caption, text, style);
}

}  // namespace brinsolate
