// The dialog base: construction, modal showing with the owner's buttons,
// results, Esc, first activation, private messages, deferred calls, lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "choices/buttons/framework_push_button.h"
#include "core/objects/object_additions.h"
#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "dialog_test_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/win32/handles.h"
#include "windows/testing/dialog_ending_roads.h"
#include "windows/window_base/unbound_buttons.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;

// Reads a menu item's text by its command id into a 64-byte buffer.
std::string MenuText(HMENU menu, UINT id) {
    char text[64] = {};
    ::GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

TEST(DialogBase, ConstructionPreparesSystemMenuIconAndHooks) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    // FALSE returns the dialog's own system menu, with the items the base added or greyed.
    HMENU systemMenu = ::GetSystemMenu(dialog.HANDLE(), FALSE);
    EXPECT_EQ(MenuText(systemMenu, msg::kCmdResetRegistry), "Reset Registry...");
    EXPECT_TRUE(::GetMenuState(systemMenu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    // A non-zero small icon means the base set one.
    EXPECT_NE(::SendMessageA(dialog.HANDLE(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(dialog.initDbCalls, 1);
    // While unnamed, the dialog takes its class name as its name.
    EXPECT_EQ(dialog.NAMESYM(), "BASEDIALOG"_sym);
    dialog.NAMESYM("KASIR"_sym);
    EXPECT_EQ(NAMESYM(dialog), "KASIR"_sym) << "the dialog's own name, not its class's";
    EXPECT_TRUE(dialog.POSTINITED);
    EXPECT_TRUE(dialog.LCONTINUEPROCESS);
    EXPECT_TRUE(dialog.EDITCHANGEEVENT);
}

TEST(DialogBase, ModalShowSwitchesExactlyTheOwnersPushButtons) {
    BASEDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, "BaseDialog", false));
    owner.SHOW();
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(&owner, "PlainDialog", true));
    bool bothInactive = false;
    // This step runs inside the modal loop while the dialog is up. It reads both owner buttons'
    // look, then ends the dialog so SHOW returns.
    ModalScript script({[&] {
        bothInactive = owner.buttonA->inactiveLook && owner.buttonB->inactiveLook;
        dialog.ENDDIALOG(1);
        return true;
    }});
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(bothInactive) << "every push button of the owner, also the disabled ones";
    // Once SHOW has returned, both buttons have their normal look back.
    EXPECT_FALSE(owner.buttonA->inactiveLook);
    EXPECT_FALSE(owner.buttonB->inactiveLook);
    EXPECT_EQ(owner.log.back(), "CLOSEWINDOW BASEDIALOG") << "the owner hears of the close";
}

// The debug check of POSTINIT: a named push button whose name is no method
// of its dialog is listed; an unnamed one, other controls and a button with
// a method are not.
TEST(DialogBase, ListsTheNamedButtonsThatCallNoMethod) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    ASSERT_TRUE(dialog.buttonA && dialog.buttonB);
    const std::vector<CONTROL*> controls{dialog.editA, dialog.buttonA, dialog.buttonB, dialog.check};
    // At first only buttonA has a name, BUTTONA, and no method of that name exists. buttonB is
    // unnamed, and the edits and check box are not push buttons.
    EXPECT_EQ(UnboundButtonNames(dialog, controls), std::vector<Symbol>{"BUTTONA"_sym});
    // STEPONE is a declared method, so buttonA drops out of the list, while NOSUCHSTEP is not.
    dialog.buttonA->NAMESYM("STEPONE"_sym);
    dialog.buttonB->NAMESYM("NOSUCHSTEP"_sym);
    EXPECT_EQ(UnboundButtonNames(dialog, controls), std::vector<Symbol>{"NOSUCHSTEP"_sym});
}

// Pixels of a system colour inside a button's frame, painted afresh.
int PixelsOf(const CONTROL& button, int systemColor) {
    // Invalidating and then calling UpdateWindow forces a paint before the pixels are read, so the
    // count shows the look at this moment.
    HWND handle = button.HANDLE();
    ::InvalidateRect(handle, nullptr, FALSE);
    ::UpdateWindow(handle);
    // The client rectangle is shrunk by 3 pixels on each side, which leaves the button's frame out
    // of the count.
    RECT inside{};
    ::GetClientRect(handle, &inside);
    ::InflateRect(&inside, -3, -3);
    WindowDc dc(handle);
    int count = 0;
    // Only pixels that match the system colour exactly are counted.
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            count += ::GetPixel(dc.get(), x, y) == ::GetSysColor(systemColor);
    return count;
}

TEST(DialogBase, ModalShowGreysTheFrameworkPushButtonsOfItsOwnerUntilItCloses) {
    BASEDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, "BaseDialog", false));
    auto* button =
        owner.OwnControl(std::make_unique<_PUSHBUTTON>(&owner, 900, POINT{10, 10}, DIMENSION{80, 24}, "&Real"));
    owner.SHOW();
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(&owner, "PlainDialog", true));
    int greyWhileUp = 0, textWhileUp = 0;
    // The step first moves the modal dialog down to y 400, keeping its size and z-order, so it
    // does not lie over the button whose pixels are read.
    ModalScript script({[&] {
        ::SetWindowPos(dialog.HANDLE(), nullptr, 0, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        greyWhileUp = PixelsOf(*button, COLOR_GRAYTEXT);
        textWhileUp = PixelsOf(*button, COLOR_BTNTEXT);
        dialog.ENDDIALOG(1);
        return true;
    }});
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_GT(greyWhileUp, 0) << "the caption etched in grey";
    EXPECT_EQ(textWhileUp, 0);
    EXPECT_EQ(PixelsOf(*button, COLOR_GRAYTEXT), 0) << "its own look back";
    EXPECT_GT(PixelsOf(*button, COLOR_BTNTEXT), 0);
}

TEST(DialogBase, ModelessOrOptedOutDialogLeavesTheOwnersButtonsAlone) {
    BASEDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, "BaseDialog", false));
    BASEDIALOG modeless;
    // A modeless dialog with an owner does not switch the owner's buttons.
    ASSERT_TRUE(modeless.Create(&owner, "PlainDialog", false));
    modeless.SHOW();
    EXPECT_FALSE(owner.buttonA->inactiveLook);

    BASEDIALOG optedOut;
    ASSERT_TRUE(optedOut.Create(&owner, "PlainDialog", true));
    optedOut.OwnerButtonsInactive(false);
    // This starts as true, so the check fails if the step never runs.
    bool inactive = true;
    ModalScript script({[&] {
        inactive = owner.buttonA->inactiveLook;
        optedOut.ENDDIALOG(0);
        return true;
    }});
    optedOut.SHOW();
    EXPECT_FALSE(inactive);
}

TEST(DialogBase, ResultIsKeptAsSixteenBitsSigned) {
    struct Case {
        int given;
        int result;
    };
    // 70000 keeps only its low 16 bits: 70000 − 65536 = 4464. Both −1 and 1 fit and come back
    // unchanged.
    const Case cases[] = {{70000, 4464}, {-1, -1}, {1, 1}};
    for (const auto& c : cases) {
        BASEDIALOG dialog;
        ASSERT_TRUE(dialog.Create(nullptr, "PlainDialog", true));
        ModalScript script({[&] {
            dialog.ENDDIALOG(c.given);
            return true;
        }});
        dialog.SHOW();
        EXPECT_EQ(dialog.RESULT(), c.result) << c.given;
        EXPECT_TRUE(dialog.DIALOGENDED());
    }
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "PlainDialog", false));
    // The result 5 is set and then replaced when ENDDIALOG is called without a result.
    dialog.RESULT(5);
    dialog.ENDDIALOG();
    EXPECT_EQ(dialog.RESULT(), 0) << "no result counts as 0";
    EXPECT_FALSE(dialog.ACTIVE());
}

TEST(DialogBase, EscEndsTheDialogOnlyWhenAllowed) {
    struct Case {
        const char* resource;
        bool allowed;
        bool direct;
        bool ends;
    };
    const Case cases[] = {
        {"BaseDialog", true, false, true},    // system menu
        {"PlainDialog", true, false, false},  // no system menu
        {"PlainDialog", true, true, true},    // no system menu, direct exit
        {"BaseDialog", false, false, false},  // not allowed
        {"PlainDialog", false, true, false},  // not allowed beats direct
    };
    for (const auto& c : cases) {
        BASEDIALOG dialog;
        ASSERT_TRUE(dialog.Create(nullptr, c.resource, false));
        dialog.AllowEscExit(c.allowed);
        dialog.LESCEXITDIRECT(c.direct);
        // Result 3 is set first: a dialog that Esc ends reports 0, and one it leaves open keeps 3.
        dialog.RESULT(3);
        dialog.ESCEXIT();
        EXPECT_EQ(!dialog.ACTIVE(), c.ends) << c.resource << " allowed " << c.allowed << " direct " << c.direct;
        EXPECT_EQ(dialog.RESULT(), c.ends ? 0 : 3);
    }
}

// While its work is under way (a Save that lets the queue run), no road
// ends the dialog; once the work is over, each ends it again.
TEST(DialogBase, NoRoadEndsTheDialogWhileItsWorkIsUnderWay) {
    // Each road gets a fresh dialog, since a road that ends a dialog leaves it closed.
    for (const testing::DialogEndingRoad& road : testing::DialogEndingRoads()) {
        BASEDIALOG dialog;
        ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
        // Renamed BUTTONTUTUP, and the roads are pointed at this button through ID_BUTTON_A.
        dialog.buttonA->NAMESYM("BUTTONTUTUP"_sym);
        dialog.SHOW();
        {
            // The guard marks work as under way for its lifetime, and leaving the block clears the
            // mark.
            const _DIALOGWINDOW::WorkUnderWay work(dialog);
            EXPECT_TRUE(dialog.IsWorkUnderWay());
            road.take(dialog, ID_BUTTON_A);
            EXPECT_TRUE(dialog.ACTIVE()) << road.name;
            EXPECT_FALSE(dialog.DIALOGENDED()) << road.name;
        }
        EXPECT_FALSE(dialog.IsWorkUnderWay());
        road.take(dialog, ID_BUTTON_A);
        EXPECT_FALSE(dialog.ACTIVE()) << road.name << ", the work over";
    }
}

// Work under way inside other work (a step of a Save that guards itself):
// the step ending leaves the Save's guard standing.
TEST(DialogBase, AnInnerWorkEndingLeavesTheDialogRefusingItsClose) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    dialog.buttonA->NAMESYM("BUTTONTUTUP"_sym);
    dialog.SHOW();
    {
        const _DIALOGWINDOW::WorkUnderWay save(dialog);
        { const _DIALOGWINDOW::WorkUnderWay step(dialog); }
        // The inner guard's end does not clear the mark while the outer one stands, so guards nest
        // and do not toggle.
        EXPECT_TRUE(dialog.IsWorkUnderWay());
        // No road ends the dialog while the outer guard stands. The label prefixes each road's
        // name in the returned list.
        EXPECT_EQ(testing::RoadsThatEnded(dialog, ID_BUTTON_A, "the step over"), std::vector<std::string>{});
    }
    // Once the Save is over, the expected list names only the road through a click sent to Close.
    EXPECT_EQ(testing::RoadsThatEnded(dialog, ID_BUTTON_A, "the Save over"),
              std::vector<std::string>{"the Save over: a click sent to Close"});
}

TEST(DialogBase, AfterActiveHookRunsExactlyOnceWhenModalDialogIsActive) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "PlainDialog", true));
    long callsWhileUp = 0;
    ModalScript script({
        [&] { return !dialog.log.empty(); },  // the hook ran
        [&] {
            // Activated again later: no second call.
            ::SendMessageA(dialog.HANDLE(), WM_ACTIVATE, WA_INACTIVE, 0);
            ::SendMessageA(dialog.HANDLE(), WM_ACTIVATE, WA_ACTIVE, 0);
            ::PostMessageA(dialog.HANDLE(), WM_NULL, 0, 0);
            // The posted WM_NULL leaves one more message for the loop to serve before the count,
            // so a second after-active call, if one were posted, would have a chance to run.
            return true;
        },
        [&] {
            callsWhileUp = std::ranges::count(dialog.log, std::string("DOAFTERACTIVE"));
            dialog.ENDDIALOG(1);
            return true;
        },
    });
    dialog.SHOW();
    EXPECT_EQ(callsWhileUp, 1);
}

TEST(DialogBase, AfterActiveHookNeverRunsWhileAnErrorIsReported) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "PlainDialog", false));
    // The error flag is raised before SHOW, so the first activation happens while it is up.
    GLOBALERRORSET(true);
    dialog.SHOW();
    ::SendMessageA(dialog.HANDLE(), WM_NULL, 0, 0);
    // The queue is served here, so any posted hook call would have run before the check.
    ApplicationExec(1);
    GLOBALERRORSET(false);
    EXPECT_TRUE(dialog.log.empty()) << "nothing is posted while the flag is up";
    ::SendMessageA(dialog.HANDLE(), WM_NULL, 0, 0);
    ApplicationExec(1);
    EXPECT_EQ(dialog.log, std::vector<std::string>{"DOAFTERACTIVE"}) << "posted once the flag is down";

    // Posted before the flag went up: dropped on arrival, and never posted again.
    BASEDIALOG late;
    ASSERT_TRUE(late.Create(nullptr, "PlainDialog", false));
    late.SHOW();
    ::SendMessageA(late.HANDLE(), WM_NULL, 0, 0);
    // The flag goes up after the call was posted but before the queue is served.
    GLOBALERRORSET(true);
    ApplicationExec(1);
    GLOBALERRORSET(false);
    ::SendMessageA(late.HANDLE(), WM_NULL, 0, 0);
    ApplicationExec(1);
    EXPECT_TRUE(late.log.empty());
}

TEST(DialogBase, CheckChangeReachesBothEventHooksInOrder) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    ::SendMessageA(dialog.HANDLE(), msg::kCheckChanged, ID_CHECK, 0);
    // The check box hook runs first and the radio button hook second, both with ID_CHECK, 105.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"EVENT_CHECKBOX 105", "EVENT_RADIOBUTTON 105"}));
}

TEST(DialogBase, DeferredCallsRunInOrderAfterTheCurrentMessage) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "PlainDialog", false));
    // Queued by name. STEPONE and STEPTWO are declared methods of the dialog.
    dialog.POSTSENDMETHOD("STEPONE"_sym);
    dialog.POSTSENDMETHOD("STEPTWO"_sym);
    EXPECT_TRUE(dialog.log.empty()) << "nothing runs before the queue is served";
    // Numbers that were never given, and 0, do nothing.
    ::PostMessageA(dialog.HANDLE(), msg::kRunDeferredMethod, 0, 0);
    ::PostMessageA(dialog.HANDLE(), msg::kRunDeferredMethod, 99, 0);
    // Serving the queue runs the two queued calls in the order given, and the posts numbered 0 and
    // 99 run nothing.
    ApplicationExec(1);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"STEPONE", "STEPTWO"}));
    ::SendMessageA(dialog.HANDLE(), msg::kRunDeferredMethod, 1, 0);
    EXPECT_EQ(dialog.log.size(), 2u) << "each call runs once";
}

TEST(DialogBase, SystemMenuExtraCommandsReachTheirHooks) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    // Every command of the extra range is sent, but only CHECKSYSMENUEXTRA3 is a declared method,
    // so just one hook logs.
    for (unsigned command = msg::kCmdSysMenuExtraFirst; command <= msg::kCmdSysMenuExtraLast; ++command)
        ::SendMessageA(dialog.HANDLE(), WM_SYSCOMMAND, command, 0);
    EXPECT_EQ(dialog.log, std::vector<std::string>{"CHECKSYSMENUEXTRA3"});
}

// Puts the mouse pointer on the middle of a window.
void PointAt(HWND window) {
    // Moves the real cursor, since the mouse-move messages below carry no position.
    RECT r{};
    ::GetWindowRect(window, &r);
    ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST(DialogBase, HoverHooksHearThePointerComeAndGoOnce) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    dialog.SHOW();
    // WM_MOUSEMOVE is sent with no position, so the base has to find the control under the pointer
    // from the cursor itself.
    auto moved = [&](HWND to) {
        PointAt(to);
        ::SendMessageA(dialog.HANDLE(), WM_MOUSEMOVE, 0, 0);
    };
    moved(dialog.check->HANDLE());
    moved(dialog.check->HANDLE());  // still over it: no second enter
    EXPECT_EQ(dialog.check->hover, (std::vector<std::string>{"MOUSEENTER"}));
    moved(dialog.editA->HANDLE());  // an edit without hooks
    EXPECT_EQ(dialog.check->hover, (std::vector<std::string>{"MOUSEENTER", "MOUSEEXIT"}));

    // The check box is entered again, so deactivation has a control to leave.
    moved(dialog.check->HANDLE());
    ::SendMessageA(dialog.HANDLE(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(dialog.check->hover, (std::vector<std::string>{"MOUSEENTER", "MOUSEEXIT", "MOUSEENTER", "MOUSEEXIT"}))
        << "deactivating forgets the control under the pointer";
}

TEST(DialogBase, HiddenPushButtonsCommandIsDropped) {
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    // The handle is taken before hiding, and the command names it as the sender.
    const LPARAM button = reinterpret_cast<LPARAM>(dialog.buttonA->HANDLE());
    dialog.buttonA->HIDE();
    // The dialog answers 1 for a click from the hidden button.
    EXPECT_EQ(::SendMessageA(dialog.HANDLE(), WM_COMMAND, MAKEWPARAM(ID_BUTTON_A, BN_CLICKED), button), 1);
}

TEST(DialogBase, GetObjectFindsControlsByName) {
    RecordingServices seam;
    BASEDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "BaseDialog", false));
    // Controls are found by the name set with NAMESYM.
    EXPECT_EQ(dialog.GETOBJECT(Value("BUTTONA"_sym)), dialog.buttonA);
    EXPECT_EQ(dialog.GETOBJECT(Value("EDITA"_sym)), dialog.editA);
    EXPECT_EQ(dialog.GETOBJECT(Value("NOSUCH"_sym)), nullptr);
    EXPECT_TRUE(seam.messageBoxes.empty()) << "an unknown name is no error";

    // A number and an empty symbol each raise one box. Value(7) with a second argument of false
    // returns null without a box, so there are two boxes in all.
    EXPECT_EQ(dialog.GETOBJECT(Value(5)), nullptr);
    EXPECT_EQ(dialog.GETOBJECT(Value(Symbol())), nullptr);
    EXPECT_EQ(dialog.GETOBJECT(Value(7), Value(false)), nullptr);
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    // rfind from position 0 returns 0 only when the text starts with the given words.
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("[_DialogWindow:GetObject] Empty field symVar ! (NOT A SYMBOL - 5)", 0),
              0u);
    EXPECT_EQ(seam.messageBoxes[1].text.rfind("[_DialogWindow:GetObject] Empty field symVar !\r\n", 0), 0u);
}

TEST(DialogBase, CentredDialogSitsInTheMiddleOfItsOwner) {
    BASEDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, "BaseDialog", false));
    ::SetWindowPos(owner.HANDLE(), nullptr, 40, 30, 600, 400, SWP_NOZORDER);
    BASEDIALOG dialog;
    // The owner sits at 40,30 with a size of 600x400 when the centred dialog is shown.
    ASSERT_TRUE(dialog.Create(&owner, "CentredDialog", false));
    dialog.SHOW();
    RECT o{}, d{};
    ::GetWindowRect(owner.HANDLE(), &o);
    ::GetWindowRect(dialog.HANDLE(), &d);
    // For example, a 200-wide dialog sits at 40 + (600 − 200) / 2 = 240, with the division
    // rounding down.
    EXPECT_EQ(d.left, o.left + ((o.right - o.left) - (d.right - d.left)) / 2);
    EXPECT_EQ(d.top, o.top + ((o.bottom - o.top) - (d.bottom - d.top)) / 2);

    // An owner no larger than the dialog: the work area's size from the screen's corner.
    ::SetWindowPos(owner.HANDLE(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOMOVE);
    // The owner is shrunk to 50x50 in place, which is no larger than the dialog.
    BASEDIALOG wide;
    ASSERT_TRUE(wide.Create(&owner, "CentredDialog", false));
    wide.SHOW();
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    ::GetWindowRect(wide.HANDLE(), &d);
    // The work area's size is centred with no work.left or work.top added.
    EXPECT_EQ(d.left, ((work.right - work.left) - (d.right - d.left)) / 2);
    EXPECT_EQ(d.top, ((work.bottom - work.top) - (d.bottom - d.top)) / 2);
}

}  // namespace
}  // namespace brinsolate::test
