// _SLEHEXADECIMAL: one byte code, in hexadecimal ("4F", or "" for none) or,
// in ASCII mode, as a number (79, or 256 for none). Switching the mode keeps
// the code.
//
//   hex.VALUE(Value(65));     // "41"
//   hex.ASCII(true);          // 65
//   hex.VALUE(Value("zz"));   // 256: not two hexadecimal digits
#pragma once

#include "edits/single_line/single_line_edit.h"

namespace brinsolate {

class _SLEHEXADECIMAL : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEHEXADECIMAL, _SINGLELINEEDIT)
    // Upper case, hexadecimal mode.
    _SLEHEXADECIMAL(WINDOW* owner, int id);
    _SLEHEXADECIMAL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    // The settings of the mode: text limit 2 or 3, the hexadecimal digits
    // or any digits (picture "999"), left or right aligned, the value "" or
    // 0, no range or 0 to 256.
    void CHECKSET();
    // Switches the mode, keeping the code.
    void ASCII(bool lAscii);

    using _SINGLELINEEDIT::VALUE;
    // Hexadecimal mode: a text (trimmed) as it is; a number 0 to 255 as its
    // two digits, any other as "". ASCII mode: a number as it is; a text
    // of two hexadecimal digits as their code, any other as 256.
    void VALUE(const Value& x) override;
    // The code as a number, 256 for none.
    Value ASCIIVALUE() const;
    void ASCIIVALUE(const Value& nCode) { VALUE(nCode); }
    // The code as two hexadecimal digits, "" for none.
    Value HEXAVALUE() const;
    // The text shown is a code: 0 to 255, or at least two characters.
    bool ISVALIDENTRY() const;
    // ISVALIDENTRY of an enabled edit; FALSE while disabled.
    bool ISVALIDENTRYEX() const;
    // Leaving the edit with no valid code leaves none (256 or "").
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;

private:
    bool ascii_ = false;
};

}  // namespace brinsolate
