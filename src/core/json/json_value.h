#pragma once
// One JSON value with its type code. The value converts on reading: a number
// the server sent as a string ("12") reads as 12 through VALASLONGINT, and
// every getter answers the empty value of its type when it cannot read one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/json_text.h"

#include "platform/runtime/object.h"

namespace brinsolate {

// A float with the count of decimals its text form shows: "12.50" read from
// a server answer is written back as "12.50".
struct JsonFloat {
    double value = 0;
    int decimals = 0;
};

// The plain text of a number with "." as the decimal point whatever the
// national settings say, as JSON texts need it.
std::string JsonFloatText(const JsonFloat& number);

class JSONOBJECT;
class JSONARRAY;

// The type codes of JSONTYPE.
enum JsonType : std::uint32_t {
    kJsonString = 0,
    kJsonInteger = 1,
    kJsonFloat = 2,
    kJsonLogic = 3,
    kJsonNull = 4,
    kJsonObject = 5,
    kJsonArray = 6,
};

class JSONVALUE : public VOBJECT {
    DECLARE_CLASS(JSONVALUE, VOBJECT)

    JSONVALUE() = default;  // null
    // Stores `value` as VALASUSUAL does.
    explicit JSONVALUE(const Value& value) { VALASUSUAL(value); }

    std::uint32_t JSONTYPE() const { return DWJSONTYPE; }
    void SETJSONTYPEASNULL();

    // The stored value itself; null answers the integer 0.
    Value VALASUSUAL() const;
    // By the value's kind: logic, integer, float, date and string keep their
    // type; a JSONOBJECT or JSONARRAY is stored by reference; anything else
    // (NIL, arrays, symbols, code blocks, other objects) makes the value null.
    const Value& VALASUSUAL(const Value& value);

    std::string VALASSTRING() const;
    std::string_view VALASSTRING(std::string_view text);

    std::int32_t VALASLONGINT() const;
    std::int32_t VALASLONGINT(std::int32_t number);

    // Type 1 for any whole number; beyond 32 bits it is held as a float.
    void AssignInteger(double whole);

    std::uint32_t VALASDWORD() const;
    // Above 2147483647 the number keeps type 1 but is held as a float.
    std::uint32_t VALASDWORD(std::uint32_t number);

    double VALASFLOAT() const;
    // Without a count the float carries the decimals the runtime gives a
    // C++ double (those of its shortest text, at most 8).
    double VALASFLOAT(double number);
    double VALASFLOAT(double number, int decimals);
    // The float with the decimals it carries; 0 decimals for other types.
    JsonFloat FloatWithDecimals() const;
    // The number when it is held as a 32-bit integer.
    std::optional<std::int32_t> HeldWholeNumber() const {
        if (const auto* whole = std::get_if<std::int32_t>(&UVALUE); whole && DWJSONTYPE == kJsonInteger) return *whole;
        return std::nullopt;
    }

    bool VALASLOGIC() const;
    bool VALASLOGIC(bool logic);

    // Reads YYYYMMDD, YYYY-MM-DD and YYYY-MM-DD HH:MM:SS.
    Date VALASDATE() const;
    // Stored as the string YYYY-MM-DD; the empty date as "0000-00-00".
    Date VALASDATE(Date date);

    // HH:MM of an "HH:MM" or "YYYY-MM-DD HH:MM:SS" string, else "00:00".
    std::string VALASTIME() const;

    // The object or array held; no object when the value is of another type.
    std::shared_ptr<JSONOBJECT> VALASOBJECT() const;
    const std::shared_ptr<JSONOBJECT>& VALASOBJECT(std::shared_ptr<JSONOBJECT> object);
    std::shared_ptr<JSONARRAY> VALASARRAY() const;
    const std::shared_ptr<JSONARRAY>& VALASARRAY(std::shared_ptr<JSONARRAY> array);

    // The text held by a string value, blanks and all; "" for other types.
    std::string_view StoredString() const {
        const auto* text = std::get_if<JsonText>(&UVALUE);
        return text ? text->View() : std::string_view("");
    }

    // The emptiness rule on the stored value: blank text, 0, FALSE, no object.
    bool IsEmptyValue() const;

private:
    friend class JSONPARSER;  // the reader reads a string into its place

    // Integers beyond 32 bits (type 1) and floats (type 2) are held as JsonFloat.
    using Stored =
        std::variant<JsonText, std::int32_t, JsonFloat, bool, std::shared_ptr<JSONOBJECT>, std::shared_ptr<JSONARRAY>>;
    enum Held : std::size_t { kHeldText, kHeldLong, kHeldFloat, kHeldLogic, kHeldObject, kHeldArray };

    Value StoredNumber() const;        // an integer or float held, as a runtime number
    std::string DateTimeText() const;  // the text that dates and times are read from

    // The type code rides in the variant's tail padding: a value is a node
    // of its own, and a page has hundreds of thousands of them.
    [[no_unique_address]] Stored UVALUE = std::int32_t{0};
    std::uint8_t DWJSONTYPE = kJsonNull;
};

using JsonValueRef = std::shared_ptr<JSONVALUE>;

}  // namespace brinsolate
