/*
 * Runs late binding: method and access lookups walk a class and then its bases, a program-wide map
 * finds classes by name, and Send and Access call the entry found on the object's class. A missing
 * name raises a runtime error and answers NIL if RaiseError returns.
 */
#include "platform/runtime/object.h"

#include "platform/runtime/error.h"

namespace brinsolate {

ClassInfo::ClassInfo(std::string name, const ClassInfo* base) : name_(std::move(name)), symbol_(name_), base_(base) {}

bool ClassInfo::IsA(Symbol name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->symbol_ == name) return true;
    return false;
}

// The nearest class wins, so a subclass entry hides a base entry of the same name.
LateBoundFunction ClassInfo::FindMethod(Symbol name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto found = c->methods_.find(name); found != c->methods_.end()) return found->second;
    return nullptr;
}

LateBoundFunction ClassInfo::FindAccess(Symbol name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto found = c->accesses_.find(name); found != c->accesses_.end()) return found->second;
    return nullptr;
}

namespace {

// A function-local static is built on first use, so DEFINE_CLASS entries made during static
// initialisation of other files never find it unconstructed.
std::unordered_map<Symbol, const ClassInfo*>& ClassesByName() {
    static std::unordered_map<Symbol, const ClassInfo*> classes;
    return classes;
}

}  // namespace

const ClassInfo* FindClass(Symbol name) {
    const auto found = ClassesByName().find(name);
    return found == ClassesByName().end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> LinkedClasses() {
    std::vector<const ClassInfo*> classes;
    classes.reserve(ClassesByName().size());
    for (const auto& entry : ClassesByName()) classes.push_back(entry.second);
    return classes;
}

// emplace keeps the first class entered under a name; a later class with the same name is not
// entered.
void late_binding::EnterClass(const ClassInfo& info) { ClassesByName().emplace(info.NameSymbol(), &info); }

bool ClassInfo::AddMethod(Symbol name, LateBoundFunction function) {
    // A second entry for the same name in one class replaces the first.
    methods_[name] = function;
    return true;
}

bool ClassInfo::AddAccess(Symbol name, LateBoundFunction function) {
    accesses_[name] = function;
    return true;
}

namespace {

// The runtime error for a name the object's class does not have.
Value RaiseMissingName(VOBJECT& self, Symbol name, uint32_t genCode, const char* what) {
    ERROR error;
    error.SUBSYSTEM = "BASE";
    error.GENCODE = genCode;
    error.OPERATION = what;
    error.CALLFUNCSYM = name;
    error.DESCRIPTION = "No exported " + std::string(what) + " " + name.Name() + " in class " + self.ClassName();
    error.METHODSELF = RefTo(&self);
    RaiseError(error);
    return Value();
}

}  // namespace

Value VOBJECT::Send(Symbol name, const Args& args) {
    if (LateBoundFunction method = Class().FindMethod(name)) return method(*this, args);
    return RaiseMissingMethod(*this, name);
}

Value VOBJECT::Access(Symbol name) {
    if (LateBoundFunction access = Class().FindAccess(name)) return access(*this, {});
    return RaiseMissingName(*this, name, EG_NOACCESS, "access");
}

Value RaiseMissingMethod(VOBJECT& self, Symbol name) { return RaiseMissingName(self, name, EG_NOMETHOD, "method"); }

ObjectRef RefTo(VOBJECT* object) {
    if (!object) return nullptr;
    // An object owned by a shared_ptr gets an owning reference; otherwise the aliasing constructor
    // with an empty owner gives a plain pointer that keeps nothing alive.
    if (ObjectRef owned = object->weak_from_this().lock()) return owned;
    return ObjectRef(ObjectRef(), object);  // aliasing, no ownership
}

}  // namespace brinsolate
