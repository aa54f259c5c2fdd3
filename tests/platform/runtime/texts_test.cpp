/*
 * Tests the text forms of runtime values and the error-text tables. ValueText renders each kind of
 * Value, and PointerText writes an address as fixed-width hex. TypeName, GenCodeText, OsErrorText
 * and ExceptionText map numbers to text, with a fallback for numbers outside their tables.
 */
#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {
namespace {

// A registered class, so an object Value has a class name to print.
class CUSTOMER : public VOBJECT {
    DECLARE_CLASS(CUSTOMER, VOBJECT)
};
DEFINE_CLASS(CUSTOMER)

TEST(ValueText, GeneralConversionOfEveryKind) {
    struct Case {
        Value value;
        const char* text;
    };
    // Floats print with their own decimal count and a comma separator, symbols print their
    // upper-case name, arrays print only their size, and objects print their class name.
    const Case cases[] = {
        {Value(), "NIL"},
        {Value(true), ".T."},
        {Value(false), ".F."},
        {Value(-42), "-42"},
        {Value::Float(1.5, 2), "1,50"},
        {Value("as is "), "as is "},
        {Value(Date::FromYMD(2024, 4, 4)), "04/04/2024"},
        {Value("buttonok"_sym), "BUTTONOK"},
        {Value(Array{Value(1), Value(2)}), "{[2]}"},
        {Value(std::make_shared<CUSTOMER>()), "{CUSTOMER}"},
        {Value(ObjectRef()), "NULL_OBJECT"},
        {Value(CodeBlock()), "{||}"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueText(c.value), c.text);
}

TEST(ValueText, PointerTextHasTwoDigitsPerByte) {
    const std::string text = PointerText(reinterpret_cast<const void*>(uintptr_t{0x40A1B0}));
    // Two hex digits for each pointer byte after the 0x, which makes 18 characters where pointers
    // are 8 bytes; the last six digits are the value itself, in upper case.
    EXPECT_EQ(text.size(), 2 + 2 * sizeof(void*));
    EXPECT_EQ(text.substr(0, 2), "0x");
    EXPECT_EQ(text.substr(text.size() - 6), "40A1B0");
}

TEST(ErrorTexts, TablesAnswerEveryNumber) {
    EXPECT_EQ(TypeName(TypeNumberOf(Value(1))), "LONGINT");
    EXPECT_EQ(TypeName(TypeNumberOf(Value(1.5))), "FLOAT");
    EXPECT_EQ(TypeName(TypeNumberOf(Value("x"))), "STRING");
    EXPECT_EQ(TypeName(TYPE_DWORD), "DWORD");
    // Numbers outside the tables get a fallback: UNKNOWN for a type, and the number itself in the
    // OS and exception texts.
    EXPECT_EQ(TypeName(4711), "UNKNOWN");
    EXPECT_EQ(GenCodeText(EG_OPEN), "Open error");
    EXPECT_EQ(GenCodeText(0), "Unknown error");
    EXPECT_EQ(OsErrorText(32), "Sharing violation");
    EXPECT_EQ(OsErrorText(0), "No error");
    EXPECT_EQ(OsErrorText(4711), "Error 4711");
    EXPECT_EQ(ExceptionText(0xC0000005), "Access violation");
    EXPECT_EQ(ExceptionText(0xE06D7363), "Exception E06D7363");
}

}  // namespace
}  // namespace brinsolate
