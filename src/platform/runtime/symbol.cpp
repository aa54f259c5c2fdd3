#include "platform/runtime/symbol.h"

#include <mutex>
#include <unordered_set>

namespace brinsolate {
namespace {

// Interned names live until the process ends: symbols are never freed, so
// a Symbol can hold a plain pointer into the table.
struct SymbolTable {
    std::mutex lock;
    std::unordered_set<std::string> names;
};

SymbolTable& Table() {
    static auto* table = new SymbolTable;  // never destroyed: symbols may be used by exit procedures
    return *table;
}

}  // namespace

Symbol::Symbol(std::string_view name) {
    if (name.empty()) return;  // the empty name is the null symbol
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    SymbolTable& table = Table();
    std::lock_guard guard(table.lock);
    name_ = &*table.names.insert(std::move(upper)).first;
}

const std::string& Symbol::Name() const {
    static const std::string none;
    return name_ ? *name_ : none;
}

}  // namespace brinsolate
