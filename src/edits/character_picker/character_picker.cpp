/*
 * A dialog of ten push buttons plus a close button; each button's caption is one byte from kSigns,
 * and a click appends that caption to the edit given to INIT. INIT builds the dialog, the buttons
 * and their shared font, then calls POSTINIT, which records the target edit. Each BUTTONnn handler
 * calls AppendSign with its own index.
 */
#include "edits/character_picker/character_picker.h"

#include <string>

#include "choices/buttons/framework_push_button.h"
#include "choices/buttons/ready_made_buttons.h"
#include "platform/gui/font.h"

namespace brinsolate {
namespace {

// The buttons' names, and their signs as code page 1252 bytes.
constexpr std::array<const char*, 10> kSignButtons{"BUTTON01", "BUTTON02", "BUTTON03", "BUTTON04", "BUTTON05",
                                                   "BUTTON06", "BUTTON07", "BUTTON08", "BUTTON09", "BUTTON10"};
// Both arrays are read at the same index, so their order must match.
constexpr std::array<char, 10> kSigns{'\xB1', '\xBC', '\xBD', '\xBE', '\xA9', '\xAE', '\xB2', '\xB3', '\xBB', '\xAB'};

}  // namespace

bool SLECHARACTER::INIT(WINDOW* oOwner, SINGLELINEEDIT* oEdit) {
    PREINIT();
    // On failure no button is made and target_ stays null, so AppendSign does nothing.
    if (!_DIALOGWINDOW::INIT(oOwner, "SLECHARACTER", true)) return false;
    // One font serves all ten buttons; font_ keeps it alive as long as the picker.
    font_ = std::make_shared<FONT>(8, "MS Sans Serif", true);
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        signs_[i] = OwnControl(std::make_unique<_PUSHBUTTON>(this, kFirstSignButton + int(i)));
        // AppendSign reads this one-character caption back, so the caption is the text that is
        // appended.
        signs_[i]->HyperLabel(HYPERLABEL(Symbol(kSignButtons[i]), std::string(1, kSigns[i])));
        signs_[i]->FONT(font_);
    }
    OwnControl(std::make_unique<_PBCLOSE1>(this, kCloseButton))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("SLECharacter");
    HyperLabel(HYPERLABEL("SLECHARACTER"_sym, "SLECharacter"));
    POSTINIT(Value(RefTo(oOwner)), Value(RefTo(oEdit)));
    return true;
}

void SLECHARACTER::POSTINIT(const Value& oOwner, const Value& oEdit) {
    _DIALOGWINDOW::POSTINIT(oOwner, oEdit);
    // A value that is not an object, or an object that is not a SINGLELINEEDIT, leaves target_
    // null, and clicks then change nothing.
    target_ = oEdit.IsObject() ? dynamic_cast<SINGLELINEEDIT*>(oEdit.AsObject().get()) : nullptr;
}

void SLECHARACTER::AppendSign(std::size_t button) {
    if (!target_) return;
    const Value value = target_->VALUE();
    // A value that is not a string counts as empty text, so the first click on such an edit leaves
    // a one-character value.
    target_->VALUE(Value((value.IsString() ? value.AsString() : std::string()) + signs_[button]->CAPTION()));
}

DEFINE_CLASS(SLECHARACTER)
DECLARE_METHODS(SLECHARACTER, BUTTON01, BUTTON02, BUTTON03, BUTTON04, BUTTON05, BUTTON06, BUTTON07, BUTTON08,
                BUTTON09, BUTTON10)

}  // namespace brinsolate
