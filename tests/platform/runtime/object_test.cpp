/*
 * Tests the late-binding object root. Classes declared with DECLARE_CLASS and DEFINE_CLASS can be
 * found by name and answer their class name, base chain and maker. DECLARE_METHODS,
 * DECLARE_ACCESSES and DECLARE_ADDED_METHOD make chosen members reachable by symbol. Send and
 * Access by symbol convert Value arguments to the member's parameter types and the result back to
 * a Value, follow virtual overrides, and raise a runtime error through the installed error block
 * when no name matches. The PART family shows a root handing each subclass a typed maker, so
 * objects can be built from the class name alone.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/object.h"

namespace brinsolate {
namespace {

// Registers DOAFTERACTIVE as a method and the CAPTION overload pair as an access; the late-binding
// tests find both by symbol on WINDOW and on its subclass.
class WINDOW : public VOBJECT {
    DECLARE_CLASS(WINDOW, VOBJECT)
    virtual std::string DOAFTERACTIVE() { return "window"; }
    std::string CAPTION() const { return caption; }
    void CAPTION(std::string text) { caption = std::move(text); }  // the assign of the pair
    std::string caption = "Main";
};
DEFINE_CLASS(WINDOW)
DECLARE_METHODS(WINDOW, DOAFTERACTIVE)
DECLARE_ACCESSES(WINDOW, CAPTION)

class WINLOGIN : public WINDOW {
    DECLARE_CLASS(WINLOGIN, WINDOW)
    std::string DOAFTERACTIVE() override { return "login"; }
    // Counts calls, so the Send test can see that a name sent with no arguments reached this
    // member.
    void BUTTONOK() { ++okPressed; }
    // When only the first argument is sent, the result is 2, so the missing b and c add nothing to
    // the sum.
    double ADD(int32_t a, double b, const std::string& c) const { return a + b + static_cast<double>(c.size()); }
    // Takes a WINDOW pointer: a Value holding a WINLOGIN converts to a non-null pointer and gives
    // 1, while one holding a PLAIN arrives as null and gives 0.
    int32_t OWNERCOUNT(WINDOW* owner) { return owner ? 1 : 0; }
    // Returns a raw pointer to an object that the Send test holds in a shared_ptr; Send hands back
    // that same shared object.
    WINDOW* SELF() { return this; }
    int okPressed = 0;
};
DEFINE_CLASS(WINLOGIN)
DECLARE_METHODS(WINLOGIN, BUTTONOK, ADD, OWNERCOUNT, SELF)

class PLAIN : public VOBJECT {
    DECLARE_CLASS(PLAIN, VOBJECT)
};
DEFINE_CLASS(PLAIN)

// A family made by name: its root gives each class a maker of the family's kind.
class PART;
// The family's maker kind: a caller finds a class by name, casts its Maker() to PartMaker and
// calls Make with the constructor's argument.
class PartMaker : public ClassMaker {
public:
    virtual std::unique_ptr<PART> Make(int size) const = 0;
};

class PART : public VOBJECT {
    DECLARE_CLASS(PART, VOBJECT)
    explicit PART(int size) : size(size) {}
    template <class T>
    static const ClassMaker* MakerOf();
    int size;
};
DEFINE_CLASS(PART)

template <class T>
const ClassMaker* PART::MakerOf() {
    // Each T gets its own local Maker type and one static instance, so every call for that T
    // returns the same pointer, and it lives to program end; Make builds a T from the size and
    // hands it back as a PART.
    struct Maker final : PartMaker {
        std::unique_ptr<PART> Make(int size) const override { return std::make_unique<T>(size); }
    };
    static const Maker maker;
    return &maker;
}

// Inherits PART's int constructor, so the family maker can build it from a size; the registry test
// makes one with size 17.
class WHEEL : public PART {
    DECLARE_CLASS(WHEEL, PART)
    using PART::PART;
};
DEFINE_CLASS(WHEEL)

// A method a later library adds to WINDOW: a free function taking the window first.
std::string WINDOW_GREET(WINDOW& window, const std::string& name) { return window.CAPTION() + ", " + name; }
// Attaches GREET to WINDOW from outside the class, with the object passed as the function's first
// parameter; the added-method test finds it on WINLOGIN but not on PLAIN.
DECLARE_ADDED_METHOD(WINDOW, GREET, WINDOW_GREET)

TEST(ObjectRoot, ClassNameIsData) {
    const WINLOGIN login;
    const VOBJECT root;
    EXPECT_EQ(login.ClassName(), "WINLOGIN");
    EXPECT_EQ(root.ClassName(), "VOBJECT");
    // Base() of WINLOGIN's class is WINDOW's class, as named by DECLARE_CLASS's second argument.
    EXPECT_EQ(login.Class().Base()->Name(), "WINDOW");
}

TEST(ObjectRoot, InstanceOfByClassAndByExactName) {
    const WINLOGIN login;
    EXPECT_TRUE(login.IsInstanceOf("WINLOGIN"_sym));
    // Symbols are interned upper case, so the lower-case name still matches. IsInstanceOf walks
    // the base chain up to VOBJECT, while IsExactly matches only the object's own class.
    EXPECT_TRUE(login.IsInstanceOf("window"_sym));
    EXPECT_TRUE(login.IsInstanceOf("VOBJECT"_sym));
    EXPECT_FALSE(login.IsInstanceOf("PLAIN"_sym));
    EXPECT_TRUE(login.IsExactly("WINLOGIN"_sym));
    EXPECT_FALSE(login.IsExactly("WINDOW"_sym));
}

TEST(ClassRegistry, FindsEachLinkedClassByNameAndMakesTheClassesOfAFamilyThatCanBeMade) {
    // A lower-case name finds the class because symbols fold case, and the entry found is the same
    // object that a WINLOGIN's Class() returns.
    ASSERT_NE(FindClass("winlogin"_sym), nullptr);
    EXPECT_EQ(FindClass("WINLOGIN"_sym), &WINLOGIN().Class());
    EXPECT_EQ(FindClass("NOSUCHCLASS"_sym), nullptr);
    EXPECT_EQ(FindClass("WINDOW"_sym)->Maker(), nullptr) << "no family makes windows by name";

    const ClassInfo* wheel = FindClass("WHEEL"_sym);
    ASSERT_NE(wheel, nullptr);
    // The registry hands makers out as ClassMaker; the dynamic_cast checks that WHEEL's maker is
    // of the PART family's kind before Make is called.
    const auto* maker = dynamic_cast<const PartMaker*>(wheel->Maker());
    ASSERT_NE(maker, nullptr);
    const std::unique_ptr<PART> made = maker->Make(17);
    EXPECT_EQ(made->ClassName(), "WHEEL");
    EXPECT_EQ(made->size, 17);

    // Each test class must appear among the linked classes, matched by pointer identity with what
    // FindClass answers.
    const std::vector<const ClassInfo*> linked = LinkedClasses();
    for (const char* name : {"WINDOW", "WINLOGIN", "PLAIN", "PART", "WHEEL"})
        EXPECT_NE(std::find(linked.begin(), linked.end(), FindClass(Symbol(name))), linked.end()) << name;
}

TEST(LateBinding, HasMethodAnswersFollowTheDeclarations) {
    const WINLOGIN login;
    const WINDOW window;
    const PLAIN plain;
    EXPECT_TRUE(login.IsMethod("BUTTONOK"_sym));
    EXPECT_TRUE(login.IsMethod("DOAFTERACTIVE"_sym));  // inherited
    EXPECT_FALSE(window.IsMethod("BUTTONOK"_sym));     // a subclass's name is not the base's
    EXPECT_FALSE(plain.IsMethod("DOAFTERACTIVE"_sym));
    EXPECT_FALSE(login.IsMethod("okPressed"_sym));  // only declared names are reachable
    EXPECT_TRUE(login.IsAccess("CAPTION"_sym));
    // Methods and accesses are separate lists: CAPTION is an access only, and BUTTONOK is a method
    // only.
    EXPECT_FALSE(login.IsMethod("CAPTION"_sym));
    EXPECT_FALSE(login.IsAccess("BUTTONOK"_sym));
}

TEST(LateBinding, SendCallsTheMemberWithConvertedArguments) {
    auto login = std::make_shared<WINLOGIN>();
    // The sent name folds to upper case like every symbol, so buttonok reaches BUTTONOK.
    login->Send("buttonok"_sym);
    EXPECT_EQ(login->okPressed, 1);
    // 2 + 0.5 + 3, the length of "abc", gives 5.5.
    EXPECT_EQ(login->Send("ADD"_sym, {Value(2), Value(0.5), Value("abc")}), Value(5.5));
    EXPECT_EQ(login->Send("ADD"_sym, {Value(2)}), Value(2));  // missing arguments read as NIL
    // login goes in as a Value holding the shared object and converts to the WINDOW* parameter,
    // since WINLOGIN derives from WINDOW, so the count is 1.
    EXPECT_EQ(login->Send("OWNERCOUNT"_sym, {Value(login)}), Value(1));
    EXPECT_EQ(login->Send("OWNERCOUNT"_sym, {Value(std::make_shared<PLAIN>())}), Value(0));  // not a window
    EXPECT_EQ(login->Send("SELF"_sym).AsObject(), login);  // a shared object comes back owned
}

TEST(LateBinding, SendHonoursVirtualOverrides) {
    WINLOGIN login;
    WINDOW& asWindow = login;
    // Sending through a WINDOW reference still reaches WINLOGIN's override, so the call goes
    // through the virtual function.
    EXPECT_EQ(asWindow.Send("DOAFTERACTIVE"_sym), Value("login"));
    EXPECT_EQ(WINDOW().Send("DOAFTERACTIVE"_sym), Value("window"));
}

TEST(LateBinding, AnAddedMethodIsFoundOnTheClassAndItsSubclasses) {
    WINLOGIN login;
    login.CAPTION("Login");
    // GREET is found by IsMethod like a declared method; PLAIN, being outside the WINDOW chain,
    // lacks it.
    EXPECT_TRUE(WINDOW().IsMethod("GREET"_sym));
    EXPECT_TRUE(login.IsMethod("greet"_sym));
    EXPECT_FALSE(PLAIN().IsMethod("GREET"_sym));
    // The caption set above is joined with ", " and the argument.
    EXPECT_EQ(login.Send("GREET"_sym, {Value("Ann")}), Value("Login, Ann"));
    EXPECT_EQ(login.Send("GREET"_sym), Value("Login, "));  // a missing argument reads as NIL
}

TEST(LateBinding, AccessReadsThePairsAccess) {
    WINDOW window;
    window.CAPTION("Login");
    // Access by name calls the getter of the CAPTION pair and wraps the string as a Value.
    EXPECT_EQ(window.Access("CAPTION"_sym), Value("Login"));
}

TEST(LateBinding, UnknownNameIsARuntimeError) {
    std::vector<ERROR> raised;
    // The block records each raised error instead of ending the run, and the previous block is put
    // back before the checks, so a failed assertion leaves the global handler as it was.
    ErrorBlock previous = InstallErrorBlock([&](ERROR& e) { raised.push_back(e); });
    PLAIN plain;
    // Once the error block returns, Send and Access carry on and answer NIL.
    EXPECT_TRUE(plain.Send("NOSUCH"_sym).IsNil());
    EXPECT_TRUE(plain.Access("NOSUCH"_sym).IsNil());
    InstallErrorBlock(previous);

    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].GENCODE, EG_NOMETHOD);
    EXPECT_EQ(raised[0].CALLFUNCSYM, "NOSUCH"_sym);
    // METHODSELF points at the receiver even though plain lives on the stack rather than in a
    // shared_ptr.
    EXPECT_EQ(raised[0].METHODSELF.get(), &plain);
    EXPECT_EQ(raised[1].GENCODE, EG_NOACCESS);
}

TEST(ObjectRef, SharedObjectsAreKeptOthersAreOnlyReferenced) {
    ObjectRef shared;
    {
        auto object = std::make_shared<PLAIN>();
        // RefTo on a raw pointer to a shared object takes part in its ownership, so the PLAIN
        // outlives the scope of object.
        shared = RefTo(object.get());
    }
    EXPECT_EQ(shared->ClassName(), "PLAIN");  // still alive through the reference

    PLAIN onStack;
    // An object not held by a shared_ptr gets a reference that owns nothing, so its lifetime stays
    // with the stack frame.
    ObjectRef borrowed = RefTo(&onStack);
    EXPECT_EQ(borrowed.get(), &onStack);
    EXPECT_EQ(borrowed.use_count(), 0);  // no ownership
    EXPECT_EQ(RefTo(nullptr), nullptr);
}

}  // namespace
}  // namespace brinsolate
