/*
 * Runs the card registration window. INIT builds the labels, the two code edits and the buttons,
 * and POSTINIT fills the new code from the session. Start checks both codes, locks them and opens
 * a reader that this window owns through reader_ and alone opens and closes. Each card message
 * then writes the new key into sectors 6 to 10 and restarts the monitor, so cards can follow one
 * another. Close, or the window's CLOSE, releases the reader.
 */
#include "cards/register_window.h"

#include <algorithm>

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/group_box.h"
#include "platform/gui/edits/fixed_text.h"
#include "link/reader/acr120.h"
#include "cards/card_layout.h"
#include "cards/reader_status_text.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

constexpr std::size_t kCardKeySize = 6;
constexpr char kNoBreakBlank = '\xA0';  // code page 1252
constexpr const char* kKeyRefused = "You must fill up Authorized Code (6 characters) !";
// The driver would refuse such a key at every card; the operator hears it once, before the reader starts.
constexpr const char* kOldKeyRefused = "You must fill up Old Code (6 characters), or blank it for a new card !";

// An empty code counts as blank too, since find_first_not_of then answers npos: both "      " and
// "" are blank.
bool IsBlankCode(const std::string& code) { return code.find_first_not_of(' ') == std::string::npos; }

// The serial as the box shows it: the box breaks its lines at blanks, so the
// bytes are kept apart by no-break blanks and the serial stays on one line.
std::string SerialKeptWhole(std::string serial) {
    std::replace(serial.begin(), serial.end(), ' ', kNoBreakBlank);
    return serial;
}

}  // namespace

WINREGISTERACR120::WINREGISTERACR120() = default;

WINREGISTERACR120::~WINREGISTERACR120() = default;

bool WINREGISTERACR120::INIT(WINDOW* oParent, const Value& uExtra) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oParent, "WinRegisterACR120", true)) return false;
    OwnControl(std::make_unique<GROUPBOX>(this, kIdGroup))
        ->HyperLabel(HYPERLABEL("GROUPBOX1"_sym, " Authorized Code : "));
    const struct {
        int id;
        Symbol name;
        const char* text;
    } texts[] = {
        {kIdOldKeyText, "KEYOLDTEXT"_sym, "Old Code :"},
        {kIdInfoText1, "INFOTEXT1"_sym, "Code saved in Key, blank it if newly from factory ..."},
        {kIdNewKeyText, "KEYNEWTEXT"_sym, "New Code :"},
        {kIdInfoText2, "INFOTEXT2"_sym, "1 Code for life time using..."},
    };
    for (const auto& t : texts) {
        auto* text = OwnControl(std::make_unique<FIXEDTEXT>(this, t.id));
        text->HyperLabel(HYPERLABEL(t.name, t.text));
        text->LUSEDRAWTEXT(false);
    }
    keyOld_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdOldKey));
    keyOld_->HyperLabel(HYPERLABEL("KEYOLD"_sym, ""));
    // The edit stops typing at six characters, and CodesAccepted refuses fewer.
    keyOld_->TEXTLIMIT(kCardKeySize);
    key_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdKey));
    key_->HyperLabel(HYPERLABEL("KEY"_sym, ""));
    key_->TEXTLIMIT(kCardKeySize);
    status_ = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdStatus));
    status_->HyperLabel(HYPERLABEL("ACR120STATUS"_sym, ""));
    status_->LUSEDRAWTEXT(false);
    start_ = OwnControl(std::make_unique<_PBSTART1>(this, kIdStart));
    start_->HyperLabel(HYPERLABEL("BUTTONMULAI"_sym, "&Start"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Register ACR120 Card");
    HyperLabel(HYPERLABEL("WINREGISTERACR120"_sym, "Register ACR120 Card"));
    POSTINIT(Value(RefTo(oParent)), uExtra);
    return true;
}

void WINREGISTERACR120::POSTINIT(const Value& uArg1, const Value& uArg2) {
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    // The new code starts as the session's card key, so Start writes that key unless the operator
    // changes it.
    key_->VALUE(Value(TheBranch().CACR120CODE));
    keyOld_->VALUE(Value(std::string()));
    keyOld_->SETFOCUS();
}

bool WINREGISTERACR120::CodesAccepted() {
    // Only the length is checked: "AB12" is refused, and any six characters pass.
    if (key_->TEXTVALUE().size() != kCardKeySize) {
        BOXERROR(this, kKeyRefused);
        key_->SETFOCUS();
        return false;
    }
    const std::string oldKey = keyOld_->TEXTVALUE();
    // Example: an empty or all-blank old code passes for a factory card, "ABC" is refused and
    // "ABCDEF" passes.
    if (!IsBlankCode(oldKey) && oldKey.size() != kCardKeySize) {
        BOXERROR(this, kOldKeyRefused);
        keyOld_->SETFOCUS();
        return false;
    }
    return true;
}

void WINREGISTERACR120::BUTTONMULAI() {
    if (!CodesAccepted()) return;
    // Locked before the reader opens, so the codes that RegisterCard reads cannot change while
    // cards are written.
    LockCodes(true);
    // The reader is made with this window as its owner; reader_ being set is also what lets
    // DISPATCH act on card messages.
    reader_ = std::make_unique<ACR120>(this);
    if (reader_->OPEN(0)) {
        if (const std::shared_ptr<ACR120STATUS> status = reader_->GETSTATUS()) {
            status_->CAPTION(ReaderStatusText(*status));
            // Only a running monitor keeps the codes locked; any failure below closes the reader
            // and unlocks them, so Start can be tried again.
            if (reader_->STARTMONITOR()) return;
        }
    }
    ReleaseReader();
    LockCodes(false);
}

void WINREGISTERACR120::LockCodes(bool lLock) {
    // Start is locked with the codes, so a second Start cannot open another reader over reader_.
    for (CONTROL* control :
         {static_cast<CONTROL*>(keyOld_), static_cast<CONTROL*>(key_), static_cast<CONTROL*>(start_)}) {
        if (lLock) control->DISABLE();
        else control->ENABLE();
    }
}

LRESULT WINREGISTERACR120::DISPATCH(EVENT& oEvent) {
    // Without reader_, before Start or after a failed one, card messages are ignored.
    if (oEvent.MESSAGE() == msg::kCardPresent && reader_) RegisterCard();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void WINREGISTERACR120::RegisterCard() {
    const std::string oldKey = keyOld_->TEXTVALUE();
    const std::string newKey = key_->TEXTVALUE();
    bool registered = true;
    // A card taken away mid-way has its first sectors on the new key already:
    // laid on again, it gets the rest instead of being refused for good.
    for (int sector = card_layout::kFirstKeySector; registered && sector <= card_layout::kLastKeySector; ++sector) {
        const auto at = static_cast<std::uint8_t>(sector);
        // WRITEKEY runs only when the new key does not already open the sector. Example: a card
        // pulled after sector 8 passes 6 to 8 through KeyOpensSector and gets 9 and 10 written.
        registered = reader_->KeyOpensSector(at, newKey) || reader_->WRITEKEY(at, oldKey, newKey);
    }
    // No box when a sector failed; either way the monitor restarts for the next card.
    if (registered)
        BOXINFO(this, "Successfully",
                "Card successfully register!  Serial Number: " + SerialKeptWhole(reader_->SERIALNUMBER()));
    reader_->STARTMONITOR();
}

void WINREGISTERACR120::ReleaseReader() {
    // Does nothing when no reader is open, so CLOSE also works after a failed Start or a second
    // call.
    if (!reader_) return;
    reader_->CLOSE();
    // Reset after CLOSE, so DISPATCH sees no reader and ignores later card messages.
    reader_.reset();
}

void WINREGISTERACR120::CLOSE(EVENT& oEvent) {
    // Released before the base CLOSE, while the window still exists as the reader's owner.
    ReleaseReader();
    _DIALOGWINDOW::CLOSE(oEvent);
}

DEFINE_CLASS(WINREGISTERACR120)
DECLARE_METHODS(WINREGISTERACR120, BUTTONMULAI, BUTTONTUTUP)

}  // namespace brinsolate
