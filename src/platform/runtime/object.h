// The object root and late binding.
//
// Every class that stands for a class of the system derives from VOBJECT and
// names itself, first thing in its body, with DECLARE_CLASS:
//
//   class WINLOGIN : public _DIALOGWINDOW {       // win_login.h
//       DECLARE_CLASS(WINLOGIN, _DIALOGWINDOW)   // leaves the access at public
//       void BUTTONOK();
//       std::string CAPTION() const;
//   };
//
//   DEFINE_CLASS(WINLOGIN)                        // win_login.cpp
//   // Names other code may call on a WINLOGIN by symbol; nothing else is
//   // reachable late-bound.
//   DECLARE_METHODS(WINLOGIN, BUTTONOK)
//   DECLARE_ACCESSES(WINLOGIN, CAPTION)
//
//   if (window.IsMethod("BUTTONOK"_sym)) window.Send("BUTTONOK"_sym);
//
// The class name is data: ClassName() answers "WINLOGIN" (upper case, as
// written in DECLARE_CLASS). Method and access tables are per class and
// inherited: IsMethod asks the class and its bases. A method is reached
// through its member function, so virtual overrides are honoured.
//
// A later library may add a method to a class of a lower one, for a name
// that arrives as data. The method is a free function of the adding library
// that takes the object first, registered in that library's own source file:
//
//   void WINDOW_GREET(WINDOW& window);
//   DECLARE_ADDED_METHOD(WINDOW, GREET, WINDOW_GREET)
//
// The name is then found on the class and its subclasses like a declared
// one. A static library drops a file that nothing names, so a program that
// relies on an added method links the adding library whole
// ($<LINK_LIBRARY:WHOLE_ARCHIVE,...>).
//
// DEFINE_CLASS also enters the class in the program's class registry, so a
// class name that arrives as data finds its class (FindClass). A family of
// classes that can be made by name (the controls) gives its root a static
// member template `MakerOf<T>()` answering a ClassMaker of its own kind for
// class T; the registry keeps it, and a caller that knows the family casts
// it back (ClassInfo::Maker). A class the program does not link is not there.
//
// DECLARE_METHODS takes member functions with any parameters that FromValue
// can read (Value, bool, integers, double, std::string, Date, Symbol, Array,
// ObjectRef, CodeBlock, pointers to VOBJECT classes) and any result that
// ToValue can make (void gives NIL); listed members must be public. An
// overloaded name cannot be listed in DECLARE_METHODS; DECLARE_ACCESSES
// calls NAME() without arguments, so an ACCESS/ASSIGN pair is fine there.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

class VOBJECT;

// One late-bound entry: calls the member on `self` (of the declaring class).
using LateBoundFunction = Value (*)(VOBJECT& self, const Args& args);

// How objects of a class are made by name; each family that can be made so
// derives its own kind (a control's maker takes its owner, place and style).
class ClassMaker {
public:
    virtual ~ClassMaker() = default;
};

// Per-class data: the name, the base class and the late-bound tables.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* base);

    const std::string& Name() const { return name_; }
    Symbol NameSymbol() const { return symbol_; }
    const ClassInfo* Base() const { return base_; }
    // TRUE when this class is `name` or derives from it.
    bool IsA(Symbol name) const;
    // How the class is made by name; nullptr for a class no family makes so.
    const ClassMaker* Maker() const { return maker_; }

    // Lookups through this class and its bases; nullptr when none declares it.
    LateBoundFunction FindMethod(Symbol name) const;
    LateBoundFunction FindAccess(Symbol name) const;

    // Filled by DECLARE_METHODS / DECLARE_ACCESSES during static
    // initialisation; always answers true.
    bool AddMethod(Symbol name, LateBoundFunction function);
    bool AddAccess(Symbol name, LateBoundFunction function);
    // Set once by DEFINE_CLASS.
    void SetMaker(const ClassMaker* maker) { maker_ = maker; }

private:
    std::string name_;
    Symbol symbol_;
    const ClassInfo* base_;
    const ClassMaker* maker_ = nullptr;
    std::unordered_map<Symbol, LateBoundFunction> methods_;
    std::unordered_map<Symbol, LateBoundFunction> accesses_;
};

namespace late_binding {
// The one ClassInfo of T; DECLARE_METHODS/DECLARE_ACCESSES fill it.
template <class T>
ClassInfo& ClassData() {
    if constexpr (std::is_same_v<T, VOBJECT>) {
        static ClassInfo info("VOBJECT", nullptr);
        return info;
    } else {
        static ClassInfo info(T::kClassName, &ClassData<typename T::ClassBase>());
        return info;
    }
}
}  // namespace late_binding

// The class data of T (a class with DECLARE_CLASS, or VOBJECT itself).
template <class T>
const ClassInfo& ClassInfoOf() {
    return late_binding::ClassData<T>();
}

// The class of that name (upper case, as DECLARE_CLASS writes it) among the
// classes the program links; nullptr when none has it.
const ClassInfo* FindClass(Symbol name);
// Every class the program links, in no particular order.
std::vector<const ClassInfo*> LinkedClasses();

namespace late_binding {
void EnterClass(const ClassInfo& info);

// DEFINE_CLASS's entry of T, with the maker of T's family when it has one.
template <class T>
bool EnterClassOf() {
    if constexpr (requires { T::template MakerOf<T>(); }) ClassData<T>().SetMaker(T::template MakerOf<T>());
    EnterClass(ClassData<T>());
    return true;
}
}  // namespace late_binding

// The runtime's root class.
class VOBJECT : public std::enable_shared_from_this<VOBJECT> {
public:
    static constexpr const char* kClassName = "VOBJECT";
    VOBJECT() = default;
    VOBJECT(const VOBJECT&) = default;
    VOBJECT& operator=(const VOBJECT&) = default;
    virtual ~VOBJECT() = default;

    // The class data of the object's most derived declared class.
    virtual const ClassInfo& Class() const { return ClassInfoOf<VOBJECT>(); }
    // The upper-case class name, "VOBJECT" for the root.
    const std::string& ClassName() const { return Class().Name(); }

    // Instance-of by class: the object's class is `className` or derives
    // from it ("WINDOW" for any window).
    bool IsInstanceOf(Symbol className) const { return Class().IsA(className); }
    // Instance-of by exact name: the object's own class is `className`.
    bool IsExactly(Symbol className) const { return Class().NameSymbol() == className; }

    // TRUE when the class (or a base) lists `name` in DECLARE_METHODS.
    bool IsMethod(Symbol name) const { return Class().FindMethod(name) != nullptr; }
    // TRUE when the class (or a base) lists `name` in DECLARE_ACCESSES.
    bool IsAccess(Symbol name) const { return Class().FindAccess(name) != nullptr; }

    // Calls the method `name` with `args` and answers its result. Sending a
    // name the class does not have is a runtime error (raised through the
    // error block, see error.h) and answers NIL; callers that treat a hook as
    // optional ask IsMethod first.
    Value Send(Symbol name, const Args& args = {});
    // Reads the access `name`; an unknown name is a runtime error as above.
    Value Access(Symbol name);
};

// A reference to `object` for a Value. An object created shared (for
// example with std::make_shared) is kept alive by the reference; an object
// owned elsewhere (a control owned by its window) is referenced without
// ownership, like a pointer, and must outlive the reference. nullptr gives
// no object.
ObjectRef RefTo(VOBJECT* object);

// Raises the runtime error of a call to a method `self` does not have
// (EG_NOMETHOD, as Send raises it) for a hook that is called through a type;
// answers NIL when the error block carries on.
Value RaiseMissingMethod(VOBJECT& self, Symbol name);

// --- Conversions between Values and C++ parameter and result types ---------

template <class T>
T FromValue(const Value& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) return value;
    else if constexpr (std::is_same_v<U, bool>) return value.AsLogic();
    else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, float>) return static_cast<U>(value.AsFloat());
    else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) return static_cast<U>(value.AsLong());
    else if constexpr (std::is_integral_v<U>) return static_cast<U>(value.AsDword());
    else if constexpr (std::is_same_v<U, std::string>) return value.AsString();
    else if constexpr (std::is_same_v<U, Date>) return value.AsDate();
    else if constexpr (std::is_same_v<U, Symbol>) return value.AsSymbol();
    else if constexpr (std::is_same_v<U, Array>) return value.AsArray();
    else if constexpr (std::is_same_v<U, ObjectRef>) return value.AsObject();
    else if constexpr (std::is_same_v<U, CodeBlock>) return value.AsCodeBlock();
    else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<VOBJECT, std::remove_pointer_t<U>>)
        return dynamic_cast<U>(value.AsObject().get());
    else static_assert(sizeof(U) == 0, "no conversion from Value to this parameter type");
}

template <class T>
Value ToValue(T&& result) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<U> && std::is_base_of_v<VOBJECT, std::remove_pointer_t<U>>)
        return Value(RefTo(result));
    else if constexpr (std::is_same_v<U, float>) return Value(static_cast<double>(result));
    else return Value(std::forward<T>(result));
}

namespace late_binding {

template <class R, class... P, class F, std::size_t... I>
Value CallWith(F&& call, const Args& args, std::index_sequence<I...>) {
    static const Value nil;
    auto arg = [&args](std::size_t i) -> const Value& { return i < args.size() ? args[i] : nil; };
    if constexpr (std::is_void_v<R>) {
        call(FromValue<P>(arg(I))...);
        return Value();
    } else {
        return ToValue(call(FromValue<P>(arg(I))...));
    }
}

template <class C, class R, class... P>
Value Invoke(VOBJECT& self, R (C::*member)(P...), const Args& args) {
    auto& object = static_cast<C&>(self);
    return CallWith<R, P...>([&](auto&&... a) -> R { return (object.*member)(std::forward<decltype(a)>(a)...); }, args,
                             std::index_sequence_for<P...>{});
}

template <class C, class R, class... P>
Value Invoke(VOBJECT& self, R (C::*member)(P...) const, const Args& args) {
    const auto& object = static_cast<const C&>(self);
    return CallWith<R, P...>([&](auto&&... a) -> R { return (object.*member)(std::forward<decltype(a)>(a)...); }, args,
                             std::index_sequence_for<P...>{});
}

// An added method: `function` takes the object (CLASS or a base of it) first.
template <class CLASS, class C, class R, class... P>
Value InvokeAdded(VOBJECT& self, R (*function)(C&, P...), const Args& args) {
    static_assert(std::is_base_of_v<C, CLASS>, "an added method takes an object of its class first");
    auto& object = static_cast<CLASS&>(self);
    return CallWith<R, P...>([&](auto&&... a) -> R { return function(object, std::forward<decltype(a)>(a)...); }, args,
                             std::index_sequence_for<P...>{});
}

}  // namespace late_binding
}  // namespace brinsolate

// Names the class and its base; first thing in the class body. Leaves the
// access at public.
#define DECLARE_CLASS(NAME, BASE)                    \
public:                                              \
    static constexpr const char* kClassName = #NAME; \
    using ClassBase = BASE;                          \
    const ::brinsolate::ClassInfo& Class() const override;

// A class with a system name that is not a C++ name ("__FORMFRAME"):
// DECLARE_CLASS with the name given as text.
#define BRI_DECLARE_CLASS_NAMED(CLASS, NAME, BASE)  \
public:                                             \
    static constexpr const char* kClassName = NAME; \
    using ClassBase = BASE;                         \
    const ::brinsolate::ClassInfo& Class() const override;

// Defines the class's Class() in its own source file, where its late-bound
// tables are declared too, and enters the class in the class registry. The
// class's virtual table refers to Class(), so any program that makes an
// object of the class links this file and with it the tables: a name is
// found whatever else the program links.
#define DEFINE_CLASS(NAME)                                                                           \
    const ::brinsolate::ClassInfo& NAME::Class() const { return ::brinsolate::ClassInfoOf<NAME>(); } \
    [[maybe_unused]] static const bool BRI_LB_CONCAT(kClassEntered_, NAME) =                         \
        ::brinsolate::late_binding::EnterClassOf<NAME>();

#define BRI_LB_EXPAND(x) x
#define BRI_LB_FOR_EACH_1(M, C, x) M(C, x)
#define BRI_LB_FOR_EACH_2(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_1(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_3(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_2(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_4(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_3(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_5(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_4(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_6(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_5(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_7(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_6(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_8(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_7(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_9(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_8(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_10(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_9(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_11(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_10(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_12(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_11(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_13(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_12(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_14(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_13(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_15(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_14(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_16(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_15(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_17(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_16(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_18(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_17(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_19(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_18(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_20(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_19(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_21(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_20(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_22(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_21(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_23(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_22(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_24(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_23(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_25(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_24(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_26(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_25(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_27(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_26(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_28(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_27(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_29(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_28(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_30(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_29(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_31(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_30(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_32(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_31(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_33(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_32(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_34(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_33(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_35(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_34(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_36(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_35(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_37(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_36(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_38(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_37(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_39(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_38(M, C, __VA_ARGS__))
#define BRI_LB_FOR_EACH_40(M, C, x, ...) M(C, x) BRI_LB_EXPAND(BRI_LB_FOR_EACH_39(M, C, __VA_ARGS__))
#define BRI_LB_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                    _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                    NAME, ...)                                                                                      \
    NAME
#define BRI_LB_FOR_EACH(M, C, ...)                                                                          \
    BRI_LB_EXPAND(BRI_LB_PICK(                                                                              \
        __VA_ARGS__, BRI_LB_FOR_EACH_40, BRI_LB_FOR_EACH_39, BRI_LB_FOR_EACH_38, BRI_LB_FOR_EACH_37,        \
        BRI_LB_FOR_EACH_36, BRI_LB_FOR_EACH_35, BRI_LB_FOR_EACH_34, BRI_LB_FOR_EACH_33, BRI_LB_FOR_EACH_32, \
        BRI_LB_FOR_EACH_31, BRI_LB_FOR_EACH_30, BRI_LB_FOR_EACH_29, BRI_LB_FOR_EACH_28, BRI_LB_FOR_EACH_27, \
        BRI_LB_FOR_EACH_26, BRI_LB_FOR_EACH_25, BRI_LB_FOR_EACH_24, BRI_LB_FOR_EACH_23, BRI_LB_FOR_EACH_22, \
        BRI_LB_FOR_EACH_21, BRI_LB_FOR_EACH_20, BRI_LB_FOR_EACH_19, BRI_LB_FOR_EACH_18, BRI_LB_FOR_EACH_17, \
        BRI_LB_FOR_EACH_16, BRI_LB_FOR_EACH_15, BRI_LB_FOR_EACH_14, BRI_LB_FOR_EACH_13, BRI_LB_FOR_EACH_12, \
        BRI_LB_FOR_EACH_11, BRI_LB_FOR_EACH_10, BRI_LB_FOR_EACH_9, BRI_LB_FOR_EACH_8, BRI_LB_FOR_EACH_7,    \
        BRI_LB_FOR_EACH_6, BRI_LB_FOR_EACH_5, BRI_LB_FOR_EACH_4, BRI_LB_FOR_EACH_3, BRI_LB_FOR_EACH_2,      \
        BRI_LB_FOR_EACH_1)(M, C, __VA_ARGS__))

#define BRI_LB_METHOD_ENTRY(CLASS, NAME)                                                               \
    ::brinsolate::late_binding::ClassData<CLASS>().AddMethod(                                          \
        ::brinsolate::Symbol(#NAME), [](::brinsolate::VOBJECT& self, const ::brinsolate::Args& args) { \
            return ::brinsolate::late_binding::Invoke(self, &CLASS::NAME, args);                       \
        })&&
#define BRI_LB_ACCESS_ENTRY(CLASS, NAME)                                                          \
    ::brinsolate::late_binding::ClassData<CLASS>().AddAccess(                                     \
        ::brinsolate::Symbol(#NAME), [](::brinsolate::VOBJECT& self, const ::brinsolate::Args&) { \
            return ::brinsolate::ToValue(static_cast<CLASS&>(self).NAME());                       \
        })&&

#define BRI_LB_CONCAT2(a, b) a##b
#define BRI_LB_CONCAT(a, b) BRI_LB_CONCAT2(a, b)

// The names other code may call on CLASS by symbol, up to 40; once per
// class, at namespace scope in the class's own source file, after its
// DEFINE_CLASS.
#define DECLARE_METHODS(CLASS, ...)                                               \
    [[maybe_unused]] static const bool BRI_LB_CONCAT(kLateBoundMethods_, CLASS) = \
        BRI_LB_FOR_EACH(BRI_LB_METHOD_ENTRY, CLASS, __VA_ARGS__) true;

// The accesses other code may read on CLASS by symbol. As DECLARE_METHODS.
#define DECLARE_ACCESSES(CLASS, ...)                                               \
    [[maybe_unused]] static const bool BRI_LB_CONCAT(kLateBoundAccesses_, CLASS) = \
        BRI_LB_FOR_EACH(BRI_LB_ACCESS_ENTRY, CLASS, __VA_ARGS__) true;

// Adds the free function FUNCTION(CLASS&, ...) to CLASS as the method NAME;
// once, at namespace scope in the adding library's source file (see above).
#define DECLARE_ADDED_METHOD(CLASS, NAME, FUNCTION)                                                        \
    [[maybe_unused]] static const bool BRI_LB_CONCAT(kAddedMethod_, BRI_LB_CONCAT(CLASS, NAME)) =          \
        ::brinsolate::late_binding::ClassData<CLASS>().AddMethod(                                          \
            ::brinsolate::Symbol(#NAME), [](::brinsolate::VOBJECT& self, const ::brinsolate::Args& args) { \
                return ::brinsolate::late_binding::InvokeAdded<CLASS>(self, &FUNCTION, args);              \
            });
