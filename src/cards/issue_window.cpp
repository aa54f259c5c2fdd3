/*
 * Runs the modal write window. INIT builds the controls and takes the reader, POSTINIT makes the
 * window the reader's owner and starts the monitor, and each card-present message runs TakeCard.
 * TakeCard writes directly for a write-off, or first reads the card and writes only onto the blank
 * card it read. A confirmed write ends the window with 1; anything else restarts the monitor. The
 * reader stays the caller's, and the destructor hands its ownership back.
 */
#include "cards/issue_window.h"

#include <memory>
#include <optional>

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/fixed_bitmap.h"
#include "platform/gui/font.h"
#include "link/reader/acr120.h"
#include "cards/card_layout.h"
#include "cards/reader_status_text.h"

namespace brinsolate {
namespace {

constexpr const char* kCardInUse =
    "This card already record with value, if want to rewrite please write off the card first !";
constexpr const char* kCardChanged =
    "The card on the reader is not the card that was read; nothing was written. "
    "Hold one card on the reader until it is written !";
// Passed to COLOR: black behind the texts, green for them, red for the write-off banner.
constexpr int kIssueBlack = 0;
constexpr int kIssueGreen = 2;
constexpr int kIssueRed = 4;

}  // namespace

WINISSUEACR120::~WINISSUEACR120() {
    // Null when the base INIT failed before the reader was taken; then nothing is given back.
    if (reader_) reader_->OWNER(OWNER());
}

bool WINISSUEACR120::INIT(WINDOW* oParent, ACR120* oReader) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oParent, "WinIssueACR120", true)) return false;
    // One brush is shared by both texts' backgrounds.
    const auto black = std::make_shared<BRUSH>(COLOR(kIssueBlack));
    ODCACR120STATUS = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdStatus));
    ODCACR120STATUS->HyperLabel(HYPERLABEL("ACR120STATUS"_sym, ""));
    ODCACR120STATUS->LUSEDRAWTEXT(false);
    ODCACR120STATUS->BACKGROUND(black);
    ODCACR120STATUS->TEXTCOLOR(COLOR(kIssueGreen));
    ODCACR120 = OwnControl(std::make_unique<FIXEDBITMAP>(this, kIdPicture));
    ODCACR120->HyperLabel(HYPERLABEL("ACR120"_sym, ""));
    ODCINFOTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfoText));
    ODCINFOTEXT->HyperLabel(HYPERLABEL("INFOTEXT"_sym, "ISSUE ACR120 CARD"));
    ODCINFOTEXT->LUSEDRAWTEXT(false);
    ODCINFOTEXT->FONT(std::make_shared<class FONT>(18, "Tahoma", true));
    ODCINFOTEXT->BACKGROUND(black);
    ODCINFOTEXT->TEXTCOLOR(COLOR(kIssueGreen));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Issue ACR120 Card");
    HyperLabel(HYPERLABEL("WINISSUEACR120"_sym, "Issue ACR120 Card"));
    reader_ = oReader;
    // POSTINIT runs from INIT only after reader_ is set, since it dereferences the reader.
    POSTINIT(Value(RefTo(oParent)), Value());
    return true;
}

void WINISSUEACR120::POSTINIT(const Value& uArg1, const Value& uArg2) {
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    reader_->OWNER(this);
    if (const std::shared_ptr<ACR120STATUS> status = reader_->GETSTATUS()) {
        ODCACR120STATUS->CAPTION(ReaderStatusText(*status));
        // TakeCard restarts the monitor after each card that does not end the window.
        reader_->STARTMONITOR();
    }
}

void WINISSUEACR120::ForWritingOff() {
    // Read by TakeCard: with it set there is no blank check and no serial comparison.
    LCLEARCARD = true;
    CAPTION("Clear ACR120 Card");
    ODCINFOTEXT->CAPTION("CLEAR ACR120 CARD");
    ODCINFOTEXT->TEXTCOLOR(COLOR(kIssueRed));
}

LRESULT WINISSUEACR120::DISPATCH(EVENT& oEvent) {
    // The card is handled before the base class sees the message, so an ENDDIALOG in TakeCard
    // comes first.
    if (oEvent.MESSAGE() == msg::kCardPresent) TakeCard();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void WINISSUEACR120::TakeCard() {
    std::shared_ptr<ACR120WRITE> written;
    if (LCLEARCARD) {
        // Write-off: WRITE goes onto whatever card is present, with no read first.
        written = reader_->WRITE(BWRITESECTOR, card_layout::kMemberBlock, CWRITEDATA);
    } else if (const std::optional<std::string> blank = BlankCardSerial()) {
        // Read and write each select the card: the one written must be the one read blank.
        written = reader_->WriteOnCard(*blank, BWRITESECTOR, card_layout::kMemberBlock, CWRITEDATA);
        // A failed write whose serial differs from the blank one means another card was laid on.
        if (written && !written->LSTATUS && written->CSERIALNUMBER != *blank) BOXERROR(this, kCardChanged);
    }
    // Only a write with LSTATUS set ends the window; a null answer or a failed write falls through
    // to wait for the next card.
    if (written && written->LSTATUS) {
        ENDDIALOG(1);
        return;
    }
    reader_->STARTMONITOR();
}

std::optional<std::string> WINISSUEACR120::BlankCardSerial() {
    const std::shared_ptr<ACR120READ> record = reader_->READ(card_layout::kMemberSector, card_layout::kMemberBlock);
    // No record: the card was refused; no data: the login or the read failed. The driver showed why.
    if (!record || record->CDATA.empty()) return std::nullopt;
    // Any non-zero id, a negative one included, counts as a card in use.
    if (card_layout::MemberIdOf(record->CDATA) != 0) {
        BOXERROR(this, kCardInUse);
        return std::nullopt;
    }
    return record->CSERIALNUMBER;
}

DEFINE_CLASS(WINISSUEACR120)

}  // namespace brinsolate
