// _SLEID: an identifier number as wide as the field "ID" of a table.
//
//   id.PICTURE(Value("MEMBER"));   // "9999999999" for a field ID 10 wide; the value 0
#pragma once

#include <string>

#include "edits/single_line/single_line_edit.h"

namespace brinsolate {

class _SLEID : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEID, _SINGLELINEEDIT)
    using _SINGLELINEEDIT::_SINGLELINEEDIT;

    const std::string& PICTURE() const { return _SINGLELINEEDIT::PICTURE(); }
    // The picture of "9"s as wide as the field "ID" of the work area
    // `uWorkArea` (an alias or a number, selected for the call), and the
    // value 0. A table without that field ends the program (VOFIELDLEN).
    void PICTURE(const Value& uWorkArea);
};

}  // namespace brinsolate
