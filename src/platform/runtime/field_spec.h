// FIELDSPEC: what a field holds: its name, value type ("C", "N", "D", "L",
// "M"), length, decimals and picture. Controls and grid columns take it to
// show and read values of that type.
//
//   FIELDSPEC amount("DEBET"_sym, "N", 14, 4);
//   amount.VAL("1.234,5");   // 1234.5: national text, as an edit shows it
#pragma once

#include <string>

#include "platform/runtime/named_object.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class FIELDSPEC : public VOBJECT, public NamedObject {
    DECLARE_CLASS(FIELDSPEC, VOBJECT)
    FIELDSPEC(Symbol name, std::string type, int length = 0, int decimals = 0, std::string picture = {});

    Symbol NAMESYM() const override { return name_; }
    const std::string& VALTYPE() const { return type_; }
    int LENGTH() const { return length_; }
    int DECIMALS() const { return decimals_; }
    const std::string& PICTURE() const { return picture_; }
    void PICTURE(const std::string& picture) { picture_ = picture; }
    // The type is kept as its upper-case first letter.
    void SETTYPE(const std::string& type);
    void SETLENGTH(int length) { length_ = length; }
    void SETDECIMALS(int decimals) { decimals_ = decimals; }

    // A text read as a value of the field's type: a national number (its
    // thousands separators left out), a
    // national date, a logic value (".T.", "T", "Y" and "YES" in any case,
    // with or without blanks around, are TRUE) or the text itself.
    Value VAL(const std::string& text) const;

private:
    Symbol name_;
    std::string type_;
    int length_;
    int decimals_;
    std::string picture_;
};

}  // namespace brinsolate
