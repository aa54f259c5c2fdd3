/*
 * Holds one JSON value as a type code (DWJSONTYPE) beside a variant (UVALUE) that has text, a
 * 32-bit integer, a float with its decimals, a logic value, an object or an array. The setters,
 * which are the overloads taking an argument, set both the code and the variant. The getters
 * convert whatever is held into the form asked for, and give a default for null or empty values.
 * Text is read as a number with '.' as the separator. Floats are written by JsonFloatText, which
 * uses the runtime only when its own direct way cannot give the same text.
 */
#include "core/json/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// Only space, tab, CR and LF count as blank, so empty text is blank as well.
bool IsBlankText(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

// Floats carrying up to this many decimals are written without the runtime
// (which shows up to 40); more are rare enough to take its way.
constexpr int kDirectFloatDecimals = 20;

// The range test comes before the cast so that the cast stays defined. The equality test then
// rejects fractions: 3.5 fails, and 3000000000.0 fails the range test.
bool FitsInt32(double value) {
    return value >= -2147483648.0 && value <= 2147483647.0 && value == static_cast<std::int32_t>(value);
}

}  // namespace

// Example: 12.5 with 2 decimals gives the shortest text "12.5", which shows one decimal. That is
// within 2, so one zero is appended, giving "12.50". The value 0.1 with 0 decimals shows more
// decimals than it carries, so it takes the runtime path. The sign is added separately because the
// digits come from the absolute value.
std::string JsonFloatText(const JsonFloat& number) {
    // The common case, where the shortest text of the float shows no more
    // decimals than it carries: that text padded with zeros is what the
    // runtime's rounding would give, with "." already in place.
    const auto kept = static_cast<std::size_t>(std::max(number.decimals, 0));
    char digits[64];
    const auto written = std::to_chars(digits, std::end(digits), std::fabs(number.value), std::chars_format::fixed);
    // Non-finite values, more than 20 decimals, or a value whose fixed text overflows the 64-byte
    // buffer all fall through to the runtime.
    if (std::isfinite(number.value) && number.decimals <= kDirectFloatDecimals && written.ec == std::errc()) {
        const std::string_view shown(digits, static_cast<std::size_t>(written.ptr - digits));
        const std::size_t point = shown.find('.');
        const std::size_t shownDecimals = point == std::string_view::npos ? 0 : shown.size() - point - 1;
        if (shownDecimals <= kept) {
            std::string text;
            if (number.value < 0) text += '-';
            text += shown;
            // A whole float still needs its point. For example, 3.0 with 2 decimals is shown as
            // "3", which becomes "3." and then "3.00".
            if (kept > 0 && point == std::string_view::npos) text += '.';
            text.append(kept - shownDecimals, '0');
            return text;
        }
    }
    // The runtime writes with the national decimal separator, so that separator is turned back
    // into '.', which is what JSON needs.
    std::string text = NumberText(Value::Float(number.value, number.decimals));
    const char separator = National().decimalSeparator;
    if (separator != '.')
        for (char& c : text)
            if (c == separator) c = '.';
    return text;
}

void JSONVALUE::SETJSONTYPEASNULL() {
    DWJSONTYPE = kJsonNull;
    // Resetting the variant to integer 0 makes IsEmptyValue true for null as well.
    UVALUE = std::int32_t{0};
}

Value JSONVALUE::VALASUSUAL() const {
    switch (UVALUE.index()) {
        case kHeldText: return Value(std::string(std::get<JsonText>(UVALUE).View()));
        case kHeldLong: return Value(std::get<std::int32_t>(UVALUE));
        case kHeldFloat: return Value::Float(std::get<JsonFloat>(UVALUE).value, std::get<JsonFloat>(UVALUE).decimals);
        case kHeldLogic: return Value(std::get<bool>(UVALUE));
        case kHeldObject: return Value(ObjectRef(std::get<std::shared_ptr<JSONOBJECT>>(UVALUE)));
        // Any index not handled above is taken as an array.
        default: return Value(ObjectRef(std::get<std::shared_ptr<JSONARRAY>>(UVALUE)));
    }
}

// Runtime objects that are neither JSONOBJECT nor JSONARRAY, and kinds with no case, become null.
// The argument itself is returned unchanged.
const Value& JSONVALUE::VALASUSUAL(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::LOGIC: VALASLOGIC(value.AsLogic()); break;
        case ValueKind::LONG: VALASLONGINT(value.AsLong()); break;
        case ValueKind::FLOAT: VALASFLOAT(value.AsFloat(), value.Decimals()); break;
        case ValueKind::DATE: VALASDATE(value.AsDate()); break;
        case ValueKind::STRING: VALASSTRING(value.AsString()); break;
        case ValueKind::OBJECT:
            if (auto object = std::dynamic_pointer_cast<JSONOBJECT>(value.AsObject())) VALASOBJECT(std::move(object));
            else if (auto array = std::dynamic_pointer_cast<JSONARRAY>(value.AsObject())) VALASARRAY(std::move(array));
            else SETJSONTYPEASNULL();
            break;
        default: SETJSONTYPEASNULL(); break;
    }
    return value;
}

// An object or array counts as empty only when its pointer is null; a present object with no
// members is not empty.
bool JSONVALUE::IsEmptyValue() const {
    switch (UVALUE.index()) {
        case kHeldText: return IsBlankText(std::get<JsonText>(UVALUE).View());
        case kHeldLong: return std::get<std::int32_t>(UVALUE) == 0;
        case kHeldFloat: return std::get<JsonFloat>(UVALUE).value == 0;
        case kHeldLogic: return !std::get<bool>(UVALUE);
        case kHeldObject: return !std::get<std::shared_ptr<JSONOBJECT>>(UVALUE);
        default: return !std::get<std::shared_ptr<JSONARRAY>>(UVALUE);
    }
}

std::string JSONVALUE::VALASSTRING() const {
    // Because empty values return early, false and 0 both give "", and a logic value that reaches
    // the switch can only be true.
    if (DWJSONTYPE == kJsonNull || IsEmptyValue()) return {};
    switch (UVALUE.index()) {
        case kHeldText: return std::string(std::get<JsonText>(UVALUE).View());
        case kHeldLong: return std::to_string(std::get<std::int32_t>(UVALUE));
        case kHeldFloat: return JsonFloatText(std::get<JsonFloat>(UVALUE));
        case kHeldLogic: return "true";
        case kHeldObject:
            return "<JSONObject; Size = " + std::to_string(std::get<std::shared_ptr<JSONOBJECT>>(UVALUE)->SIZE()) + ">";
        default:
            return "<JSONArray; Size = " + std::to_string(std::get<std::shared_ptr<JSONARRAY>>(UVALUE)->SIZE()) + ">";
    }
}

std::string_view JSONVALUE::VALASSTRING(std::string_view text) {
    DWJSONTYPE = kJsonString;
    return UVALUE.emplace<JsonText>(text).View();
}

Value JSONVALUE::StoredNumber() const {
    if (const auto* number = std::get_if<JsonFloat>(&UVALUE)) return Value::Float(number->value, number->decimals);
    if (const auto* integer = std::get_if<std::int32_t>(&UVALUE)) return Value(*integer);
    if (const auto* text = std::get_if<JsonText>(&UVALUE)) return TextToNumber(text->View(), '.');
    return Value(0);  // logic values and objects have no number
}

std::int32_t JSONVALUE::VALASLONGINT() const {
    return DWJSONTYPE == kJsonNull || IsEmptyValue() ? 0 : StoredNumber().AsLong();
}

std::int32_t JSONVALUE::VALASLONGINT(std::int32_t number) {
    DWJSONTYPE = kJsonInteger;
    UVALUE = number;
    return number;
}

std::uint32_t JSONVALUE::VALASDWORD() const {
    return DWJSONTYPE == kJsonNull || IsEmptyValue() ? 0 : StoredNumber().AsDword();
}

// An integer outside the int32 range keeps the type kJsonInteger but is stored as a float with 0
// decimals; 3000000000 is one example.
void JSONVALUE::AssignInteger(double whole) {
    DWJSONTYPE = kJsonInteger;
    if (FitsInt32(whole)) UVALUE = static_cast<std::int32_t>(whole);
    else UVALUE = JsonFloat{whole, 0};
}

// A dword above 2147483647 therefore ends up stored as a float.
std::uint32_t JSONVALUE::VALASDWORD(std::uint32_t number) {
    AssignInteger(number);
    return number;
}

double JSONVALUE::VALASFLOAT() const {
    return DWJSONTYPE == kJsonNull || IsEmptyValue() ? 0 : StoredNumber().AsFloat();
}

// The decimals are the ones the runtime Value reports for this number.
double JSONVALUE::VALASFLOAT(double number) { return VALASFLOAT(number, Value(number).Decimals()); }

double JSONVALUE::VALASFLOAT(double number, int decimals) {
    DWJSONTYPE = kJsonFloat;
    UVALUE = JsonFloat{number, decimals};
    return number;
}

JsonFloat JSONVALUE::FloatWithDecimals() const {
    if (const auto* number = std::get_if<JsonFloat>(&UVALUE)) return *number;
    if (const auto* integer = std::get_if<std::int32_t>(&UVALUE)) return JsonFloat{static_cast<double>(*integer), 0};
    // Text and other held kinds are converted through the getter and given 0 decimals.
    return JsonFloat{VALASFLOAT(), 0};
}

bool JSONVALUE::VALASLOGIC() const {
    if (DWJSONTYPE == kJsonNull || IsEmptyValue()) return false;
    switch (UVALUE.index()) {
        // Only the exact text "1" is true, so the text "true" gives false.
        case kHeldText: return std::get<JsonText>(UVALUE).View() == "1";
        case kHeldLong: return std::get<std::int32_t>(UVALUE) == 1;
        case kHeldFloat: return std::get<JsonFloat>(UVALUE).value == 1;
        case kHeldLogic: return std::get<bool>(UVALUE);
        default: return false;
    }
}

bool JSONVALUE::VALASLOGIC(bool logic) {
    DWJSONTYPE = kJsonLogic;
    UVALUE = logic;
    return logic;
}

std::string JSONVALUE::DateTimeText() const {
    if (const auto* text = std::get_if<JsonText>(&UVALUE)) return std::string(text->View());
    return VALASSTRING();
}

Date JSONVALUE::VALASDATE() const {
    if (DWJSONTYPE == kJsonNull || IsEmptyValue()) return Date();
    const std::string text = DateTimeText();
    // Text of 8 characters is passed whole. For 10 or 19 characters the digits are taken from
    // positions 0-3, 5-6 and 8-9, as in "yyyy-mm-dd"; the separators between them are not checked.
    if (text.size() == 8) return DateFromDigits(text);
    if (text.size() == 10 || text.size() == 19)
        return DateFromDigits(text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2));
    return Date();
}

Date JSONVALUE::VALASDATE(Date date) {
    char text[16];
    // The date is stored as text of the form "yyyy-mm-dd" with the type kJsonString, which the
    // getter's 10-character case reads back.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    VALASSTRING(text);
    return date;
}

std::string JSONVALUE::VALASTIME() const {
    if (DWJSONTYPE == kJsonNull || IsEmptyValue()) return "00:00";
    const std::string text = DateTimeText();
    if (text.size() == 5) return text;
    // In a 19-character date-time, characters 11 to 15 hold "hh:mm".
    if (text.size() == 19) return text.substr(11, 5);
    return "00:00";
}

std::shared_ptr<JSONOBJECT> JSONVALUE::VALASOBJECT() const {
    const auto* object = std::get_if<std::shared_ptr<JSONOBJECT>>(&UVALUE);
    return object ? *object : nullptr;
}

const std::shared_ptr<JSONOBJECT>& JSONVALUE::VALASOBJECT(std::shared_ptr<JSONOBJECT> object) {
    DWJSONTYPE = kJsonObject;
    // The returned reference points into the variant, and a later assignment to UVALUE invalidates
    // it.
    return UVALUE.emplace<std::shared_ptr<JSONOBJECT>>(std::move(object));
}

std::shared_ptr<JSONARRAY> JSONVALUE::VALASARRAY() const {
    const auto* array = std::get_if<std::shared_ptr<JSONARRAY>>(&UVALUE);
    return array ? *array : nullptr;
}

const std::shared_ptr<JSONARRAY>& JSONVALUE::VALASARRAY(std::shared_ptr<JSONARRAY> array) {
    DWJSONTYPE = kJsonArray;
    return UVALUE.emplace<std::shared_ptr<JSONARRAY>>(std::move(array));
}

DEFINE_CLASS(JSONVALUE)

}  // namespace brinsolate
