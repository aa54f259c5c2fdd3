// The Save button of the member form: the checks, one member or every code
// of a voucher range, and the form made ready for the next member.
#include <memory>

#include "choices/combo_box/framework_combo_box.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/path_names.h"
#include "core/settings/global_settings.h"
#include "edits/date_edits/date_entry.h"
#include "edits/single_line/single_line_edit.h"
#include "edits/typed/phone_edit.h"
#include "members/form/member_form.h"
#include "members/form/voucher_range.h"
#include "link/records/member_record.h"
#include "members/topup/first_topup.h"
#include "platform/gui/app.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/radio_button.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/input_held.h"
#include "platform/gui/pointer.h"
#include "cards/card_layout.h"
#include "cards/card_operations.h"
#include "link/server/book_once.h"
#include "link/server/pages/member_card_serial.h"
#include "link/server/member_save_once.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/process_window.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void WINMEMBER::BUTTONSIMPAN() {
    // One Save at a time: its boxes (the Auto-PIN one among them), the card
    // and the first top-up let the queue run, and a click sent straight to
    // Save (by an automation tool: the form is disabled under them) would
    // register a second member.
    if (IsWorkUnderWay()) return;
    if (!Save()) return;
    if (LNEW) BUTTONRESET();
    else ENDDIALOG(1);
}

bool WINMEMBER::Save() {
    const WorkUnderWay saving(*this);
    // Its boxes and requests let the queue run: what is typed or clicked
    // meanwhile (an automation tool reaches the held form) changes nothing.
    const MemberEntries entries = Entries();
    if (!BOXASK(this, LANGUAGEGET() == 2 ? "Save your data ?" : "Data sudah benar ?", 2)) {
        ODCKODE->SETFOCUS();
        return false;
    }
    if (::IsWindowEnabled(ODCKODE->HANDLE()) && IsBlank(entries.code)) {
        BOXERROR(this, "Empty field Code !");
        ODCKODE->SETFOCUS();
        return false;
    }
    const bool newRange = TheBranch().LVOUCHER && LNEW;
    if (newRange) {
        const std::string refusal = VoucherRangeRefusal(entries.code, entries.endCode);
        if (!refusal.empty()) {
            BOXERROR(this, refusal);
            ODCKODE->SETFOCUS();
            return false;
        }
    }
    if (IsBlank(entries.member.CNAMA)) {
        BOXERROR(this, "Empty field Name !");
        ODCNAMA->SETFOCUS();
        return false;
    }

    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    std::shared_ptr<DBMEMBER> saved;
    bool success = false;
    {
        // The form holds its input while it saves: the wait windows let the
        // queue run, and a second Save or a Close must not reach a form in
        // mid-save. Its focus goes back where it was afterwards.
        InputHeld held(this);
        if (newRange) {
            success = SaveVoucherRange(entries, saved);
        } else {
            WINTUNGGU wait;
            if (wait.INIT(this)) wait.SHOW();
            saved = std::make_shared<DBMEMBER>();
            success = BUTTONSIMPANEX(*saved, wait, entries, entries.code) > 0;
            wait.ENDDIALOG();
        }
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));

    if (!success) {
        SETCONTROL1FOCUS();
        return false;
    }
    if (!LNEW) return true;
    // In a range, the last voucher saved gets the card.
    if (entries.issueCard) IssueCard(*saved);
    if (!TheBranch().LVOUCHER) OfferFirstTopUp(*this, saved);
    return true;
}

void WINMEMBER::IssueCard(DBMEMBER& oMember) {
    const std::string serial = ACR120ISSUECARD(this, card_layout::MemberIdBytes(oMember.LIID), "");
    // No card written (no reader, closed, failed): the member stays without one.
    if (serial.empty()) return;
    oMember.CSERIALNUM = serial;
    const Answer<Done> recorded = RecordMemberCard(Session(), oMember.LIID, serial);
    if (!recorded.Ok()) BOXERROR(this, recorded.text);
}

MemberEntries WINMEMBER::Entries() const {
    MemberEntries entries;
    entries.code = WithoutTrailingBlanks(ODCKODE->CURRENTTEXT());
    entries.endCode = WithoutTrailingBlanks(ODCKODE2->CURRENTTEXT());
    entries.issueCard = ODCACR120->ISVISIBLE() && ODCACR120->CHECKED();
    DBMEMBER& member = entries.member;
    member.DNONAKTIF = ODCNONAKTIF->VALUE().AsDate();
    member.CNAMA = WithoutTrailingBlanks(ODCNAMA->CURRENTTEXT());
    member.CALAMAT = WithoutTrailingBlanks(ODCALAMAT->CURRENTTEXT());
    member.CTELEPON = WithoutTrailingBlanks(ODCTELEPON->CURRENTTEXT());
    member.CNOKTP = WithoutTrailingBlanks(ODCNOKTP->CURRENTTEXT());
    member.CEMAIL = WithoutTrailingBlanks(ODCEMAIL->CURRENTTEXT());
    member.CCATATAN = WithoutTrailingBlanks(ODCCATATAN->CURRENTTEXT());
    member.WJENISKEL = OCCRBPRIA->VALUE().AsLogic() ? 1 : 0;
    member.DTGLLAHIR = ODCTGLLAHIR->VALUE().AsDate();
    entries.topUp = ODCTOPUP->VALUE();
    entries.paymentType = ODCTIPEPEMBAYARAN->VALUE();
    entries.paymentTypeName = ODCTIPEPEMBAYARAN->CURRENTTEXT();
    return entries;
}

bool WINMEMBER::SaveVoucherRange(const MemberEntries& entries, std::shared_ptr<DBMEMBER>& saved) {
    std::string refusal;
    const std::optional<VoucherRange> range = ReadVoucherRange(entries.code, entries.endCode, refusal);
    if (!range) {
        BOXERROR(this, refusal);
        return false;
    }
    WINPROCESS progress;
    if (!progress.INIT(this)) return false;
    progress.ODCINFO1->CAPTION("Insert Data ...");
    progress.SHOWBUTTONBATAL(true);
    progress.SHOW();
    int32_t id = 0;
    for (uint64_t n = range->first; n <= range->last; ++n) {
        ApplicationExec(1);
        const std::string code = range->Code(uint32_t(n));
        progress.ODCINFO2->CAPTION(code + " / " + range->endCode);
        progress.ODCPROGRESSBAR->POSITION(
            int(VODIVIDE(double(n - range->first), double(range->last - range->first)) * 100));
        saved = std::make_shared<DBMEMBER>();
        id = BUTTONSIMPANEX(*saved, progress, entries, code);
        if (id < 1 || progress.LPROSESBATAL) break;
    }
    const bool cancelled = progress.LPROSESBATAL;
    progress.ENDDIALOG();
    return id >= 1 && !cancelled;
}

int32_t WINMEMBER::BUTTONSIMPANEX(DBMEMBER& oMember, WINDOW& wait, const MemberEntries& entries,
                                  const std::string& code) {
    oMember = entries.member;
    oMember.CKODE = code;

    QZHTTP& session = Session();
    const auto ask = [&wait](const std::string& question) { return BOXASK(&wait, question, 2); };
    const std::optional<Answer<SavedMember>> saved = SaveMemberOnce(session, LNEW, LIMEMBERID, oMember, ask);
    if (!saved || !saved->Ok()) {
        if (saved)
            BOXERROR(&wait,
                     saved->kind == AnswerKind::Lost && LNEW ? LostMemberSaveText(oMember, saved->text) : saved->text);
        return 0;
    }
    oMember.LIID = saved->value.id;
    const std::string& pin = saved->value.pin;

    if (TheBranch().LVOUCHER && LNEW && entries.topUp.AsFloat() > 0) {
        if (auto* progress = dynamic_cast<WINPROCESS*>(&wait)) progress->ODCINFO2->CAPTION(code + " ... topup.");
        const std::optional<Answer<Booking>> booked =
            BookOnce(session, BookingPage::kTopUp,
                     {oMember.LIID, entries.paymentType, entries.topUp, "PRE-TOPUP", oMember.VALIDASI(),
                      entries.paymentTypeName},
                     ask);
        if (!booked || !booked->Ok()) {
            // The voucher itself stays registered; the range ends here. A top-up
            // whose answer was lost and is not in the history yet may still be
            // booked: nothing books it again, so the operator is told.
            if (booked)
                BOXERROR(&wait, booked->kind == AnswerKind::Lost
                                    ? "The first top-up of " + code +
                                          " got no answer and may have been booked; check its history before "
                                          "topping it up\r\n\r\n" +
                                          booked->text
                                    : booked->text);
            return 0;
        }
        // The range goes on in sight of the operator, and nothing books a voucher's first top-up again.
        BookingShown(session, booked->value);
    }
    if (!TheBranch().LVOUCHER && LNEW) {
        using UnseenPin = SavedMember::UnseenPin;
        if (!pin.empty()) BOXINFO(&wait, "Auto-PIN", "This Member PIN: " + pin);
        else if (saved->value.unseenPin == UnseenPin::kAnswerLost)
            BOXINFO(&wait, "Auto-PIN",
                    "This Member PIN was only in the answer that was lost; reset the member's PIN before it is used");
        else if (saved->value.unseenPin == UnseenPin::kAnswerUnread)
            BOXINFO(&wait, "Auto-PIN",
                    "This Member PIN was only in the answer whose id or PIN did not read; reset the member's PIN "
                    "before it is used");
    }
    return oMember.LIID;
}

}  // namespace brinsolate
