// KEYTOUCH: a key of an on-screen keyboard for touch screens. A click (press
// and release on the key) types through the keyboard input of Windows, so
// the window with the focus takes it as from the physical keyboard: one
// virtual key (with Shift when PRESSSHIFT), or a text followed by Enter.
// Three looks: normal, under the mouse, and status on (or held down).
//
// The owner's PRESSKEYSHIFT (FixedTextOwner) is called after a key went with
// Shift, so it can let go of its on-screen Shift; the method named in
// SYMKEYCOMMAND is called with IKEYCOMMANDPARAM after each click.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/brush.h"
#include "platform/gui/edits/fixed_text.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class KEYTOUCH : public FIXEDTEXT, public MouseOverHooks {
    DECLARE_CLASS(KEYTOUCH, FIXEDTEXT)
    KEYTOUCH(WINDOW* oOwner, int xID);
    KEYTOUCH(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
             DWORD kStyle = SS_LEFT, DWORD kExStyle = 0);

    // The caption the label gives becomes the key's base caption.
    void HyperLabel(HYPERLABEL oHyperLabel) override;
    using FIXEDTEXT::HyperLabel;
    // The virtual-key code a click sends; 0 sends none.
    void KEYSTROKE(uint8_t nKey) { key_ = nKey; }
    // The caption in the shifted state; empty: the base caption in upper case.
    void KEYSTROKESHIFT(const std::string& cCaption) { shiftedCaption_ = cCaption; }
    // The caption and the text a click types (when the key sends no virtual key).
    void TEXTSTROKE(const std::string& cText);
    void PRESSSHIFT(bool lShift);
    void PRESSCAPSLOCK(bool lCapsLock);
    void STATUSON(bool lOn);
    // Shifted when exactly one of PRESSSHIFT and PRESSCAPSLOCK is on.
    void CHECKCAPTION();

    void MOUSEENTER() override;
    // Leaving the key also gives up a press begun on it.
    void MOUSEEXIT() override;
    LRESULT DISPATCH(EVENT& oEvent) override;

    Symbol SYMKEYCOMMAND;
    int32_t IKEYCOMMANDPARAM = 0;

private:
    enum class Look { Normal, Hover, Status };
    void Start();
    void Show(Look look);
    void Release();
    void SendText() const;
    void SendKey() const;

    uint8_t key_ = 0;
    std::string text_;
    std::string baseCaption_;
    std::string shiftedCaption_;
    bool shift_ = false;
    bool capsLock_ = false;
    bool statusOn_ = false;
    bool mouseOver_ = false;
    bool pressed_ = false;
    std::shared_ptr<BRUSH> normalBackground_;
    std::shared_ptr<BRUSH> hoverBackground_;
    std::shared_ptr<BRUSH> statusBackground_;
};

}  // namespace brinsolate
