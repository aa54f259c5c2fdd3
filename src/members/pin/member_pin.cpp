/*
 * Builds and runs the PIN pad dialog. INIT creates the two texts and the thirteen touch keys from
 * kPinPadKeys. POSTINIT clears CPIN, gives each key its stroke and puts the focus on the window.
 * CHECKKEYEVENT then edits CPIN from key-down and character messages and redraws the stars through
 * SHOWPIN. Enter ends the dialog with 1 only at exactly six digits.
 */
#include "members/pin/member_pin.h"

#include <memory>
#include <optional>

#include "core/boxes/message_boxes.h"
#include "core/system/key_state.h"
#include "edits/fixed_texts/on_screen_key.h"
#include "members/pin/pin_arrow_key.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/font.h"

namespace brinsolate {
namespace {

// A touch key of the pad: its field, template item, name, caption, the
// virtual key (or character code) it types and, for Backspace and Enter,
// the arrow it shows in place of its caption.
struct PinPadKey {
    // A pointer to member, so one loop can store each created control in its own field.
    KEYTOUCH* WINMEMBERPIN::*field;
    int id;
    const char* name;
    const char* caption;
    uint8_t stroke;
    // Only Backspace and Enter set this; their controls are PinArrowKey, and the rest are plain
    // KEYTOUCH.
    std::optional<PinArrowKey::Arrow> arrow = std::nullopt;
};

// The captions of the arrow keys are the "Symbol" font's arrows (0xAC,
// 0xBF); the keys draw the arrows themselves.
constexpr PinPadKey kPinPadKeys[] = {
    {&WINMEMBERPIN::ODCKEY7, 102, "KEY7", "7", '7'},
    {&WINMEMBERPIN::ODCKEY8, 103, "KEY8", "8", '8'},
    {&WINMEMBERPIN::ODCKEY9, 104, "KEY9", "9", '9'},
    {&WINMEMBERPIN::ODCKEY4, 105, "KEY4", "4", '4'},
    {&WINMEMBERPIN::ODCKEY5, 106, "KEY5", "5", '5'},
    {&WINMEMBERPIN::ODCKEY6, 107, "KEY6", "6", '6'},
    {&WINMEMBERPIN::ODCKEY1, 108, "KEY1", "1", '1'},
    {&WINMEMBERPIN::ODCKEY2, 109, "KEY2", "2", '2'},
    {&WINMEMBERPIN::ODCKEY3, 110, "KEY3", "3", '3'},
    {&WINMEMBERPIN::ODCKEY0, 111, "KEY0", "0", '0'},
    {&WINMEMBERPIN::ODCKEYDELETE, 112, "KEYDELETE", "Del", VK_DELETE},
    {&WINMEMBERPIN::ODCKEYBACKSPACE, 113, "KEYBACKSPACE", "\xAC", VK_BACK, PinArrowKey::Arrow::Back},
    {&WINMEMBERPIN::ODCKEYENTER, 114, "KEYENTER", "\xBF", VK_RETURN, PinArrowKey::Arrow::Return},
};

}  // namespace

bool WINMEMBERPIN::INIT(const WindowOwner& oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinMemberPIN", true)) return false;
    // One black brush backs both texts and the window.
    const auto black = std::make_shared<BRUSH>(COLOR(0));
    ODCPINTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdPinText));
    ODCPINTEXT->LUSEDRAWTEXT(false);
    ODCPINTEXT->HyperLabel(HYPERLABEL("PINTEXT"_sym, "Enter Current PIN / PIN Saat ini :"));
    ODCPINTEXT->BACKGROUND(black);
    ODCPINTEXT->TEXTCOLOR(COLOR(6));
    ODCPINTEXT->FONT(std::make_shared<class FONT>(8, "Microsoft Sans Serif", true));
    ODCPIN = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdPin));
    ODCPIN->LUSEDRAWTEXT(false);
    ODCPIN->HyperLabel(HYPERLABEL("PIN"_sym, ""));
    ODCPIN->BACKGROUND(black);
    ODCPIN->TEXTCOLOR(COLOR(7));
    ODCPIN->FONT(std::make_shared<class FONT>(18, "Microsoft Sans Serif", true));
    // All thirteen keys share this one font.
    const auto digitFont = std::make_shared<class FONT>(20, "Microsoft Sans Serif", true);
    for (const PinPadKey& key : kPinPadKeys) {
        KEYTOUCH* control = key.arrow ? OwnControl(std::make_unique<PinArrowKey>(this, key.id, *key.arrow))
                                      : OwnControl(std::make_unique<KEYTOUCH>(this, key.id));
        control->LUSEDRAWTEXT(false);
        control->HyperLabel(HYPERLABEL(Symbol(key.name), key.caption));
        control->FONT(digitFont);
        this->*key.field = control;
    }
    CAPTION("PIN");
    HyperLabel(HYPERLABEL("WINMEMBERPIN"_sym, "PIN"));
    BACKGROUND(black);
    POSTINIT(Value(), Value());
    return true;
}

void WINMEMBERPIN::POSTINIT(const Value& uArg1, const Value& uArg2) {
    CPIN.clear();
    // Runs after INIT has made every key, so each field it reaches is set.
    for (const PinPadKey& key : kPinPadKeys) (this->*key.field)->KEYSTROKE(key.stroke);
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    ::SetFocus(HANDLE());
}

bool WINMEMBERPIN::CHECKKEYEVENT(int nMsg, int64_t nKey, int64_t lParam) {
    // Delete, Backspace and Enter act only on key-down when ISKEYPUREPRESS holds. The handled keys
    // return false without reaching the dialog base.
    if (nMsg == WM_KEYDOWN && ISKEYPUREPRESS()) {
        switch (nKey) {
            case VK_DELETE:
                CPIN.clear();
                SHOWPIN();
                return false;
            case VK_BACK:
                // Backspace on an empty PIN falls through to the dialog base.
                if (CPIN.empty()) break;
                CPIN.pop_back();
                SHOWPIN();
                return false;
            case VK_RETURN:
                // With fewer digits the box shows, and the dialog stays open with CPIN unchanged.
                if (CPIN.size() == kPinLength) ENDDIALOG(1);
                else BOXERROR(this, "PIN must be 6 digits ! / PIN mesti 6 digit !");
                return false;
            default: break;
        }
    }
    // A seventh digit, or any other character, goes on to the dialog base.
    if (nMsg == WM_CHAR && CPIN.size() < kPinLength && nKey >= '0' && nKey <= '9') {
        CPIN.push_back(char(nKey));
        SHOWPIN();
        return false;
    }
    return _DIALOGWINDOW::CHECKKEYEVENT(nMsg, nKey, lParam);
}

void WINMEMBERPIN::SHOWPIN() {
    std::string stars;
    // Three digits give "* * * ", trailing space included.
    for (size_t i = 0; i < CPIN.size(); ++i) stars += "* ";
    ODCPIN->CAPTION(stars);
}

DEFINE_CLASS(WINMEMBERPIN)

}  // namespace brinsolate
