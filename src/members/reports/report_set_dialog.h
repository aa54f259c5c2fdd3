// WINPRINTSETUP: one report form's print settings: the number of copies of
// a direct print and the print target (the codes of the report bridge).
#pragma once

#include <cstdint>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _SINGLELINEEDIT;

class WINPRINTSETUP : public _DIALOGWINDOW {
    DECLARE_CLASS(WINPRINTSETUP, _DIALOGWINDOW)
    static constexpr int kIdCopies = 104;
    static constexpr int kIdPrintTo = 105;
    static constexpr int kIdOk = 106;
    static constexpr int kIdClose = 107;

    // The modal dialog, hidden, from the template "WinPrintSetup", showing
    // the copies and the target (a code of the choices; "---" for 0).
    bool INIT(WINDOW* oOwner, std::uint16_t nCopies, std::uint16_t nPrintTo);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;

    // Takes the chosen values and ends the dialog with 1.
    void BUTTONOK();

    // The values shown at first, the chosen ones after Ok.
    std::uint16_t NUMBERCOPIES() const { return copies_; }
    std::uint16_t PRINTTO() const { return printTo_; }

private:
    _SINGLELINEEDIT* copiesEdit_ = nullptr;
    _COMBOBOX* printToBox_ = nullptr;
    std::uint16_t copies_ = 1;
    std::uint16_t printTo_ = 0;
};

}  // namespace brinsolate
