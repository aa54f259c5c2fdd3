// What the edit checks about its value on every assignment and focus loss
// (never while a number or date is typed): the range, protected numbers,
// the no-blank rule and the default text; the filled tests; the keys of
// the key help and F2/F4.
#include <algorithm>
#include <cctype>

#include "core/helpers/number_helpers.h"
#include "edits/single_line/single_line_edit.h"

namespace brinsolate {
namespace {

bool HasElement(const Array& values, const Value& value) {
    return std::ranges::any_of(values.Items(), [&](const Value& v) { return v == value; });
}

bool SameKeyName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

void _SINGLELINEEDIT::CHECKVALUE() {
    CheckRange();
    CheckProtected();
    CheckText();
}

// An empty MAX is no upper bound.
void _SINGLELINEEDIT::CheckRange() {
    const Value value = SINGLELINEEDIT::VALUE();
    if (!range_ || !(value.IsDate() || value.IsNumeric()) || HasElement(OUTRANGE, value)) return;
    if (!range_->MAX().Empty() && value > range_->MAX()) SetPlainValue(range_->MAX());
    else if (value < range_->MIN()) SetPlainValue(MINRANGEVALUE.IsNil() ? range_->MIN() : MINRANGEVALUE);
}

void _SINGLELINEEDIT::CheckProtected() {
    const Value value = SINGLELINEEDIT::VALUE();
    if (value.IsNumeric() && !VALUEIFPROTECTED.IsNil() && HasElement(protectedValues_, value))
        SetPlainValue(VALUEIFPROTECTED);
}

void _SINGLELINEEDIT::CheckText() {
    if (!HoldsText()) return;
    if (NOTALLOWEDSPACE) {
        // Shorter than the width means blanks once padded to it.
        const std::string text = TEXTVALUE();
        SetPlainValue(Value(text.size() < Width() || text.find(' ') != std::string::npos ? std::string() : text));
    }
    if (!defaultText_.empty() && Value(TEXTVALUE()).Empty()) SetPlainValue(Value(defaultText_));
}

std::size_t _SINGLELINEEDIT::Width() const {
    return PICTURE().empty() ? std::size_t(std::max(TEXTLIMIT(), 0)) : PICTURE().size();
}

// Unlike the checks, a new range also counts an empty value as below it.
// The assignment still sees the previous range.
void _SINGLELINEEDIT::SLERANGE(std::shared_ptr<_RANGE> oRange) {
    if (oRange) {
        const Value value = SINGLELINEEDIT::VALUE();
        if (value.IsNil() || !HasElement(OUTRANGE, value)) {
            Value inRange = value;
            if (value.Empty() || value < oRange->MIN()) inRange = oRange->MIN();
            else if (!oRange->MAX().Empty() && value > oRange->MAX()) inRange = oRange->MAX();
            if (!(inRange == value)) VALUE(inRange);
        }
    }
    range_ = std::move(oRange);
}

void _SINGLELINEEDIT::PROTECTVALUE(Array aValues) {
    protectedValues_ = std::move(aValues);
    const Value value = SINGLELINEEDIT::VALUE();
    if (value.IsNumeric() && !VALUEIFPROTECTED.IsNil() && HasElement(protectedValues_, value)) VALUE(VALUEIFPROTECTED);
}

void _SINGLELINEEDIT::DEFAULTCHR(const std::string& cText) {
    VALUE(Value(cText));
    defaultText_ = cText;
}

bool _SINGLELINEEDIT::NOTEMPTY() const {
    if (!ISENABLE()) return true;
    const Value value = VALUE();
    if (value.IsString()) return !Value(CURRENTTEXT()).Empty();
    if (value.IsNumeric()) return VOVAL(CURRENTTEXT()) > Value(0);
    return !value.Empty();
}

bool _SINGLELINEEDIT::HASVALUE() const { return ISENABLE() && NOTEMPTY(); }

void _SINGLELINEEDIT::DEFINENEWKEY(const std::string& cKey, const std::string& cDescription) {
    const auto listed = std::ranges::find_if(keyList_, [&](const auto& key) { return SameKeyName(key.first, cKey); });
    if (listed != keyList_.end()) *listed = {cKey, cDescription};
    else keyList_.emplace_back(cKey, cDescription);
}

void _SINGLELINEEDIT::GOTO_FIRSTSETVALUE() {
    if (firstSetValue_.IsNil()) return;
    VALUE(firstSetValue_);
    firstTime_ = true;
    SELECTFULL();
}

void _SINGLELINEEDIT::GOTO_LASTLOSTFOCUSVALUE() {
    if (lastValue_.IsNil()) return;
    VALUE(lastValue_);
    firstTime_ = true;
    SELECTFULL();
}

}  // namespace brinsolate
