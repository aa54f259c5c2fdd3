#include "edits/fixed_texts/on_screen_key.h"

#include "platform/gui/color.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

// Key input as the physical keyboard gives it: scan code 0, no extended key.
void KeyDown(BYTE key) { ::keybd_event(key, 0, 0, 0); }
void KeyUp(BYTE key) { ::keybd_event(key, 0, KEYEVENTF_KEYUP, 0); }

void Stroke(BYTE key) {
    KeyDown(key);
    KeyUp(key);
}

// VkKeyScan's shift state: the keys held for a character.
constexpr struct {
    BYTE flag;
    BYTE key;
} kShiftKeys[] = {{1, VK_SHIFT}, {2, VK_CONTROL}, {4, VK_MENU}};

// A character as the keyboard layout types it: its key with the keys held
// that it needs. A character without a key on the layout is left out.
void TypeCharacter(char c) {
    const SHORT scan = ::VkKeyScanA(c);
    if (scan == -1) return;
    const BYTE shiftState = HIBYTE(scan);
    for (const auto& held : kShiftKeys)
        if (shiftState & held.flag) KeyDown(held.key);
    Stroke(LOBYTE(scan));
    for (const auto& held : kShiftKeys)
        if (shiftState & held.flag) KeyUp(held.key);
}

std::string UpperCase(std::string text) {
    if (!text.empty()) ::CharUpperBuffA(text.data(), DWORD(text.size()));
    return text;
}

}  // namespace

KEYTOUCH::KEYTOUCH(WINDOW* oOwner, int xID) : FIXEDTEXT(oOwner, xID) { Start(); }

KEYTOUCH::KEYTOUCH(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText, DWORD kStyle,
                   DWORD kExStyle)
    : FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    Start();
}

void KEYTOUCH::Start() {
    SETSTYLE(SS_NOTIFY, true);
    LUSEDRAWTEXT(false);
    normalBackground_ = std::make_shared<BRUSH>(COLOR(128, 128, 128));
    hoverBackground_ = std::make_shared<BRUSH>(COLOR(7));
    statusBackground_ = std::make_shared<BRUSH>(COLOR(6));
    Show(Look::Normal);
    baseCaption_ = CAPTION();
}

// Normal: white on grey; hover: black on white; status: grey on yellow.
void KEYTOUCH::Show(Look look) {
    switch (look) {
        case Look::Normal:
            TEXTCOLOR(COLOR(7));
            BACKGROUND(normalBackground_);
            break;
        case Look::Hover:
            TEXTCOLOR(COLOR(0));
            BACKGROUND(hoverBackground_);
            break;
        case Look::Status:
            TEXTCOLOR(COLOR(1));
            BACKGROUND(statusBackground_);
            break;
    }
}

void KEYTOUCH::HyperLabel(HYPERLABEL oHyperLabel) {
    FIXEDTEXT::HyperLabel(std::move(oHyperLabel));
    baseCaption_ = CAPTION();
}

void KEYTOUCH::TEXTSTROKE(const std::string& cText) {
    CAPTION(cText);
    text_ = cText;
}

void KEYTOUCH::PRESSSHIFT(bool lShift) {
    shift_ = lShift;
    CHECKCAPTION();
}

void KEYTOUCH::PRESSCAPSLOCK(bool lCapsLock) {
    capsLock_ = lCapsLock;
    CHECKCAPTION();
}

void KEYTOUCH::STATUSON(bool lOn) {
    statusOn_ = lOn;
    Show(lOn ? Look::Status : mouseOver_ ? Look::Hover : Look::Normal);
}

void KEYTOUCH::CHECKCAPTION() {
    if (shift_ == capsLock_) CAPTION(baseCaption_);
    else CAPTION(shiftedCaption_.empty() ? UpperCase(baseCaption_) : shiftedCaption_);
}

void KEYTOUCH::MOUSEENTER() {
    if (mouseOver_) return;
    mouseOver_ = true;
    Show(statusOn_ ? Look::Status : Look::Hover);
}

void KEYTOUCH::MOUSEEXIT() {
    pressed_ = false;
    if (!mouseOver_) return;
    mouseOver_ = false;
    Show(statusOn_ ? Look::Status : Look::Normal);
}

LRESULT KEYTOUCH::DISPATCH(EVENT& oEvent) {
    switch (oEvent.MESSAGE()) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // a second quick tap is a press of its own
            pressed_ = true;
            Show(Look::Status);
            return 1;
        case WM_LBUTTONUP:
            if (!pressed_) break;
            Release();
            return 1;
    }
    return FIXEDTEXT::DISPATCH(oEvent);
}

// Windows queues the input; the window with the focus takes it after this
// handler has returned.
void KEYTOUCH::Release() {
    pressed_ = false;
    Show(statusOn_ ? Look::Status : Look::Hover);
    if (key_ == 0 && !text_.empty()) SendText();
    if (key_ != 0) SendKey();
    if (!SYMKEYCOMMAND.IsNull()) SendIfMethod(OWNER(), SYMKEYCOMMAND, {Value(IKEYCOMMANDPARAM)});
}

void KEYTOUCH::SendText() const {
    for (const char c : text_) TypeCharacter(c);
    Stroke(VK_RETURN);
}

void KEYTOUCH::SendKey() const {
    if (shift_) KeyDown(VK_SHIFT);
    Stroke(key_);
    if (!shift_) return;
    KeyUp(VK_SHIFT);
    if (auto* owner = dynamic_cast<FixedTextOwner*>(OWNER())) owner->PRESSKEYSHIFT();
}

DEFINE_CLASS(KEYTOUCH)

}  // namespace brinsolate
