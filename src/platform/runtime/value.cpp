/*
 * Implements Value, a variant over nil, logic, long, float-with-decimals, string, date, symbol,
 * array, object and code block, together with the Array and CodeBlock types it holds. An accessor
 * whose kind does not match answers a neutral value (0, an empty string, a null symbol, a new
 * empty array) instead of throwing. Equality and ordering treat long and float as one numeric
 * family compared within kFloatDelta; otherwise both sides must be the same kind. Array reaches
 * its items through a shared_ptr, and Clone builds new vectors all the way down.
 */
#include "platform/runtime/value.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace brinsolate {
namespace {

// Caps the decimals a plain double gets, so 0.1 + 0.2 (shortest text 0.30000000000000004) records
// 8, not 17.
constexpr int kMaxDerivedDecimals = 8;

// Decimals of the shortest decimal text that reads back as `number`.
int DerivedDecimals(double number) {
    if (!std::isfinite(number)) return 0;
    char text[64];
    // Fixed format with no precision gives the shortest text that reads back exactly: 2.5 gives
    // "2.5" (1 decimal), and 100.0 gives "100" (no point, 0 decimals).
    const auto result = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed);
    const std::string_view shown(text, static_cast<std::size_t>(result.ptr - text));
    const auto point = shown.find('.');
    if (point == std::string_view::npos) return 0;
    const int decimals = static_cast<int>(shown.size() - point - 1);
    return decimals < kMaxDerivedDecimals ? decimals : kMaxDerivedDecimals;
}

// A float cut toward zero as a 64-bit integer; NaN and out-of-range give 0
// rather than undefined behaviour.
int64_t Truncated(double number) {
    // 9.2e18 stays below 2^63 (about 9.22e18), so the cast that follows cannot overflow.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) return 0;
    return static_cast<int64_t>(number);
}

bool IsBlank(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

}  // namespace

// --- Array -----------------------------------------------------------------

Array::Array() : items_(std::make_shared<std::vector<Value>>()) {}
Array::Array(std::initializer_list<Value> items) : items_(std::make_shared<std::vector<Value>>(items)) {}

std::size_t Array::Size() const { return items_->size(); }
Value& Array::operator[](std::size_t index) { return (*items_)[index]; }
const Value& Array::operator[](std::size_t index) const { return (*items_)[index]; }
void Array::Add(Value item) { items_->push_back(std::move(item)); }
void Array::Insert(std::size_t index, Value item) {
    items_->insert(items_->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}
void Array::Delete(std::size_t index) { items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(index)); }
void Array::Resize(std::size_t size) { items_->resize(size); }
std::vector<Value>& Array::Items() { return *items_; }
const std::vector<Value>& Array::Items() const { return *items_; }

Array Array::Clone() const {
    // Copies already made, by source array, so that shared sub-arrays and
    // cycles come out with the same shape.
    std::unordered_map<const std::vector<Value>*, Array> copies;
    // Each source array is registered in copies before its items are filled, so a cycle back to it
    // answers that entry instead of recursing forever.
    std::function<Array(const Array&)> clone = [&](const Array& source) {
        if (auto found = copies.find(source.items_.get()); found != copies.end()) return found->second;
        Array copy;
        copies.emplace(source.items_.get(), copy);
        copy.items_->reserve(source.Size());
        for (const Value& item : source.Items()) copy.Add(item.IsArray() ? Value(clone(item.AsArray())) : item);
        return copy;
    };
    return clone(*this);
}

// --- CodeBlock -------------------------------------------------------------

CodeBlock::CodeBlock(Function function) {
    // An empty function leaves function_ null, and Eval then answers NIL.
    if (function) function_ = std::make_shared<const Function>(std::move(function));
}

Value CodeBlock::Eval() const { return Eval(Args()); }

Value CodeBlock::Eval(const Args& args) const { return function_ ? (*function_)(args) : Value(); }

// --- Value -----------------------------------------------------------------

Value::Value(double number) : data_(FloatNumber{number, DerivedDecimals(number)}) {}

Value Value::Float(double number, int decimals) {
    Value value;
    value.data_ = FloatNumber{number, decimals < 0 ? 0 : decimals};
    return value;
}

char Value::TypeLetter() const {
    // Indexed by the variant's alternative position, so the order here must follow data_'s
    // alternatives; long and float both give N.
    static constexpr char kLetters[] = {'U', 'L', 'N', 'N', 'C', 'D', '#', 'A', 'O', 'B'};
    return kLetters[data_.index()];
}

bool Value::Empty() const {
    switch (Kind()) {
        case ValueKind::NIL: return true;
        case ValueKind::LOGIC: return !std::get<bool>(data_);
        case ValueKind::LONG: return std::get<int32_t>(data_) == 0;
        // Only an exact zero is empty; the kFloatDelta tolerance of equality does not apply here.
        case ValueKind::FLOAT: return std::get<FloatNumber>(data_).number == 0.0;
        // Text of only spaces, tabs, CR and LF counts as empty, as does "".
        case ValueKind::STRING: return IsBlank(std::get<std::string>(data_));
        case ValueKind::DATE: return std::get<Date>(data_).IsEmpty();
        case ValueKind::SYMBOL: return std::get<Symbol>(data_).IsNull();
        case ValueKind::ARRAY: return std::get<Array>(data_).IsEmpty();
        case ValueKind::OBJECT: return !std::get<ObjectRef>(data_);
        case ValueKind::CODEBLOCK: return false;
    }
    return true;
}

bool Value::AsLogic() const { return IsLogic() && std::get<bool>(data_); }

// Goes through AsDword, so a float is cut toward zero first: 3.9 gives 3 and -3.9 gives -3.
// Outside 32 bits only the low 32 bits remain, so 4294967297.0 gives 1.
int32_t Value::AsLong() const { return static_cast<int32_t>(AsDword()); }

uint32_t Value::AsDword() const {
    if (IsLong()) return static_cast<uint32_t>(std::get<int32_t>(data_));
    // Floats go through Truncated, so NaN, infinities and magnitudes of 9.2e18 or more give 0.
    if (IsFloat()) return static_cast<uint32_t>(Truncated(std::get<FloatNumber>(data_).number));
    return 0;
}

uint16_t Value::AsWord() const { return static_cast<uint16_t>(AsDword()); }
uint8_t Value::AsByte() const { return static_cast<uint8_t>(AsDword()); }

double Value::AsFloat() const {
    if (IsLong()) return std::get<int32_t>(data_);
    if (IsFloat()) return std::get<FloatNumber>(data_).number;
    return 0.0;
}

int Value::Decimals() const { return IsFloat() ? std::get<FloatNumber>(data_).decimals : 0; }

// A static empty string stands in for other kinds, so a reference can always be answered.
const std::string& Value::AsString() const {
    static const std::string none;
    return IsString() ? std::get<std::string>(data_) : none;
}

Date Value::AsDate() const { return IsDate() ? std::get<Date>(data_) : Date(); }
Symbol Value::AsSymbol() const { return IsSymbol() ? std::get<Symbol>(data_) : Symbol(); }
Array Value::AsArray() const { return IsArray() ? std::get<Array>(data_) : Array(); }

const ObjectRef& Value::AsObject() const {
    static const ObjectRef none;
    return IsObject() ? std::get<ObjectRef>(data_) : none;
}

CodeBlock Value::AsCodeBlock() const { return IsCodeBlock() ? std::get<CodeBlock>(data_) : CodeBlock(); }

bool operator==(const Value& a, const Value& b) {
    // Any mix of long and float compares numerically: two longs exactly, otherwise within
    // kFloatDelta, so 1 and 1.0 are equal.
    if (a.IsNumeric() && b.IsNumeric()) {
        if (a.IsLong() && b.IsLong()) return a.AsLong() == b.AsLong();
        return std::fabs(a.AsFloat() - b.AsFloat()) < kFloatDelta;
    }
    if (a.Kind() != b.Kind()) return false;
    switch (a.Kind()) {
        case ValueKind::NIL: return true;
        case ValueKind::LOGIC: return a.AsLogic() == b.AsLogic();
        case ValueKind::STRING: return a.AsString() == b.AsString();
        case ValueKind::DATE: return a.AsDate() == b.AsDate();
        case ValueKind::SYMBOL: return a.AsSymbol() == b.AsSymbol();
        case ValueKind::ARRAY: return std::get<Array>(a.data_) == std::get<Array>(b.data_);
        case ValueKind::OBJECT: return a.AsObject() == b.AsObject();
        case ValueKind::CODEBLOCK: return std::get<CodeBlock>(a.data_) == std::get<CodeBlock>(b.data_);
        default: return false;  // numbers were handled above
    }
}

std::partial_ordering operator<=>(const Value& a, const Value& b) {
    if (a.IsNumeric() && b.IsNumeric()) {
        // Equality is checked first, so numbers within kFloatDelta order as equivalent and <=>
        // agrees with ==.
        if (a == b) return std::partial_ordering::equivalent;
        return a.AsFloat() <=> b.AsFloat();
    }
    // Values of different kinds, unless both are numbers, are unordered, so <, >, <= and >= all
    // answer false.
    if (a.Kind() != b.Kind()) return std::partial_ordering::unordered;
    switch (a.Kind()) {
        case ValueKind::NIL: return std::partial_ordering::equivalent;
        case ValueKind::LOGIC: return a.AsLogic() <=> b.AsLogic();
        case ValueKind::STRING: return a.AsString().compare(b.AsString()) <=> 0;
        case ValueKind::DATE: return a.AsDate() <=> b.AsDate();
        // Symbols, arrays, objects and code blocks have no order: they are either equivalent or
        // unordered.
        default: return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }
}

}  // namespace brinsolate
