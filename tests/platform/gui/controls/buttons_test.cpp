// Push buttons, check boxes, radio buttons and their groups: clicks reach
// the owner's hooks, states read back as values, pictures and tips show.
#include <gtest/gtest.h>

#include "controls_dialog.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/icon.h"

namespace brinsolate::test {
namespace {

using Hooks = std::vector<std::string>;

// Sends BM_CLICK synchronously, so the owner's hooks have run by the time it returns.
void Click(const CONTROL& control) { ::SendMessageA(control.HANDLE(), BM_CLICK, 0, 0); }

TEST(PushButton, ClickReachesTheOwnersHookAndTheMethodOfItsName) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    Click(*dialog.save);
    // The owner's generic BUTTONCLICK hook, with the control id, comes first, then the method
    // named after the button.
    EXPECT_EQ(dialog.hooks, (Hooks{"BUTTONCLICK 101", "BUTTONSAVE"}));
}

TEST(PushButton, PictureReplacesTheCaptionUntilItIsTakenAway) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    HWND button = dialog.save->HANDLE();
    auto glyph = std::make_shared<BITMAP>("BMPOK", LR_LOADMAP3DCOLORS);
    ASSERT_NE(glyph->HANDLE(), nullptr);
    // A bitmap sets BS_BITMAP and hands the button the bitmap's handle.
    dialog.save->IMAGE(glyph);
    EXPECT_TRUE(::GetWindowLongPtrA(button, GWL_STYLE) & BS_BITMAP);
    EXPECT_EQ(::SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(glyph->HANDLE()));

    auto icon = std::make_shared<ICON>("ICON_MONEY", DIMENSION{16, 16});
    // Replacing it with an icon leaves only BS_ICON of the two picture bits.
    dialog.save->IMAGE(icon);
    EXPECT_EQ(::GetWindowLongPtrA(button, GWL_STYLE) & (BS_BITMAP | BS_ICON), BS_ICON);
    // A use count of 1 means only the test's own pointer remains.
    EXPECT_EQ(glyph.use_count(), 1) << "the button let go of the picture it no longer shows";

    // A bitmap that fails to load has no handle, so the button falls back to its caption with both
    // picture bits cleared.
    dialog.save->IMAGE(std::make_shared<BITMAP>("NOSUCHBITMAP"));
    EXPECT_EQ(::GetWindowLongPtrA(button, GWL_STYLE) & (BS_BITMAP | BS_ICON), 0)
        << "a missing picture shows the caption";
    dialog.save->IMAGE(icon);
    // Clearing with nullptr also clears both bits, IMAGE reads back null, and the caption is still
    // the one from before any picture.
    dialog.save->IMAGE(nullptr);
    EXPECT_EQ(::GetWindowLongPtrA(button, GWL_STYLE) & (BS_BITMAP | BS_ICON), 0);
    EXPECT_EQ(dialog.save->IMAGE(), nullptr);
    EXPECT_EQ(dialog.save->CAPTION(), "&Save");
}

TEST(PushButton, ToolTipTextCanBeSetAndRemoved) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // There is no tip at first; setting, replacing and setting empty text each read back exactly
    // as set.
    EXPECT_EQ(dialog.save->TOOLTIPTEXT(), "");
    dialog.save->TOOLTIPTEXT("Save the member");
    EXPECT_EQ(dialog.save->TOOLTIPTEXT(), "Save the member");
    dialog.save->TOOLTIPTEXT("Save");
    EXPECT_EQ(dialog.save->TOOLTIPTEXT(), "Save");
    dialog.save->TOOLTIPTEXT("");
    EXPECT_EQ(dialog.save->TOOLTIPTEXT(), "");
}

class FocusButton : public PUSHBUTTON {
public:
    using PUSHBUTTON::PUSHBUTTON;
    // Records true when the button gains the focus and false when it loses it.
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override { changes.push_back(e.GOTFOCUS()); }
    std::vector<bool> changes;
};

TEST(PushButton, FocusChangesReachTheButton) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // Made in code with id 900 and owned by the dialog, which is shown so that SETFOCUS can work.
    auto* button = dialog.OwnControl(std::make_unique<FocusButton>(&dialog, 900, POINT{5, 5}, DIMENSION{60, 20}, "Go"));
    dialog.SHOW();
    button->SETFOCUS();
    dialog.save->SETFOCUS();
    // Moving the focus onto the button and then away gives one gain followed by one loss.
    EXPECT_EQ(button->changes, (std::vector<bool>{true, false}));
}

TEST(CheckBox, StateReadsAsValueAndText) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    CHECKBOX& box = *dialog.active;
    // A fresh box is unchecked, and its VALUE is false.
    EXPECT_EQ(box.VALUE(), Value(false));
    Click(box);
    EXPECT_TRUE(box.CHECKED());
    // The checked state reads as the text ".T.".
    EXPECT_EQ(box.TEXTVALUE(), ".T.");
    EXPECT_EQ(dialog.hooks, (Hooks{"BUTTONCLICK 102"}));

    EXPECT_EQ(box.Access("VALUE"_sym), Value(true)) << "the value by name, as the forms read it";
    box.VALUE(Value(false));
    EXPECT_FALSE(box.CHECKED());
    // Only the exact text ".T." checks the box.
    box.TEXTVALUE(".T.");
    EXPECT_EQ(box.VALUE(), Value(true));
    box.TEXTVALUE("yes");  // anything but ".T." is unchecked
    EXPECT_FALSE(box.CHECKED());
}

TEST(CheckBox, ReadOnlyBoxTakesTheFocusButKeepsItsState) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.SHOW();
    CHECKBOX& box = *dialog.active;
    box.READONLY(true);
    // READONLY is also readable by name through Access.
    EXPECT_EQ(box.Access("READONLY"_sym), Value(true));
    Click(box);
    ::SendMessageA(box.HANDLE(), WM_KEYDOWN, VK_SPACE, 0);
    ::SendMessageA(box.HANDLE(), WM_KEYUP, VK_SPACE, 0);
    EXPECT_FALSE(box.CHECKED());
    // A read-only box fires no BUTTONCLICK hook.
    EXPECT_TRUE(dialog.hooks.empty());
    EXPECT_EQ(::GetFocus(), box.HANDLE());

    box.READONLY(false);
    Click(box);
    EXPECT_TRUE(box.CHECKED());
}

TEST(RadioButtonGroup, ValueIsTheValueOfThePressedButton) {
    CONTROLSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    RADIOBUTTONGROUP& group = *dialog.payment;
    // The group's value is the value mapped to whichever button is pressed.
    EXPECT_TRUE(group.VALUE().IsNil()) << "no button pressed yet";

    Click(*dialog.card);
    EXPECT_EQ(group.VALUE(), Value("CARD"));
    EXPECT_TRUE(dialog.card->PRESSED());
    Click(*dialog.cash);
    EXPECT_EQ(group.VALUE(), Value("CASH"));
    EXPECT_FALSE(dialog.card->PRESSED()) << "the buttons of one group exclude each other";

    // Setting the group's value presses the matching button and releases the others.
    group.VALUE(Value("CARD"));
    EXPECT_TRUE(dialog.card->PRESSED());
    EXPECT_FALSE(dialog.cash->PRESSED());

    EXPECT_EQ(dialog.RADIOGROUPS(), std::vector<CONTROL*>{&group}) << "the dialog lists its radio groups";

    group.VALUE(Value("CHEQUE"));
    EXPECT_FALSE(dialog.card->PRESSED());
    EXPECT_TRUE(group.VALUE().IsNil()) << "a value no button stands for leaves none pressed";
}

}  // namespace
}  // namespace brinsolate::test
