// Interned symbols: upper-case names that compare by identity.
//
// The system names methods, columns, layouts and tabs by symbol (#BUTTONOK).
// A Symbol is a pointer into one process-wide table, so copying and comparing
// are as cheap as for a pointer; the name is upper-cased when interned, so
// Symbol("buttonOk") == "BUTTONOK"_sym.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brinsolate {

class Symbol {
public:
    // The null symbol: no name, empty by the emptiness rule.
    Symbol() = default;
    // Interns `name` upper-cased (ASCII letters only; other bytes unchanged);
    // "" gives the null symbol. Thread-safe.
    explicit Symbol(std::string_view name);

    // The upper-case name; "" for the null symbol.
    const std::string& Name() const;
    bool IsNull() const { return name_ == nullptr; }

    friend bool operator==(Symbol a, Symbol b) { return a.name_ == b.name_; }

private:
    friend struct std::hash<Symbol>;
    const std::string* name_ = nullptr;
};

// "BUTTONOK"_sym: the interned symbol of a literal.
inline Symbol operator""_sym(const char* text, std::size_t length) { return Symbol(std::string_view(text, length)); }

}  // namespace brinsolate

template <>
struct std::hash<brinsolate::Symbol> {
    std::size_t operator()(brinsolate::Symbol s) const noexcept { return std::hash<const void*>()(s.name_); }
};
