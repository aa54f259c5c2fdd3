// The system's dynamic value: one variant for everything a routine can hold.
//
// Kinds and their type letters (TypeLetter()):
//   NIL "U", LOGIC "L", LONG (32-bit integer) "N", FLOAT "N", STRING "C",
//   DATE "D", SYMBOL "#", ARRAY "A", OBJECT "O", CODEBLOCK "B".
// NIL, "", 0, FALSE and the empty date are distinct values; Empty() is the one
// emptiness rule.
//
// A FLOAT carries its own count of decimals: the plain text form of a number
// shows exactly that many (see Value::Float). Integers that do not fit 32
// bits become floats with 0 decimals, as the platform does with a DWORD above
// 2147483647.
//
// Arrays are shared references: copying a Value (or an Array) that holds an
// array shares it; Array::Clone() makes a deep copy. Objects are references
// too (ObjectRef); code blocks are callables shared by reference.
//
//   Value amount = Value::Float(1234.5, 2);   // shows as "1234,50"
//   Value items = Array{Value(1), Value("two")};
//   Value alias = items;                     // same array
//   alias.AsArray().Add(Value(3));           // items has 3 elements now
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/symbol.h"

namespace brinsolate {

class VOBJECT;
class Value;

// Arguments of a late-bound call or a code block, in order; a missing
// argument reads as NIL.
using Args = std::vector<Value>;

// A reference to an object of the system. See RefTo() in object.h for
// objects that are owned elsewhere (windows owned by their parent).
using ObjectRef = std::shared_ptr<VOBJECT>;

enum class ValueKind { NIL, LOGIC, LONG, FLOAT, STRING, DATE, SYMBOL, ARRAY, OBJECT, CODEBLOCK };

// A shared, growable list of values, nested at will. Indexes here are
// 0-based (the system's 1-based positions are the callers' business).
class Array {
public:
    Array();  // a new, empty array
    Array(std::initializer_list<Value> items);

    std::size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }
    Value& operator[](std::size_t index);  // index must be below Size()
    const Value& operator[](std::size_t index) const;
    void Add(Value item);
    void Insert(std::size_t index, Value item);  // index up to Size()
    void Delete(std::size_t index);              // removes and closes the gap
    void Resize(std::size_t size);               // new elements are NIL
    std::vector<Value>& Items();
    const std::vector<Value>& Items() const;

    // A deep copy: nested arrays are copied too (an array nested twice is
    // copied once and stays shared inside the copy; cycles are kept).
    Array Clone() const;

    // Identity: two Arrays are the same array, not equal contents.
    friend bool operator==(const Array& a, const Array& b) { return a.items_ == b.items_; }

private:
    std::shared_ptr<std::vector<Value>> items_;
};

// A code block: a callable taking Args and answering a Value.
class CodeBlock {
public:
    using Function = std::function<Value(const Args&)>;
    CodeBlock() = default;  // no block; Eval() answers NIL
    explicit CodeBlock(Function function);

    // Two overloads, not a default argument: Value is incomplete here, which
    // clang refuses for a defaulted Args.
    Value Eval() const;
    Value Eval(const Args& args) const;
    bool IsNull() const { return !function_; }
    friend bool operator==(const CodeBlock& a, const CodeBlock& b) { return a.function_ == b.function_; }

private:
    std::shared_ptr<const Function> function_;
};

class Value {
public:
    Value() = default;  // NIL
    Value(bool logic) : data_(logic) {}
    // Any integer: a LONG when it fits 32 bits signed, else a FLOAT with 0 decimals.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T number) {
        if (std::in_range<int32_t>(number)) data_ = static_cast<int32_t>(number);
        else data_ = FloatNumber{static_cast<double>(number), 0};
    }
    // A FLOAT whose decimals are those of its shortest exact decimal text,
    // at most 8 (the comparison delta): 12.5 carries 1, 0.1 + 0.2 carries 8.
    Value(double number);
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(Date date) : data_(date) {}
    Value(Symbol symbol) : data_(symbol) {}
    Value(Array array) : data_(std::move(array)) {}
    Value(ObjectRef object) : data_(std::move(object)) {}
    Value(CodeBlock block) : data_(std::move(block)) {}
    Value(char) = delete;  // a character is a one-byte string: write Value(std::string(1, c))

    // A FLOAT that shows `decimals` decimals in its plain text form.
    static Value Float(double number, int decimals);

    ValueKind Kind() const { return static_cast<ValueKind>(data_.index()); }
    // "U", "L", "N", "C", "D", "#", "A", "O" or "B" (see the table above).
    char TypeLetter() const;

    bool IsNil() const { return Kind() == ValueKind::NIL; }
    bool IsLogic() const { return Kind() == ValueKind::LOGIC; }
    bool IsNumeric() const { return Kind() == ValueKind::LONG || Kind() == ValueKind::FLOAT; }
    bool IsLong() const { return Kind() == ValueKind::LONG; }
    bool IsFloat() const { return Kind() == ValueKind::FLOAT; }
    bool IsString() const { return Kind() == ValueKind::STRING; }
    bool IsDate() const { return Kind() == ValueKind::DATE; }
    bool IsSymbol() const { return Kind() == ValueKind::SYMBOL; }
    bool IsArray() const { return Kind() == ValueKind::ARRAY; }
    bool IsObject() const { return Kind() == ValueKind::OBJECT; }
    bool IsCodeBlock() const { return Kind() == ValueKind::CODEBLOCK; }

    // The emptiness rule: NIL; FALSE; the number 0; a string of nothing but
    // blanks, tabs, carriage returns and line feeds (or none); the empty
    // date; the null symbol; an array without elements; no object. A code
    // block is never empty.
    bool Empty() const;

    // Typed reads. Each answers the empty value of its own type when the
    // value is of another kind (a string is never parsed here).
    bool AsLogic() const;
    // Integer views of a number. A float is cut toward zero; the result then
    // wraps like the platform's casts (two's complement, modulo 2^bits), so
    // AsLong() of 4143442847 is negative and AsDword() of -1 is 4294967295.
    int32_t AsLong() const;
    uint32_t AsDword() const;
    uint16_t AsWord() const;
    uint8_t AsByte() const;
    double AsFloat() const;
    // The decimals a number shows: a FLOAT's own count, 0 for a LONG.
    int Decimals() const;
    const std::string& AsString() const;
    Date AsDate() const;
    Symbol AsSymbol() const;
    // The array itself (shared). A non-array answers a new empty array.
    Array AsArray() const;
    const ObjectRef& AsObject() const;
    CodeBlock AsCodeBlock() const;

    // Equality: numbers of either kind are equal when they differ by less
    // than the float delta (0.00000001); strings byte by byte; dates by day;
    // arrays, objects and code blocks by identity; NIL equals only NIL.
    // Values of different kinds are never equal.
    friend bool operator==(const Value& a, const Value& b);
    // Ordering of numbers, strings (bytes, unsigned), dates and logic values
    // (FALSE first); unordered for other kinds and across kinds.
    friend std::partial_ordering operator<=>(const Value& a, const Value& b);

private:
    struct FloatNumber {
        double number;
        int decimals;
    };
    std::variant<std::monostate, bool, int32_t, FloatNumber, std::string, Date, Symbol, Array, ObjectRef, CodeBlock>
        data_;
};

// The float comparison delta of the national settings.
inline constexpr double kFloatDelta = 0.00000001;

}  // namespace brinsolate
