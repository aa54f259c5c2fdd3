// The hover and clickable texts and the clickable picture under the real
// pointer: colours while the mouse is over them, clicks reaching their
// window like a push button's, the hyperlink's shell open, the picture
// moving while pressed.
#include <gtest/gtest.h>

#include "edits/fixed_texts/clickable_bitmap.h"
#include "edits/fixed_texts/clickable_text.h"
#include "edits/fixed_texts/hyperlink_text.h"
#include "graphics/colors/named_brush.h"
#include "platform/gui/brush.h"
#include "platform/gui/pen.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/gui/testing/shown_pixels.h"
#include "texts_dialog.h"

namespace brinsolate::test {

using testing::ShownPixels;

namespace {

using testing::ClickWindow;
using testing::MovePointerTo;
using testing::PumpFor;
using testing::PumpUntil;

// The background and whether the letters show in `text` colour.
struct Look {
    // The colour most pixels show, taken as the background.
    COLORREF background;
    // The colour asked for if any pixel shows it, or CLR_INVALID if none does.
    COLORREF text;
    bool operator==(const Look&) const = default;
};

// Only asks whether some pixel has the letters' colour, so a failed comparison prints CLR_INVALID
// where the letters were missing.
Look LookOf(const CONTROL& control, COLORREF text) {
    const ShownPixels shown(control.HANDLE());
    return {shown.Most(), shown.Has(text) ? text : CLR_INVALID};
}

std::ostream& operator<<(std::ostream& out, const Look& look) {
    // std::hex stays set on the stream after this returns. A COLORREF prints as its blue, green
    // and red bytes.
    return out << std::hex << "{background " << look.background << ", text " << look.text << "}";
}

// Moves the pointer onto `window` and lets the hover tracking hear of it.
void PointAt(HWND window) {
    MovePointerTo(window);
    // Gives the message loop time to deliver the move before the next snapshot.
    PumpFor(100);
}

// The text's letters are COLOR(5) in every case. With no normal background, the text shows the
// button-face colour. A selected background alone recolours only the background.
TEST(HoverText, TakesItsSelectedColoursUnderThePointer) {
    const COLORREF blue = COLOR(5).Value(), red = COLOR(4).Value(), green = COLOR(2).Value(), yellow = COLOR(6).Value(),
                   face = ::GetSysColor(COLOR_BTNFACE);
    const struct {
        const char* name;
        bool selectedText, selectedBackground, normalBackground;
        Look over, left;
    } cases[] = {
        {"both selected colours", true, true, true, {yellow, red}, {green, blue}},
        {"no selected colours", false, false, true, {green, blue}, {green, blue}},
        {"only the selected text colour", true, false, true, {green, red}, {green, blue}},
        {"a selected background without a normal one", false, true, false, {yellow, blue}, {face, blue}},
    };
    for (const auto& c : cases) {
        TEXTSDIALOG dialog;
        ASSERT_TRUE(dialog.Open());
        auto* text = dialog.Make<FIXEDTEXTSPECIAL>(900, POINT{10, 30}, DIMENSION{100, 24}, "WWWW", WS_VISIBLE);
        text->TEXTCOLOR(COLOR(5));
        if (c.normalBackground) text->BACKGROUND(std::make_shared<BRUSH>(COLOR(2)));
        if (c.selectedText) text->SELTEXTCOLOR(COLOR(4));
        if (c.selectedBackground) text->SELBACKGROUND(6);
        EXPECT_EQ(LookOf(*text, blue), (c.left)) << c.name << ", before";
        PointAt(text->HANDLE());
        EXPECT_EQ(LookOf(*text, c.over.text), c.over) << c.name << ", over it";
        // Pointing at the edit makes the text lose the pointer.
        PointAt(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
        EXPECT_EQ(LookOf(*text, blue), c.left) << c.name << ", left";
    }
}

// The background assigned last, while the mouse was away, is the one restored on leaving, not the
// one set through BACKGROUNDEX.
TEST(HoverText, LeavingRestoresTheNormalColoursAssignedMeanwhile) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTSPECIAL>(900, POINT{10, 30}, DIMENSION{100, 24}, "WWWW", WS_VISIBLE);
    text->SELBACKGROUND(std::make_shared<BRUSH>(COLOR(6)));
    BACKGROUNDEX(*text, Value(2));
    ASSERT_TRUE(text->STDBACKGROUND());
    text->BACKGROUND(std::make_shared<BRUSH>(COLOR(3)));  // while the mouse is away
    PointAt(text->HANDLE());
    PointAt(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    EXPECT_EQ(ShownPixels(text->HANDLE()).Most(), COLOR(3).Value());
}

// A release over the text logs BUTTONSCLICK with its name and then calls the method of that name.
// For an unknown name it calls SYMMETHOD, and with an empty SYMMETHOD only BUTTONSCLICK is logged.
TEST(ClickableText, AReleaseOverItCallsTheWindowLikeAPushButton) {
    const struct {
        const char* name;
        const char* symMethod;
        Log calls;
    } cases[] = {
        {"BUTTONABOUT", "FALLBACK", {"BUTTONSCLICK BUTTONABOUT", "BUTTONABOUT"}},
        {"UNKNOWN", "FALLBACK", {"BUTTONSCLICK UNKNOWN", "FALLBACK"}},
        {"UNKNOWN", "", {"BUTTONSCLICK UNKNOWN"}},
    };
    for (const auto& c : cases) {
        TEXTSDIALOG dialog;
        ASSERT_TRUE(dialog.Open());
        auto* text = dialog.Make<FIXEDTEXTPB>(900, POINT{10, 30}, DIMENSION{100, 24}, "About", WS_VISIBLE);
        text->HyperLabel(HYPERLABEL(Symbol(c.name), "About"));
        text->SYMMETHOD = Symbol(c.symMethod);
        ClickWindow(text->HANDLE());
        PumpUntil([&] { return dialog.log.size() >= c.calls.size(); }, 1000);
        // The extra pumping lets any unexpected further calls reach the log before it is compared.
        PumpFor(50);
        EXPECT_EQ(dialog.log, c.calls) << c.name << " / " << c.symMethod;
        EXPECT_EQ(::GetFocus(), text->HANDLE()) << "the press takes the focus";
    }
}

// Colours given at creation count as the normal ones, so leaving brings back the look from before
// the hover.
TEST(ClickableText, KeepsItsColoursFromCreationAsTheNormalOnes) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTPB>(900, POINT{10, 30}, DIMENSION{100, 24}, "WWWW", WS_VISIBLE);
    text->SELTEXTCOLOR(COLOR(4));
    text->SELBACKGROUND(6);
    const COLORREF before = ShownPixels(text->HANDLE()).Most();
    PointAt(text->HANDLE());
    EXPECT_EQ(ShownPixels(text->HANDLE()).Most(), COLOR(6).Value());
    PointAt(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    EXPECT_EQ(ShownPixels(text->HANDLE()).Most(), before);
}

TEST(ClickableText, AltWithAKeyGoesToTheWindowsShortcutHook) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTPB>(900, POINT{10, 30}, DIMENSION{100, 24}, "About", WS_VISIBLE);
    text->SETFOCUS();
    testing::SendKey(VK_MENU, false);
    testing::PressKey('K');
    testing::SendKey(VK_MENU, true);
    // Both the Alt press and the K press are expected to reach FIXEDTSHORTCUT.
    EXPECT_TRUE(PumpUntil([&] { return dialog.log.size() == 2; }, 1000));
    EXPECT_EQ(dialog.log, (Log{"FIXEDTSHORTCUT " + std::to_string(VK_MENU), "FIXEDTSHORTCUT " + std::to_string('K')}))
        << "Alt going down is a system key too";
}

// With an empty LINK the caption is opened. Each pass makes its own RecordingServices, so
// shellOpens.front() is that pass's request.
TEST(HyperlinkText, AClickOpensItsLinkOrElseItsCaptionWithTheShell) {
    for (const std::string link : {"", "mailto:support@example.com"}) {
        RecordingServices seam;
        TEXTSDIALOG dialog;
        ASSERT_TRUE(dialog.Open());
        auto* text = dialog.Make<FIXEDTEXTHYPERLINK>(900, POINT{10, 30}, DIMENSION{160, 24}, "http://www.example.com",
                                                     WS_VISIBLE);
        EXPECT_EQ(text->TEXTCOLOR(), COLOR(5)) << "blue";
        EXPECT_EQ(text->STDTEXTCOLOR(), COLOR(5)) << "and back to blue after the mouse";
        text->LINK = link;
        ClickWindow(text->HANDLE());
        ASSERT_TRUE(PumpUntil([&] { return !seam.shellOpens.empty(); }, 1000)) << link;
        const ShellOpenRequest& open = seam.shellOpens.front();
        EXPECT_EQ(open.file, link.empty() ? "http://www.example.com" : link);
        EXPECT_EQ(open.verb, "Open");
        EXPECT_EQ(open.owner, reinterpret_cast<uintptr_t>(dialog.HANDLE()));
        EXPECT_EQ(open.showCommand, SW_SHOWNORMAL);
        EXPECT_TRUE(open.parameters.empty() && open.folder.empty());
    }
}

RECT PlaceOf(const CONTROL& control) { return RectOnCanvas(control.HANDLE()); }

// DIMENSION{} lets the picture keep its own 24-pixel size. While pressed it sits one pixel right
// and down. A release over it logs like a clickable text, and a release after the pointer has left
// clicks nothing.
TEST(ClickableBitmap, MovesOnePixelRightAndDownWhilePressed) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* picture =
        dialog.Make<FIXEDBITMAPPB>(900, POINT{20, 40}, DIMENSION{}, testing::MakePicture(24, 24, RGB(0, 0, 255)));
    picture->SHOW();
    picture->HyperLabel(HYPERLABEL("BUTTONABOUT"_sym));
    const RECT rest = PlaceOf(*picture);
    EXPECT_EQ(rest.right - rest.left, 24) << "the picture's own size";
    EXPECT_EQ(picture->ORIGIN(), (POINT{20, 40}));

    MovePointerTo(picture->HANDLE());
    testing::LeftButton(true);
    PumpFor(100);
    const RECT pressed = PlaceOf(*picture);
    EXPECT_EQ(pressed.left, rest.left + 1);
    EXPECT_EQ(pressed.top, rest.top + 1);
    testing::LeftButton(false);
    EXPECT_TRUE(PumpUntil([&] { return dialog.log.size() == 2; }, 1000));
    EXPECT_EQ(dialog.log, (Log{"BUTTONSCLICK BUTTONABOUT", "BUTTONABOUT"}));
    EXPECT_EQ(PlaceOf(*picture).left, rest.left) << "released: back at rest";

    testing::LeftButton(true);
    PumpFor(100);
    PointAt(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    testing::LeftButton(false);
    PumpFor(50);
    EXPECT_EQ(PlaceOf(*picture).top, rest.top) << "the mouse left it: back at rest";
    EXPECT_EQ(dialog.log.size(), 2u) << "a release elsewhere clicks nothing";

    picture->ORIGIN(POINT{50, 40});
    MovePointerTo(picture->HANDLE());
    testing::LeftButton(true);
    PumpFor(100);
    // From 50,40 the expected ORIGIN is 51,39: x grows by one as on the canvas, while y falls by
    // one.
    EXPECT_EQ(picture->ORIGIN(), (POINT{51, 39})) << "pressed from its new place";
    // Releases the button so later input starts from a clean state.
    testing::LeftButton(false);
    PumpFor(50);
}

// BORDER draws on the dialog around the picture, with the light pen on the left and top and the
// dark pen on the right and bottom. Each edge is sampled at its middle.
TEST(ClickableBitmap, DrawsAFrameAroundItselfOnItsWindow) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* picture = dialog.Make<FIXEDBITMAPPB>(ID_PICTURE, testing::MakePicture(20, 20, RGB(0, 0, 255)));
    const PEN light(COLOR(7)), dark(COLOR(0));
    ::UpdateWindow(dialog.HANDLE());  // the picture has painted itself
    picture->BORDER(light, dark);
    const RECT place = PlaceOf(*picture);
    const ShownPixels shown(dialog.HANDLE());
    const int middleY = (place.top + place.bottom) / 2, middleX = (place.left + place.right) / 2;
    EXPECT_EQ(shown.At(place.left - 1, middleY), COLOR(7).Value()) << "left edge";
    EXPECT_EQ(shown.At(middleX, place.top + 1), COLOR(7).Value()) << "top edge";
    EXPECT_EQ(shown.At(place.right + 1, middleY), COLOR(0).Value()) << "right edge";
    EXPECT_EQ(shown.At(middleX, place.bottom + 1), COLOR(0).Value()) << "bottom edge";
}

}  // namespace
}  // namespace brinsolate::test
