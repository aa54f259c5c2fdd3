// Named-colour codes stand for their triple only when given alone; brushes
// take the same codes, a colour object, or red, green and blue, with a
// hatch style.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/colors/named_brush.h"
#include "graphics/colors/named_color.h"

namespace brinsolate {
namespace {

// Wraps a COLOR in an object Value so a brush can be given a colour object rather than a number as
// its first argument.
Value ColorObject(int red, int green, int blue) { return Value(ObjectRef(std::make_shared<COLOR>(red, green, blue))); }

// The structure is zeroed first, so a handle GetObjectA cannot read yields zeros rather than
// garbage in the checks.
LOGBRUSH Look(const BRUSH& brush) {
    LOGBRUSH look{};
    ::GetObjectA(brush.HANDLE(), sizeof look, &look);
    return look;
}

// Codes from the named table, given alone, turn into their red, green and blue.
TEST(NamedColor, ACodeAloneIsItsTriple) {
    const struct {
        int code, red, green, blue;
    } cases[] = {{21, 0, 128, 255}, {26, 255, 255, 179}, {28, 128, 128, 255},
                 {41, 0, 0, 160},   {45, 128, 0, 0},     {48, 128, 0, 128}};
    for (const auto& c : cases) EXPECT_EQ(_COLOR(c.code), COLOR(c.red, c.green, c.blue)) << c.code;
}

TEST(NamedColor, OtherNumbersAloneKeepTheirMeaningToColor) {
    // Numbers that are not named codes, including neighbours such as 20, 29, 40 and 49, fall
    // through to COLOR's own one-number meaning.
    for (const int code : {0, 5, 7, 20, 29, 30, 40, 49, 60, 63}) EXPECT_EQ(_COLOR(code), COLOR(code)) << code;
    EXPECT_EQ(_COLOR(5), COLOR(0, 0, 255)) << "5 is COLOR's blue";
}

// Once green or blue is given, even as an empty Value counted as 0, the first number is plain red
// and no code; MYCLR takes the code alone.
TEST(NamedColor, ACodeWithGreenOrBlueIsATriple) {
    EXPECT_EQ(_COLOR(21, 0, 0), COLOR(21, 0, 0));
    EXPECT_EQ(_COLOR(45, Value(), 7), COLOR(45, 0, 7));
    EXPECT_EQ(_COLOR(26, 1), COLOR(26, 1, 0));
    EXPECT_EQ(MYCLR(26), COLOR(255, 255, 179));
}

// Codes 61 and 62 read the button-face and window system colours when the colour is built. The
// test changes the button face for the session and puts the old colour back at its end.
TEST(NamedColor, SystemColoursAreTakenWhenTheColourIsMade) {
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE), window = ::GetSysColor(COLOR_WINDOW);
    const _COLOR before(61);
    EXPECT_EQ(before, COLOR::FromColorRef(face));
    EXPECT_EQ(_COLOR(62), COLOR::FromColorRef(window));

    const int element = COLOR_BTNFACE;
    const COLORREF changed = RGB(10, 20, 30);
    ASSERT_TRUE(::SetSysColors(1, &element, &changed));
    EXPECT_EQ(_COLOR(61), COLOR(10, 20, 30));
    EXPECT_EQ(before, COLOR::FromColorRef(face)) << "a colour made earlier keeps its value";
    ::SetSysColors(1, &element, &face);
}

// Each hatch number here maps to the Windows hatch style one below it (1 horizontal, 3 forward
// diagonal, 6 diagonal cross) and makes the brush hatched; 9 is out of range and leaves a solid
// brush. With green and blue empty, 45 still counts as a named code.
TEST(NamedBrush, TakesEveryAcceptedForm) {
    const struct {
        const char* form;
        _BRUSH brush;
        COLORREF color;
        UINT style;
        ULONG_PTR hatch;
    } cases[] = {
        {"colour object alone", _BRUSH(ColorObject(1, 2, 3)), RGB(1, 2, 3), BS_SOLID, 0},
        {"colour object and hatch 6", _BRUSH(ColorObject(1, 2, 3), 6), RGB(1, 2, 3), BS_HATCHED, HS_DIAGCROSS},
        {"code alone", _BRUSH(41), RGB(0, 0, 160), BS_SOLID, 0},
        {"code with a hatch", _BRUSH(45, Value(), Value(), 3), RGB(128, 0, 0), BS_HATCHED, HS_FDIAGONAL},
        {"red, green, blue", _BRUSH(10, 20, 30), RGB(10, 20, 30), BS_SOLID, 0},
        {"red, green, blue and hatch 1", _BRUSH(10, 20, 30, 1), RGB(10, 20, 30), BS_HATCHED, HS_HORIZONTAL},
        {"a hatch out of range", _BRUSH(10, 20, 30, 9), RGB(10, 20, 30), BS_SOLID, 0},
    };
    for (const auto& c : cases) {
        const LOGBRUSH look = Look(c.brush);
        EXPECT_EQ(look.lbColor, c.color) << c.form;
        EXPECT_EQ(look.lbStyle, c.style) << c.form;
        // The hatch field is compared only for hatched brushes.
        if (c.style == BS_HATCHED) {
            EXPECT_EQ(look.lbHatch, c.hatch) << c.form;
        }
    }
}

// GetObjectType returns 0 once the handle is deleted, so the second check shows the brush freed
// its handle when it left scope.
TEST(NamedBrush, FreesItsHandle) {
    HBRUSH handle = nullptr;
    {
        const _BRUSH brush(ColorObject(1, 2, 3), 2);
        handle = brush.HANDLE();
        ASSERT_NE(::GetObjectType(handle), 0u);
    }
    EXPECT_EQ(::GetObjectType(handle), 0u);
}

}  // namespace
}  // namespace brinsolate
