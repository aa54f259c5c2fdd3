/*
 * Runs the card-only member look-up window. INIT builds the black panel and takes the reader,
 * POSTINIT makes the window the reader's owner and starts the monitor, and each card message runs
 * TakeCard. TakeCard reads the id and passes a non-zero one to BUTTONOK. BUTTONOK shows a busy
 * pointer and a wait window while FindMembers asks the server. It then keeps the member
 * MemberOfCard accepts and ends with 1, or shows an error and restarts the monitor.
 * ScanBusyPointer puts the arrow back on every exit from BUTTONOK.
 */
#include "cards/member_scan_window.h"

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "link/records/member_record.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/fixed_bitmap.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/font.h"
#include "platform/gui/pointer.h"
#include "link/reader/acr120.h"
#include "cards/card_layout.h"
#include "cards/card_member.h"
#include "cards/reader_status_text.h"
#include "link/server/pages/member_search.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

constexpr int kScanBlack = 0;
constexpr int kScanGreen = 2;
constexpr int kScanYellow = 6;
constexpr int kScanCloseAlignment = 0xff80;  // scales with the window, like the texts above it
constexpr const char* kNotFound = "Data not found !";

// The busy pointer on a window while a look-up runs, the arrow again after it.
class ScanBusyPointer {
public:
    explicit ScanBusyPointer(WINDOW& window) : window_(window) { window_.POINTER(POINTER(POINTER::kBusy)); }
    ~ScanBusyPointer() { window_.POINTER(POINTER(POINTER::kArrow)); }
    // Copying is deleted so that exactly one object resets the pointer.
    ScanBusyPointer(const ScanBusyPointer&) = delete;
    ScanBusyPointer& operator=(const ScanBusyPointer&) = delete;

private:
    WINDOW& window_;
};

}  // namespace

WINMEMBERSCANACR120::~WINMEMBERSCANACR120() {
    // reader_ is null when the base INIT failed; then the reader was never taken.
    if (reader_) reader_->OWNER(OWNER());
}

bool WINMEMBERSCANACR120::INIT(WINDOW* oParent, ACR120* oReader) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oParent, "WinMemberScanACR120", true)) return false;
    const auto black = std::make_shared<BRUSH>(COLOR(kScanBlack));
    BACKGROUND(black);
    auto* info = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfoText));
    info->HyperLabel(HYPERLABEL("INFOTEXT"_sym, "PUT YOUR CARD ON THE DEVICE TO SCAN..."));
    info->LUSEDRAWTEXT(false);
    info->FONT(std::make_shared<class FONT>(12, "Microsoft Sans Serif", true));
    info->BACKGROUND(black);
    info->TEXTCOLOR(COLOR(kScanYellow));
    status_ = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdStatus));
    status_->HyperLabel(HYPERLABEL("ACR120STATUS"_sym, ""));
    status_->LUSEDRAWTEXT(false);
    status_->BACKGROUND(black);
    status_->TEXTCOLOR(COLOR(kScanGreen));
    // The picture needs no pointer kept: after its label nothing touches it again.
    OwnControl(std::make_unique<FIXEDBITMAP>(this, kIdPicture))->HyperLabel(HYPERLABEL("ACR120"_sym, ""));
    auto* close = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    close->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e [ESC]"));
    close->OWNERALIGNMENT(kScanCloseAlignment);
    // Without a title bar there is no system menu, which Esc would otherwise need.
    LESCEXITDIRECT(true);
    CAPTION("Scan Member");
    HyperLabel(HYPERLABEL("WINMEMBERSCANACR120"_sym, "Scan Member"));
    // Set just before POSTINIT, which makes this window the reader's owner.
    reader_ = oReader;
    POSTINIT(Value(RefTo(oParent)), Value());
    return true;
}

void WINMEMBERSCANACR120::POSTINIT(const Value& uArg1, const Value& uArg2) {
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    reader_->OWNER(this);
    if (const std::shared_ptr<ACR120STATUS> status = reader_->GETSTATUS()) {
        status_->CAPTION(ReaderStatusText(*status));
        reader_->STARTMONITOR();
    }
}

LRESULT WINMEMBERSCANACR120::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == msg::kCardPresent) TakeCard();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void WINMEMBERSCANACR120::TakeCard() {
    const std::shared_ptr<ACR120READ> record = reader_->READ(card_layout::kMemberSector, card_layout::kMemberBlock);
    // A refused card, an unread one and a blank one (id 0) just wait for the next card.
    const std::int32_t id = record ? card_layout::MemberIdOf(record->CDATA) : 0;
    if (id != 0) BUTTONOK(id, reader_->SERIALNUMBERTRIM());
    else reader_->STARTMONITOR();
}

void WINMEMBERSCANACR120::BUTTONOK(std::int32_t nId, const std::string& cSerial) {
    // Declared first, so it is destroyed last: the arrow returns after the wait window is gone, on
    // every return path.
    ScanBusyPointer busy(*this);
    WINTUNGGU wait;
    // The look-up still runs when the wait window fails to initialise.
    if (wait.INIT(this)) wait.SHOW();
    QZHTTP& session = Session();
    const Answer<MemberSearch> found =
        FindMembers(session, {nId, "", "", "", "", "", TheBranch().LUSEACR120 ? CARDSERIALVALIDASI(cSerial) : ""});
    wait.ENDDIALOG();

    // A failed request shows its own text, and an answer without exactly this one member shows
    // kNotFound; both leave the window waiting for the next card.
    if (!found.Ok()) {
        BOXERROR(this, found.text);
    } else if (std::shared_ptr<DBMEMBER> member = MemberOfCard(found.value, nId, cSerial)) {
        // OSELECTMEMBER is set only on this path, just before ending with 1.
        OSELECTMEMBER = std::move(member);
        ENDDIALOG(1);
        return;
    } else {
        BOXERROR(this, kNotFound);
    }
    reader_->STARTMONITOR();
}

DEFINE_CLASS(WINMEMBERSCANACR120)
DECLARE_METHODS(WINMEMBERSCANACR120, BUTTONTUTUP)

}  // namespace brinsolate
