// The framework check box in the real dialog base: the owner hears of every
// state set, read-only boxes only take the focus, and the remembered default
// goes through the registry, the real key and the real context menu.
#include <gtest/gtest.h>

#include <functional>

#include "choice_test_windows.h"
#include "core/private_messages.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/menu.h"
#include "core/registry/registry_functions.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/runtime/field_spec.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

// One state set reaches the owner as three entries in this order: the private check-changed
// message, which DISPATCH logs as 0x9065, then the check box event and the radio button event, all
// for ID_CHECK (101).
const Log kNotified{"0x9065 101", "EVENT_CHECKBOX 101", "EVENT_RADIOBUTTON 101"};

// Adds a test application key, so the registry default lands there, and a recording seam, whose
// messageBoxes keep the boxes the control would have shown.
class CheckBoxInDialog : public ShownChoicesWindow {
protected:
    // Indeterminate is a state only boxes with three states show.
    void ThreeStates() const {
        // Replaces only the button-type bits with BS_AUTO3STATE and keeps every other style bit.
        // Without this, BST_INDETERMINATE would not be a state the box shows.
        const LONG_PTR style = ::GetWindowLongPtrA(window.check->HANDLE(), GWL_STYLE);
        ::SetWindowLongPtrA(window.check->HANDLE(), GWL_STYLE, (style & ~LONG_PTR(BS_TYPEMASK)) | BS_AUTO3STATE);
    }
    // Reads the state from the control itself with BM_GETCHECK rather than from the framework's
    // value.
    LRESULT State() const { return ::SendMessageA(window.check->HANDLE(), BM_GETCHECK, 0, 0); }

    TestApplicationKey key;
    RecordingServices seam;
};

// A text sets the state of a check box and of a radio button alike: read by
// the field spec when the control has one, else only ".T." is on.
TEST_F(ShownChoicesWindow, TextValueReadsThroughTheFieldSpecAndMarksAChange) {
    struct Case {
        bool withSpec;
        const char* text;
        bool on;
    };
    // Without a spec only the exact text ".T." is on, so "T" reads off. With the logical spec, "Y"
    // and "yes" read on, while ".F." and "x" read off.
    const Case cases[] = {{false, ".T.", true}, {false, "T", false},  {true, "Y", true},
                          {true, "yes", true},  {true, ".F.", false}, {true, "x", false}};
    for (BUTTON* button : {static_cast<BUTTON*>(window.check), static_cast<BUTTON*>(window.radios[1])}) {
        for (const auto& c : cases) {
            button->FIELDSPEC(c.withSpec ? std::make_shared<FIELDSPEC>("PAID"_sym, "L", 1) : nullptr);
            // Starts from the opposite value, so each TEXTVALUE really changes the state and must
            // set MODIFIED.
            button->VALUE(Value(!c.on));
            button->MODIFIED(false);
            button->TEXTVALUE(c.text);
            EXPECT_EQ(button->VALUE(), Value(c.on)) << button->ClassName() << " " << c.text;
            EXPECT_TRUE(button->MODIFIED()) << c.text;
            button->MODIFIED(false);
            button->TEXTVALUE(c.text);  // no change: no mark
            EXPECT_FALSE(button->MODIFIED()) << c.text;
        }
    }
}

TEST_F(CheckBoxInDialog, EveryStateSetIsPostedAndTellsWhetherItChanged) {
    struct Step {
        WPARAM state;
        bool changed;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"first unchecked after creation", {{BST_UNCHECKED, false}}},
        {"same state twice", {{BST_CHECKED, true}, {BST_CHECKED, false}}},
        {"indeterminate after checked", {{BST_CHECKED, true}, {BST_INDETERMINATE, true}, {BST_UNCHECKED, true}}},
    };
    ThreeStates();
    for (const auto& c : cases) {
        ::SendMessageA(window.check->HANDLE(), BM_SETCHECK, BST_UNCHECKED, 0);
        Settle();
        for (const Step& step : c.steps) {
            window.log.clear();
            ::SendMessageA(window.check->HANDLE(), BM_SETCHECK, step.state, 0);
            EXPECT_TRUE(window.log.empty()) << c.name << ": posted, so the owner hears of it later";
            Settle();
            EXPECT_EQ(window.log, kNotified) << c.name;
            // VALCHANGED compares with the state before. In the first case, unchecked follows the
            // unchecked reset, so it is false. The second set of checked in "same state twice" is
            // false too, yet it is still posted.
            EXPECT_EQ(window.check->VALCHANGED, step.changed) << c.name << " state " << step.state;
            EXPECT_EQ(State(), LRESULT(step.state)) << c.name;
        }
    }
}

TEST_F(CheckBoxInDialog, SetIndeterminateTakesTheSharedStateOrShowsTheMix) {
    ThreeStates();
    // Both captions are set; the indeterminate case expects the unchecked caption "No".
    window.check->CAPTIONCHECKED("Yes");
    window.check->CAPTIONUNCHECKED("No");
    const struct {
        Array values;
        LRESULT state;
        const char* caption;
        size_t posts;
    } cases[] = {
        {{Value(true), Value(true), Value(true)}, BST_CHECKED, "Yes", 1},
        {{Value(true), Value(false)}, BST_INDETERMINATE, "No", 1},
        {{Value(false)}, BST_UNCHECKED, "No", 1},
        {{}, BST_UNCHECKED, "No", 0},  // nothing to go by: nothing changes
    };
    for (const auto& c : cases) {
        window.log.clear();
        window.check->SETINDETERMINATE(c.values);
        Settle();
        EXPECT_EQ(State(), c.state) << c.values.Size() << " values";
        EXPECT_EQ(window.check->CAPTION(), c.caption);
        // Each set that takes effect posts one round of the three notifications. The empty array
        // changes nothing and posts none.
        EXPECT_EQ(window.log.size(), c.posts * kNotified.size());
        EXPECT_FALSE(c.state == BST_INDETERMINATE && window.check->CHECKED()) << "indeterminate reads unchecked";
    }
}

// With only the checked caption set, neither state replaces the hyperlabel caption "Member".
TEST_F(CheckBoxInDialog, OneStateCaptionAloneNeverChangesTheCaption) {
    window.check->CAPTIONCHECKED("Yes");
    window.check->VALUE(Value(true));
    window.check->VALUE(Value(false));
    EXPECT_EQ(window.check->CAPTION(), "Member");
}

TEST_F(CheckBoxInDialog, AClickAndSpaceSetTheStateAndPost) {
    // A real click, then a real space key, each toggle the box: unchecked to checked, then back to
    // unchecked. Each toggle posts the same three notifications as a set state does.
    testing::ClickWindow(window.check->HANDLE());
    Settle();
    EXPECT_EQ(State(), BST_CHECKED);
    EXPECT_EQ(window.log, kNotified);
    window.log.clear();
    testing::PressKey(VK_SPACE);
    Settle();
    EXPECT_EQ(State(), BST_UNCHECKED);
    EXPECT_EQ(window.log, kNotified);
}

TEST_F(CheckBoxInDialog, ReadOnlyTakesTheFocusButNoClickKeyOrDefault) {
    window.check->READONLY(true);
    ::SetFocus(window.HANDLE());
    testing::ClickWindow(window.check->HANDLE());
    Settle();
    EXPECT_EQ(::GetFocus(), window.check->HANDLE());
    testing::PressKey(VK_SPACE);
    testing::PressKey(VK_F8, true, true);
    Settle();
    EXPECT_EQ(State(), BST_UNCHECKED);
    EXPECT_TRUE(window.log.empty());
    EXPECT_TRUE(seam.messageBoxes.empty()) << "Ctrl+Shift+F8 is swallowed too";
    // Read-only takes the box out of the tab order, although a click still gives it the focus.
    EXPECT_FALSE(window.check->HASSTYLE(WS_TABSTOP)) << "out of the tab order";
    window.check->READONLY(false);
    EXPECT_TRUE(window.check->HASSTYLE(WS_TABSTOP)) << "the tab stop it had comes back";
}

TEST_F(CheckBoxInDialog, ReadOnlyKeepsAMissingTabStopMissingUnlessAskedFor) {
    window.check->SETSTYLE(WS_TABSTOP, false);
    window.check->READONLY(true);
    // Clearing read-only does not add a tab stop the box never had. Only READONLYTABSTOP(false)
    // makes one appear.
    window.check->READONLY(false);
    EXPECT_FALSE(window.check->HASSTYLE(WS_TABSTOP));
    window.check->READONLYTABSTOP(false);
    EXPECT_TRUE(window.check->HASSTYLE(WS_TABSTOP));
}

// A disabled box with a disabled image shows that image's shape in grey
// beside the box, as the disabled bitmap buttons do; the plain disabled
// drawing of a colour picture is a grey block.
TEST_F(CheckBoxInDialog, ADisabledImageShowsItsShapeInGrey) {
    _CHECKBOX& box = *window.check;
    const auto disabledImage = std::make_shared<BMPSAVEDISABLE>();
    box.IMAGE(std::make_shared<BMPSAVE>());
    box.IMAGEDISABLE(disabledImage);
    box.DISABLE();
    const DIMENSION image = disabledImage->SIZE(), control = box.SIZE();
    // top centres the image in the control's height. It is negative when the image is taller than
    // the control, so the loop clamps it to 0 and to the shown height.
    const int left = 18, top = (control.HEIGHT - image.HEIGHT) / 2;  // past the 13-pixel box and its gap
    const testing::ShownPixels shown(box.HANDLE());
    int grey = 0, face = 0;
    for (int y = std::max(top, 0); y < std::min(top + image.HEIGHT, shown.Height()); ++y)
        for (int x = left; x < left + image.WIDTH; ++x) {
            grey += shown.At(x, y) == ::GetSysColor(COLOR_3DSHADOW);
            face += shown.At(x, y) == ::GetSysColor(COLOR_3DFACE);
        }
    const int area = image.WIDTH * image.HEIGHT;
    // With a 16 by 16 image, the area is 256. The box then needs more than 25 pixels in shadow
    // grey and more than 64 in face colour.
    EXPECT_GT(grey, area / 10) << "the shape in grey";
    EXPECT_GT(face, area / 4) << "the face around it";
}

TEST_F(CheckBoxInDialog, GetValueIsFalseWhileHiddenOrDisabled) {
    window.check->VALUE(Value(true));
    window.check->DISABLE();
    // A disabled box reads false through GETVALUE(). With false passed, it reads the stored true
    // despite the disabling, but once the box is hidden it reads false even so.
    EXPECT_FALSE(window.check->GETVALUE());
    EXPECT_TRUE(window.check->GETVALUE(false));
    window.check->HIDE();
    EXPECT_FALSE(window.check->GETVALUE(false));
}

// The remembered default, end to end.
class RememberedCheckBox : public CheckBoxInDialog {
protected:
    // Window class name, a backslash, then the box's hyperlabel name.
    std::string Key() const { return "CHOICESWINDOW\\ODCMEMBER"; }
    bool NewWindowStartsChecked() {
        // A fresh window applies any stored default while its box is named in Create, so its state
        // shows what a new form starts with.
        CHOICESWINDOW other;
        EXPECT_TRUE(other.Create());
        return other.check->CHECKED();
    }
    // Chooses the item at `position` (1-based) of the box's real context menu.
    void ChooseFromMenu(int position) {
        // Waits for the popup, moves Down `position` times and presses Enter. One Down thus
        // reaches item 1.
        std::vector<testing::ModalScript::Step> steps{[] { return testing::PopupMenuShown(); }};
        for (int i = 0; i < position; ++i) steps.push_back([] { return testing::PressKey(VK_DOWN); });
        steps.push_back([] { return testing::PressKey(VK_RETURN); });
        testing::ModalScript script(steps);
        RECT rect{};
        ::GetWindowRect(window.check->HANDLE(), &rect);
        ::SendMessageA(window.check->HANDLE(), WM_CONTEXTMENU, WPARAM(window.check->HANDLE()),
                       MAKELPARAM(rect.left + 2, rect.top + 2));
        // Finished shows every step ran, so the menu really opened and a choice was made.
        EXPECT_TRUE(script.Finished());
        Settle();
    }
};

TEST_F(RememberedCheckBox, CtrlShiftF8StoresTheStateThatANewWindowStartsWith) {
    // No default is stored yet under the test key, so the form's unchecked state shows.
    EXPECT_FALSE(NewWindowStartsChecked());
    window.check->VALUE(Value(true));
    window.check->SETFOCUS();
    testing::PressKey(VK_F8, true, true);
    Settle();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "CheckBox");
    EXPECT_EQ(seam.messageBoxes[0].text, "CHECKBOX: Member\r\nCurrent Value set as default !");
    // Checked is stored as the integer 1.
    EXPECT_EQ(QZREGGETINT(Key(), "Value"), 1);
    EXPECT_TRUE(NewWindowStartsChecked());
}

TEST_F(RememberedCheckBox, ContextMenuSetsAndResets) {
    const Language english(2);
    CHOICESWINDOW shown;  // made in English, so its menu reads English
    ASSERT_TRUE(shown.Create());
    // The first submenu of the box's context menu, found again as the framework's menu object by
    // its handle.
    MENU* popup = WCGetMenuByHandle_(shown.check->CONTEXTMENU()->GETSUBMENU(0));
    ASSERT_NE(popup, nullptr);
    char text[64] = {};
    ::GetMenuStringA(popup->HANDLE(), msg::kCmdSetDefault, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Set As Default Value  (Ctrl+Shift+F8)");
    ::GetMenuStringA(popup->HANDLE(), msg::kCmdResetDefault, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Reset Default Value");

    window.check->VALUE(Value(true));
    ChooseFromMenu(1);
    EXPECT_EQ(QZREGGETINT(Key(), "Value"), 1);
    EXPECT_TRUE(NewWindowStartsChecked());
    ChooseFromMenu(2);
    // Reset writes -1 rather than removing the value. A new window then keeps the form's own
    // state, unchecked.
    EXPECT_EQ(QZREGGETINT(Key(), "Value"), -1);
    EXPECT_FALSE(NewWindowStartsChecked());
    // One confirmation for each menu choice.
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[1].text, "CHECKBOX: Member\r\nDefault Value was reset !");
}

TEST_F(RememberedCheckBox, StoredValuesOtherThanOneAndMinusOne) {
    const struct {
        const char* name;
        std::function<void()> store;
        bool startsChecked;
    } cases[] = {
        {"1", [&] { QZREGWRITEINT(Key(), "Value", 1); }, true},
        {"0", [&] { QZREGWRITEINT(Key(), "Value", 0); }, false},
        {"7", [&] { QZREGWRITEINT(Key(), "Value", 7); }, false},
        {"-1 leaves the form's state", [&] { QZREGWRITEINT(Key(), "Value", -1); }, true},
        {"a text is no default", [&] { QZREGWRITESTRING(Key(), "Value", "1"); }, true},
    };
    for (const auto& c : cases) {
        c.store();
        CHOICESWINDOW other;
        other.PREINIT();
        ASSERT_TRUE(other.INIT(nullptr, "ChoicesWindow", false));
        auto* box = other.OwnControl(std::make_unique<_CHECKBOX>(&other, ID_CHECK));
        // The value is set before HyperLabel, because naming the box is the step that applies the
        // stored default over it.
        box->VALUE(Value(true));  // as the form set it
        box->HyperLabel(HYPERLABEL("ODCMEMBER"_sym, "Member"));
        EXPECT_EQ(box->CHECKED(), c.startsChecked) << c.name;
    }
}

TEST_F(RememberedCheckBox, AFailedWriteShowsTheErrorAndNoConfirmation) {
    // A name longer than a registry key's name may be.
    auto* box = window.OwnControl(std::make_unique<_CHECKBOX>(&window, ID_CHECK_PLAIN));
    box->HyperLabel(HYPERLABEL(Symbol(std::string(300, 'N')), "Plain"));
    // Both set and reset go through the failing write. Each therefore shows the error text, and
    // neither shows its confirmation.
    box->SETDEFAULTVALUE();
    box->RESETDEFAULTVALUE();
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    for (const auto& box : seam.messageBoxes) {
        EXPECT_NE(box.text.find("could not be stored"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("Current Value set as default"), std::string::npos);
    }
}

TEST_F(RememberedCheckBox, ARefusalTextRefusesSettingButNotResetting) {
    // The refusal text blocks Ctrl+Shift+F8 and is shown as its message, leaving the stored 1
    // alone. The reset still goes through and writes -1.
    window.check->ERRORTEXTSETDEFAULT("Not here");
    QZREGWRITEINT(Key(), "Value", 1);
    window.check->SETFOCUS();
    testing::PressKey(VK_F8, true, true);
    Settle();
    window.check->RESETDEFAULTVALUE();
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Not here");
    EXPECT_EQ(QZREGGETINT(Key(), "Value"), -1);
}

}  // namespace
}  // namespace brinsolate::test
