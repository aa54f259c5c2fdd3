// WINCOMPUTERDATETIME: sets the computer's date, and its time when asked,
// no earlier than a validation date unless the operator clears the bound.
// A clock that refuses the new time is reported and the window stays open.
#pragma once

#include "choices/check_box/framework_check_box.h"
#include "edits/date_edits/dated_texts.h"
#include "edits/time_edits/time_edits.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class WINCOMPUTERDATETIME : public _DIALOGWINDOW {
    DECLARE_CLASS(WINCOMPUTERDATETIME, _DIALOGWINDOW)
    static constexpr int kIdValidationDate = 105;
    static constexpr int kIdToday = 107;
    static constexpr int kIdNewDate = 109;
    static constexpr int kIdNewDateWords = 110;
    static constexpr int kIdAboveValidation = 111;
    static constexpr int kIdRunningTime = 112;
    static constexpr int kIdSetTime = 113;
    static constexpr int kIdNewTime = 114;
    static constexpr int kIdOk = 115;
    static constexpr int kIdClose = 116;

    // Creates the modal dialog, hidden; an empty or NIL validation date
    // means today. FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, const Value& dValidation = Value());
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& dValidation) override;
    // The new time edit is usable only while "Ubah Jam Komputer :" is ticked.
    void CHECKSTATE();
    LRESULT DISPATCH(EVENT& oEvent) override;
    void BUTTONOK();

private:
    _SLETANGGAL* validation_ = nullptr;
    _SLETANGGAL* today_ = nullptr;
    _SLETANGGAL* newDate_ = nullptr;
    _CHECKBOX* aboveValidation_ = nullptr;
    _CHECKBOX* setTime_ = nullptr;
    _SLETIME24* newTime_ = nullptr;
    _SINGLELINEEDIT* words_[3] = {};
};

}  // namespace brinsolate
