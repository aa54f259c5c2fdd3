/*
 * Builds and runs the computer date/time dialog. INIT creates every control and ends by calling
 * POSTINIT, which links each date edit to the words edit beside it, fills the three dates and sets
 * the starting enable state. The tick box for setting the time drives CHECKSTATE through DISPATCH,
 * so the new-time edit follows the box. BUTTONOK checks the new date against the validation bound,
 * sets the clock, and ends the dialog with 1 only when the clock accepts the change.
 */
#include "utility/computer_clock/computer_date_time_window.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "core/system/system_clock.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

namespace {

// Makes a new brush on each call, so each control holds its own.
std::shared_ptr<BRUSH> ComputerClockBrush(int r, int g, int b) { return std::make_shared<BRUSH>(COLOR(r, g, b)); }

}  // namespace

bool WINCOMPUTERDATETIME::INIT(WINDOW* oOwner, const Value& dValidation) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinComputerDateTime", true)) return false;
    // The words edits take the literal ids 106 and 108, which sit between the named date ids 105,
    // 107 and 109; POSTINIT pairs each words_[i] with its date edit.
    const auto dateEdit = [&](int id, Symbol name) {
        auto* edit = OwnControl(std::make_unique<_SLETANGGAL>(this, id));
        edit->NAMESYM(name);
        return edit;
    };
    const auto wordsEdit = [&](int id, Symbol name) {
        auto* edit = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, id));
        edit->NAMESYM(name);
        edit->BACKGROUND(ComputerClockBrush(244, 253, 140));
        edit->TEXTCOLOR(COLOR(0));
        return edit;
    };
    validation_ = dateEdit(kIdValidationDate, "TANGGALVALIDASI"_sym);
    validation_->BACKGROUND(ComputerClockBrush(170, 255, 170));
    words_[0] = wordsEdit(106, "TANGGALVALIDASIEX"_sym);
    today_ = dateEdit(kIdToday, "TANGGAL1"_sym);
    today_->BACKGROUND(ComputerClockBrush(170, 255, 170));
    words_[1] = wordsEdit(108, "TANGGALEX1"_sym);
    newDate_ = dateEdit(kIdNewDate, "TANGGAL2"_sym);
    words_[2] = wordsEdit(kIdNewDateWords, "TANGGALEX2"_sym);
    aboveValidation_ = OwnControl(std::make_unique<_CHECKBOX>(this, kIdAboveValidation));
    aboveValidation_->HyperLabel(HYPERLABEL("ATASVALIDASI"_sym, ">= Tanggal Validasi"));
    // This box starts ticked, so the validation bound applies unless the operator clears it. The
    // time box below starts unticked, which leaves the new-time edit disabled.
    aboveValidation_->VALUE(Value(true));
    auto* running = OwnControl(std::make_unique<_SLETIME24RUNNING>(this, kIdRunningTime));
    running->NAMESYM("WAKTU1"_sym);
    running->BACKGROUND(ComputerClockBrush(170, 255, 170));
    setTime_ = OwnControl(std::make_unique<_CHECKBOX>(this, kIdSetTime));
    setTime_->HyperLabel(HYPERLABEL("WAKTUSET"_sym, "Ubah Jam Komputer :"));
    setTime_->VALUE(Value(false));
    newTime_ = OwnControl(std::make_unique<_SLETIME24>(this, kIdNewTime));
    newTime_->NAMESYM("WAKTU2"_sym);
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Computer Date/Time Setup");
    HyperLabel(HYPERLABEL("WINCOMPUTERDATETIME"_sym, "Computer Date/Time Setup"));
    POSTINIT(Value(RefTo(oOwner)), dValidation);
    return true;
}

void WINCOMPUTERDATETIME::POSTINIT(const Value& oOwner, const Value& dValidation) {
    validation_->SLEINFOEX(words_[0]);
    today_->SLEINFOEX(words_[1]);
    newDate_->SLEINFOEX(words_[2]);
    // Only a non-empty date counts: NIL, a non-date value or an empty date all give today.
    const bool given = dValidation.IsDate() && !dValidation.AsDate().IsEmpty();
    validation_->VALUE(Value(given ? dValidation.AsDate() : Today()));
    today_->VALUE(Value(Today()));
    newDate_->VALUE(Value(Today()));
    _DIALOGWINDOW::POSTINIT(oOwner, dValidation);
    // Focus and the enable state are set after the base POSTINIT has finished, with the values
    // already in place.
    newDate_->SETFOCUS();
    CHECKSTATE();
}

void WINCOMPUTERDATETIME::CHECKSTATE() { ::EnableWindow(newTime_->HANDLE(), setTime_->VALUE().AsLogic()); }

LRESULT WINCOMPUTERDATETIME::DISPATCH(EVENT& oEvent) {
    // Reacts only while the dialog is shown, and only to the time box's check change; every event
    // still goes on to the base.
    if (SHOWN() && oEvent.MESSAGE() == msg::kCheckChanged && oEvent.WPARAM() == WPARAM(kIdSetTime)) CHECKSTATE();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void WINCOMPUTERDATETIME::BUTTONOK() {
    const Date newDate = newDate_->VALUE().AsDate();
    const auto refuse = [&](const char* text) {
        BOXERROR(this, text);
        newDate_->SETFOCUS();
    };
    // Both refusals show the message and put focus back on the new date. The bound is strict: with
    // a validation date on day 10, day 10 passes and day 9 is refused.
    if (newDate.IsEmpty()) return refuse("Tanggal baru belum diisi !");
    if (aboveValidation_->VALUE().AsLogic() && newDate < validation_->VALUE().AsDate())
        return refuse("Tanggal baru di bawah Tanggal Validasi !");
    // An unticked box still passes a time, the text TimeText() gives, so the call always gets both
    // a date and a time.
    const std::string time = setTime_->VALUE().AsLogic() ? newTime_->VALUE().AsString() : TimeText();
    // On failure the OS error text is added to the message and the dialog stays open.
    if (!VOSETSYSTEMDATETIME(newDate, time)) {
        BOXERROR(this, "Tanggal/Jam komputer gagal diubah !\r\n" + OsErrorText(::GetLastError()));
        return;
    }
    ENDDIALOG(1);
}

DEFINE_CLASS(WINCOMPUTERDATETIME)
DECLARE_METHODS(WINCOMPUTERDATETIME, BUTTONOK)

}  // namespace brinsolate
