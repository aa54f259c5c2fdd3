// _SLEASCIIENTRY: one byte of a command code as two upper-case hexadecimal
// digits. Only 0-9 and A-F can be typed, at most two; a single digit is
// emptied when the focus leaves. The drop button opens WINASCIISELECT.
#pragma once

#include <cstdint>
#include <string>

#include "edits/combo_edit/combo_edit.h"

namespace brinsolate {

class _SLEASCIIENTRY : public _BCOMBOEDIT {
    DECLARE_CLASS(_SLEASCIIENTRY, _BCOMBOEDIT)
    _SLEASCIIENTRY(WINDOW* owner, int id);

    // The text has two characters.
    bool ISVALIDENTRY() const;
    // Enabled, not blank, and ISVALIDENTRY.
    bool ISVALIDENTRYEX() const;
    // The two digits, "" unless ISVALIDENTRY.
    std::string HEXAVALUE() const;
    // The byte 0 to 255 of the two digits, 256 unless ISVALIDENTRY.
    uint32_t ASCIIVALUE() const;
    // The digits of n, or empty for n above 255; nothing on a read-only or
    // disabled entry.
    void VALUESELECT(uint32_t n);

    void FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;
    void ONCHOICEOPEN() override;
    // Opens the chooser on the entry's byte.
    void TAMPILLIST();

private:
    std::string Digits() const;
};

}  // namespace brinsolate
