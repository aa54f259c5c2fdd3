// The additions every window, dialog and control has: registry keys along
// the owner chain, bilingual captions, style, enabled and focus tests, and
// the dialog's system menu.
#include <gtest/gtest.h>

#include "additions_dialogs.h"
#include "../../core/helpers/language_scope.h"
#include "core/registry/window_registry.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/text_control.h"
#include "platform/gui/window_style.h"
#include "windows/helpers/english_caption.h"

namespace brinsolate::test {
namespace {

// splash is a plain DIALOGWINDOW and not a RegistryKeyChain, so the chain stops at the first
// dialog above it. Each dialog adds its class name to the key, and a control adds its symbol. For
// example, the edit dialog's second field becomes "WINMEMBERS\WINMEMBEREDIT\SLESECOND".
TEST(RegistryKey, ControlsKeepTheirValuesBelowTheChainOfOwnerDialogs) {
    WINSPLASH splash;
    // Opened through INIT on the plain template, so it binds no controls.
    ASSERT_TRUE(splash.INIT(nullptr, "AdditionsPlainDialog", false));
    WINMEMBERS members;
    ASSERT_TRUE(members.Open(&splash));
    WINMEMBEREDIT edit;
    ASSERT_TRUE(edit.Open(&members));
    _DIALOGWINDOW beneathSplash;
    ASSERT_TRUE(beneathSplash.Open(&splash));

    EXPECT_EQ(WindowRegistryKey(members), "WINMEMBERS") << "a platform dialog ends the chain";
    EXPECT_EQ(WindowRegistryKey(edit), "WINMEMBERS\\WINMEMBEREDIT");
    EXPECT_EQ(ControlRegistryKey(*edit.second), "WINMEMBERS\\WINMEMBEREDIT\\SLESECOND");
    EXPECT_EQ(ControlRegistryKey(*members.first), "WINMEMBERS\\SLEFIRST");
    EXPECT_EQ(ControlRegistryKey(*beneathSplash.close), "_DIALOGWINDOW\\BUTTONTUTUP");
}

// Only language 2 replaces the template captions ("Dialog" and "Tutup") with the given text. In
// every language CAPENGLISH returns the text it was given.
TEST(CapEnglish, ShowsTheEnglishCaptionOnlyInTheEnglishSetting) {
    struct Case {
        unsigned short language;
        const char* windowCaption;
        const char* buttonCaption;
    };
    const Case cases[] = {{2, "Members", "Close"}, {1, "Dialog", "Tutup"}, {0, "Dialog", "Tutup"}};
    for (const Case& c : cases) {
        brinsolate::testing::LanguageScope language(c.language);
        WINMEMBERS window;
        ASSERT_TRUE(window.Open(nullptr));
        EXPECT_EQ(CAPENGLISH(window, "Members"), "Members") << "the text is answered in every language";
        EXPECT_EQ(CAPENGLISH(*window.close, "Close"), "Close");
        EXPECT_EQ(window.CAPTION(), c.windowCaption) << "language " << c.language;
        EXPECT_EQ(window.close->CAPTION(), c.buttonCaption) << "language " << c.language;
    }
}

// The plain template lacks WS_SYSMENU. Asking for no bits answers false.
TEST(StyleTests, AnswerForTheBitsAskedAndNeverForTheTopBitAlone) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    _DIALOGWINDOW plain;
    ASSERT_TRUE(plain.Open(nullptr, "AdditionsPlainDialog"));
    EXPECT_TRUE(dialog.HASSTYLE(WS_SYSMENU));
    EXPECT_FALSE(plain.HASSTYLE(WS_SYSMENU));
    EXPECT_FALSE(dialog.HASSTYLE(0));
    EXPECT_TRUE(VOHASSTYLE(dialog.HANDLE(), WS_CAPTION | WS_SYSMENU));
    // WS_POPUP is the top bit, so as int32_t it is negative, and the test expects VOHASSTYLE to
    // answer false for it.
    EXPECT_FALSE(VOHASSTYLE(dialog.HANDLE(), static_cast<int32_t>(WS_POPUP))) << "the popup bit is outside the range";
    EXPECT_FALSE(dialog.first->HASSTYLE(ES_READONLY));
    ::SendMessageA(dialog.first->HANDLE(), EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(ISEDITREADONLY(dialog.first->HANDLE()));
}

TEST(ControlState, EnabledFollowsDisableAndEnable) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    EXPECT_TRUE(dialog.first->ISENABLE());
    dialog.first->DISABLE();
    EXPECT_FALSE(dialog.first->ISENABLE());
    dialog.first->ENABLE();
    EXPECT_TRUE(dialog.first->ISENABLE());
}

// A field whose value is a date, as a date edit's.
class DateField : public CONTROL {
public:
    using CONTROL::CONTROL;
    // A fixed date, so the test knows which value to expect.
    Value VALUE() const override { return Value(Date::FromYMD(2024, 4, 4)); }
};

// Each case pairs a control with its value and the empty value of its type. VALUEONSTATE answers
// empty only when the control is disabled, while VALUEONSTATEEX also answers empty when it is
// hidden.
TEST(ControlState, DisabledAndHiddenFieldsReadAsTheEmptyValueOfTheirType) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    // The dialog is shown so that hiding a control is a real change of visibility.
    dialog.SHOW();
    const auto inCode = [&](auto control) { return dialog.OwnControl(std::move(control)); };
    CONTROL* text = dialog.first;
    text->CAPTION("Budi");
    CONTROL* date =
        inCode(std::make_unique<DateField>(&dialog, 201, POINT{0, 0}, DIMENSION{10, 10}, "STATIC", WS_CHILD));
    auto* check = inCode(std::make_unique<CHECKBOX>(&dialog, 202, POINT{0, 20}, DIMENSION{40, 12}, "x"));
    check->CHECKED(true);
    auto* spinner = inCode(std::make_unique<VERTICALSPINNER>(&dialog, 203, POINT{0, 40}, DIMENSION{12, 20}));
    spinner->POSITION(7);
    // The date field is created without WS_VISIBLE, so it is shown explicitly here.
    date->SHOW();

    const struct {
        CONTROL* control;
        Value value, empty;
    } cases[] = {
        {text, Value("Budi"), Value("")},
        {date, Value(Date::FromYMD(2024, 4, 4)), Value(Date())},
        {check, Value(true), Value(false)},
        {spinner, Value(7), Value(0)},
    };
    for (const auto& c : cases) {
        const std::string name = c.control->ClassName() + " " + c.value.AsString();
        EXPECT_EQ(c.control->VALUEONSTATE(), c.value) << name;
        EXPECT_EQ(c.control->VALUEONSTATEEX(), c.value) << name;
        c.control->DISABLE();
        EXPECT_EQ(c.control->VALUEONSTATE(), c.empty) << name;
        EXPECT_EQ(c.control->VALUEONSTATEEX(), c.empty) << name;
        c.control->ENABLE();
        c.control->HIDE();
        EXPECT_EQ(c.control->VALUEONSTATE(), c.value) << name << ": hidden but enabled";
        EXPECT_EQ(c.control->VALUEONSTATEEX(), c.empty) << name << ": hidden";
    }
}

// STVDISABLE both disables the field and makes it read-only, with text colour 1. STVENABLE undoes
// both and takes the text colour from its argument.
TEST(ControlState, TextControlsSwitchBetweenEditableAndReadOnlyDisabled) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    TEXTCONTROL* text = dialog.second;
    text->STVDISABLE();
    EXPECT_FALSE(text->ISENABLE());
    EXPECT_TRUE(text->HASSTYLE(ES_READONLY));
    EXPECT_EQ(text->TEXTCOLOR(), COLOR(1));
    text->STVENABLE(Value(4));
    EXPECT_TRUE(text->ISENABLE());
    EXPECT_FALSE(text->HASSTYLE(ES_READONLY));
    EXPECT_EQ(text->TEXTCOLOR(), COLOR(4));
}

// Besides swapping the two vertical positions, the call puts the second control directly before
// the first in window order, which is also the tab order.
TEST(ControlState, ChangePositionSwapsPlacesAndTabOrder) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    const POINT first = dialog.first->ORIGIN();
    const POINT second = dialog.second->ORIGIN();
    dialog.first->CHANGEPOSITION(*dialog.second);
    EXPECT_EQ(dialog.first->ORIGIN().Y, second.Y);
    EXPECT_EQ(dialog.second->ORIGIN().Y, first.Y);
    EXPECT_EQ(::GetWindow(dialog.second->HANDLE(), GW_HWNDNEXT), dialog.first->HANDLE());
}

TEST(Focus, GoToNextControlFollowsTheTabOrder) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    // The dialog is shown so that its controls can take the focus.
    dialog.SHOW();
    dialog.first->SETFOCUS();
    ASSERT_TRUE(dialog.first->ISGOTFOCUS());
    dialog.GOTONEXTCONTROL();
    EXPECT_FALSE(dialog.first->ISGOTFOCUS());
    EXPECT_TRUE(dialog.second->ISGOTFOCUS());
    EXPECT_TRUE(dialog.GOTFOCUS());
}

// System menu items are named by symbol.
TEST(SystemMenu, ItemsAreGreyedAndEnabledByName) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    EXPECT_TRUE(dialog.ISSYSMENUENABLE("CLOSE"_sym));
    dialog.DISABLESYSMENU("CLOSE"_sym);
    EXPECT_FALSE(dialog.ISSYSMENUENABLE("CLOSE"_sym));
    dialog.ENABLESYSMENU("CLOSE"_sym);
    EXPECT_TRUE(dialog.ISSYSMENUENABLE("CLOSE"_sym));

    // A name with no menu item changes nothing and is answered as not enabled.
    dialog.DISABLESYSMENU("RESTORE"_sym);  // names no item: nothing changes
    EXPECT_FALSE(dialog.ISSYSMENUENABLE("RESTORE"_sym));
    EXPECT_TRUE(dialog.ISSYSMENUENABLE("CLOSE"_sym));

    ::DeleteMenu(::GetSystemMenu(dialog.HANDLE(), FALSE), SC_CLOSE, MF_BYCOMMAND);
    EXPECT_FALSE(dialog.ISSYSMENUENABLE("CLOSE"_sym)) << "a system menu without the item";
}

TEST(Transparency, SetsAndRemovesTheLayeredStyle) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    // Adds WS_EX_LAYERED with alpha 128, and LWA_ALPHA is the only flag set.
    dialog.TRANSPARENTSET(128);
    EXPECT_TRUE(VOHASSTYLEEX(dialog.HANDLE(), WS_EX_LAYERED));
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(dialog.HANDLE(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(flags, DWORD(LWA_ALPHA));
    dialog.TRANSPARENTRESET();
    EXPECT_FALSE(VOHASSTYLEEX(dialog.HANDLE(), WS_EX_LAYERED));
}

TEST(Placement, CornerMovesKeepTheWindowInsideTheWorkArea) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    RECT area{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT before{};
    ::GetWindowRect(dialog.HANDLE(), &before);
    // Checks after each move that the window kept its size, and returns its rectangle.
    const auto placed = [&] {
        RECT r{};
        ::GetWindowRect(dialog.HANDLE(), &r);
        EXPECT_EQ(r.right - r.left, before.right - before.left);
        EXPECT_EQ(r.bottom - r.top, before.bottom - before.top);
        return r;
    };
    // MOVETOTOP goes to screen point (0,0). The other moves align the window with the work area's
    // edges.
    dialog.MOVETOTOP();
    EXPECT_EQ(placed().left, 0);
    EXPECT_EQ(placed().top, 0);
    dialog.MOVETORIGHTBOTTOM();
    EXPECT_EQ(placed().right, area.right);
    EXPECT_EQ(placed().bottom, area.bottom);
    dialog.MOVETOLEFTBOTTOM();
    EXPECT_EQ(placed().left, area.left);
    EXPECT_EQ(placed().bottom, area.bottom);
    dialog.MOVETORIGHTTOP();
    EXPECT_EQ(placed().right, area.right);
    EXPECT_EQ(placed().top, area.top);
}

}  // namespace
}  // namespace brinsolate::test
