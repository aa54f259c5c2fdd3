/*
 * Converts between the table engine's field values and runtime values. Strings and logicals pass
 * through unchanged. Numbers take their shape from the field's decimals, and dates go through the
 * engine's date text.
 */
#include "platform/grid/field_values.h"

#include <cmath>
#include <string>

#include "platform/tables/table_error.h"

namespace brinsolate {

Value ValueOfField(const tables::FieldDef& field, const tables::FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Value(*text);
    if (const auto* number = std::get_if<double>(&value)) {
        // With decimals, the result is a float of that precision; without them, it is an integer
        // when it fits in 64 bits.
        if (field.decimals) return Value::Float(*number, field.decimals);
        // A 19-digit field holds numbers beyond 64 bits, where the cast would be undefined.
        return std::fabs(*number) < 9e18 ? Value(static_cast<int64_t>(*number)) : Value::Float(std::trunc(*number), 0);
    }
    if (const auto* date = std::get_if<tables::DbfDate>(&value)) {
        // Text() is read as YYYYMMDD, and a zero day number marks the blank date.
        const std::string t = date->Text();
        return date->DayNumber() ? Value(Date::FromYMD(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)),
                                                       std::stoi(t.substr(6, 2))))
                                 : Value(Date());
    }
    return Value(std::get<bool>(value));
}

tables::FieldValue FieldValueOf(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::STRING: return value.AsString();
        case ValueKind::LONG:
        // LONG and FLOAT both become doubles, so integers above 2^53 lose precision.
        case ValueKind::FLOAT: return value.AsFloat();
        case ValueKind::LOGIC: return value.AsLogic();
        case ValueKind::DATE: {
            const Date d = value.AsDate();
            return d.IsEmpty() ? tables::DbfDate() : tables::DbfDate::FromYmd(d.Year(), d.Month(), d.Day());
        }
        default:
            // Every other kind of value fails here.
            throw tables::TableError(tables::TableErrorCode::DataType,
                                     "Data type error: a field cannot hold this value");
    }
}

}  // namespace brinsolate
