/*
 * FIELDSPEC holds a field's name, one-letter type, length, decimals and picture. VAL reads a text
 * as a value of that type through the national conversions. The constructor and SETTYPE both store
 * the type through one normalising step, so VAL compares one-letter strings only.
 */
#include "platform/runtime/field_spec.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/national_format.h"

namespace brinsolate {

FIELDSPEC::FIELDSPEC(Symbol name, std::string type, int length, int decimals, std::string picture)
    : name_(name), length_(length), decimals_(decimals), picture_(std::move(picture)) {
    SETTYPE(type);
}

void FIELDSPEC::SETTYPE(const std::string& type) {
    // "numeric" becomes "N", and an empty type becomes "C". The uint8_t cast keeps toupper defined
    // for bytes above 127.
    type_ = type.empty() ? "C" : std::string(1, char(std::toupper(uint8_t(type[0]))));
}

Value FIELDSPEC::VAL(const std::string& text) const {
    if (type_ == "N") {
        // As shown: without the national thousands separators.
        std::string digits = text;
        // With the default settings "1.234,5" becomes "1234,5", which TextToNumber reads with the
        // decimal comma.
        std::erase(digits, National().thousandsSeparator);
        return TextToNumber(digits);
    }
    if (type_ == "D") return Value(TextToDate(text));
    if (type_ == "L") {
        const size_t first = text.find_first_not_of(' ');
        std::string word = first == std::string::npos ? std::string() : text.substr(first);
        // For an empty word, npos + 1 wraps to 0 and nothing is erased.
        word.erase(word.find_last_not_of(' ') + 1);
        std::transform(word.begin(), word.end(), word.begin(), [](char c) { return char(std::toupper(uint8_t(c))); });
        return Value(word == ".T." || word == "T" || word == "Y" || word == "YES");
    }
    // "C", "M" and any other letter give the text unchanged.
    return Value(text);
}

DEFINE_CLASS(FIELDSPEC)
DECLARE_METHODS(FIELDSPEC, SETTYPE, SETLENGTH, SETDECIMALS, VAL)
DECLARE_ACCESSES(FIELDSPEC, NAMESYM, VALTYPE, LENGTH, DECIMALS)

}  // namespace brinsolate
