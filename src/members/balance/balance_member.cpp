// The balance station's work on one member: waiting for the member, the
// PIN, the history and balance, the PIN change and the history window.
#include "choices/buttons/bitmap_button.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/path_names.h"
#include "devices/display_forwarders.h"
#include "edits/fixed_texts/font_setting_text.h"
#include "edits/multi_line/multi_line_edits.h"
#include "edits/single_line/single_line_edit.h"
#include "members/balance/balance_window.h"
#include "members/history/mutation_window.h"
#include "members/pin/member_pin.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "members/search/member_find.h"
#include "platform/gui/color.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/pointer.h"
#include "platform/runtime/national_format.h"
#include "link/reader/acr120.h"
#include "cards/member_scan_window.h"
#include "link/server/pages/member_history.h"
#include "link/server/pages/member_pin.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

// Only blanks are cut from the front; a text of blanks alone, or an empty text, gives an empty
// string.
std::string WithoutLeadingBlanksOf(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The PIN pad with `prompt`; the six digits, or nothing when it was not ended with 1.
std::optional<std::string> AskPin(WINDOW* owner, const char* prompt, int promptColor = -1) {
    // A pad whose INIT fails counts as a cancel; a negative promptColor keeps the pad's own text
    // colour.
    WINMEMBERPIN pad;
    if (!pad.INIT(owner)) return std::nullopt;
    pad.ODCPINTEXT->CAPTION(prompt);
    if (promptColor >= 0) pad.ODCPINTEXT->TEXTCOLOR(COLOR(promptColor));
    pad.SHOW();
    if (pad.RESULT() != 1) return std::nullopt;
    return pad.CPIN;
}

// Starts the timer again however the caller leaves.
class StationTimerStopped {
public:
    // The constructor kills the station's clearing timer and the destructor sets it again. A tick
    // therefore cannot rescan and clear the member while a dialog opened by this call is up.
    explicit StationTimerStopped(WINSALDO& station) : station_(station) { station_.CLEARKILLTIMER(); }
    ~StationTimerStopped() { station_.CLEARSETTIMER(); }
    StationTimerStopped(const StationTimerStopped&) = delete;
    StationTimerStopped& operator=(const StationTimerStopped&) = delete;

private:
    WINSALDO& station_;
};

}  // namespace

// Clears the screen and its timer, then takes the next member from a card on the reader or,
// without a reader, from the member search. Only a chosen member reaches SCANMUTASI.
void WINSALDO::BUTTONSCANMEMBER() {
    CLEAR();
    if (TheBranch().LUSEACR120) {
        if (!reader_) reader_ = std::make_unique<ACR120>(this);
        // When the reader cannot be opened, the station stays cleared with no timer running, so
        // only Home or the scan button tries again.
        if (!reader_->OPEN(0)) {
            reader_->CLOSE();
            return;
        }
        WINMEMBERSCANACR120 scan;
        const bool shown = scan.INIT(this, reader_.get());
        if (shown) scan.SHOW();
        reader_->CLOSE();
        // A cancelled or failed card scan closes the whole station. A cancelled search below only
        // leaves the cleared screen.
        if (!shown || scan.RESULT() != 1) {
            BUTTONTUTUP();
            return;
        }
        member_ = scan.OSELECTMEMBER;
    } else {
        WINMEMBERFIND find;
        if (!find.INIT(this, false)) return;
        find.SHOW();
        if (find.RESULT() != 1) return;
        member_ = find.OSELECTMEMBER;
    }
    SCANMUTASI();
}

// Shows the current member: the PIN check when members have PINs, then name and address, then the
// history read under a wait window, then the balance. It ends by enabling the buttons and starting
// the clear timer.
void WINSALDO::SCANMUTASI() {
    if (!member_) return;
    QZHTTP& session = Session();
    if (TheBranch().LMEMBERPIN && !CHECKPIN()) {
        // The next wait starts once this call has returned, so that refused
        // PINs one after the other do not nest windows.
        POSTSENDMETHOD("BUTTONSCANMEMBER"_sym);
        return;
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    nama_->VALUE(Value(WithoutTrailingBlanks(member_->CNAMA)));
    alamat_->VALUE(Value(WithoutTrailingBlanks(member_->CALAMAT)));
    Answer<Done> read;
    {
        // The wait window lives only in this block, so it is gone before any error box below.
        WINTUNGGU wait;
        const bool shown = wait.INIT(this);
        if (shown) wait.SHOW();
        read = MemberHistory(session, member_->LIID, *history_);
        if (shown) wait.ENDDIALOG();
    }
    // A history that could not be read shows no balance: a 0 would tell the member a wrong one.
    if (read.Ok()) {
        double balance = 0;
        // The balance is the SALDO of the history's last record; an empty history shows 0.
        if (history_->LASTREC() > 0) {
            history_->GOBOTTOM();
            balance = history_->FIELDGET(Value("SALDO")).AsFloat();
        }
        // The branch's value picture can pad the number with leading blanks, which are cut before
        // it is shown.
        const std::string caption = WithoutLeadingBlanksOf(VOTRANSFORM(balance, TheBranch().CVALUEPICT));
        saldo_->CAPTION(caption);
        ShowBalanceOnDisplay(caption);
    } else if (!read.text.empty()) {
        BOXERROR(this, read.text);
    }
    if (TheBranch().LMEMBERPIN) gantiPin_->ENABLE();
    cekMutasi_->ENABLE();
    CLEARSETTIMER();
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

// A calculator-style display gets only the number, parsed back from the caption. Any other display
// shows the member's code on the first line and the balance on the second.
void WINSALDO::ShowBalanceOnDisplay(const std::string& balance) {
    if (!ISPORTDISPLAYOK()) return;
    PORTDISPLAYCLEAR();
    if (ISPORTDISPLAYCALCULATOR()) {
        PORTDISPLAYSHOWTOTAL();
        PORTDISPLAYWRITETEXT(NumberText(VOVAL(balance)));
        return;
    }
    PORTDISPLAYPOS1();
    PORTDISPLAYWRITELINE(WithoutTrailingBlanks(member_->CKODE));
    PORTDISPLAYPOS2();
    PORTDISPLAYSHOWTOTAL();
    PORTDISPLAYWRITELINE(balance, true);
}

// TRUE at once for a member without a PIN. FALSE when there is no member, when the pad is
// cancelled, or when the server refuses the PIN; a refusal also shows its error box.
bool WINSALDO::CHECKPIN() {
    if (!member_) return false;
    if (member_->LEMPTYPIN) return true;
    const std::optional<std::string> pin = AskPin(this, "Enter PIN :");
    if (!pin) return false;
    const Answer<Done> checked = CheckPin(Session(), member_->LIID, *pin);
    if (checked.Ok()) return true;
    BOXERROR(this, checked.text);
    return false;
}

// Asks for the current PIN only when the member has one; otherwise an empty current PIN is sent.
// The new PIN is then asked twice, and any cancel or a mismatch ends without a server call.
void WINSALDO::BUTTONGANTIPIN() {
    if (!member_) return;
    StationTimerStopped stopped(*this);
    std::string current;
    if (!member_->LEMPTYPIN) {
        const std::optional<std::string> pin = AskPin(this, "Enter Current PIN / PIN Saat ini :");
        if (!pin) return;
        current = *pin;
    }
    const std::optional<std::string> fresh = AskPin(this, "Enter New PIN / PIN Baru :", 2);
    if (!fresh) return;
    const std::optional<std::string> again = AskPin(this, "Enter New PIN Again / PIN Baru Lagi :", 3);
    if (!again) return;
    if (*again != *fresh) {
        BOXERROR(this, "Your new PIN was not matched ! / PIN Baru anda tidak cocok !");
        return;
    }
    const Answer<Done> changed = ChangePin(Session(), member_->LIID, current, *fresh);
    if (changed.Ok()) {
        BOXINFO(this, "PIN Changed", "PIN Baru Member : " + member_->CNAMA + " telah diupdate !");
        // The member has a PIN from now on: the next change asks for it.
        member_->LEMPTYPIN = false;
    } else {
        BOXERROR(this, changed.text);
    }
}

// Nothing opens without a member or with an empty history; the window gets the member and the
// history already read.
void WINSALDO::BUTTONCEKMUTASI() {
    if (!member_ || history_->LASTREC() == 0) return;
    StationTimerStopped stopped(*this);
    WINMUTATION history;
    if (history.INIT(this, member_, history_)) history.SHOW();
}

}  // namespace brinsolate
