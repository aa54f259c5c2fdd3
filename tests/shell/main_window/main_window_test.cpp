// The main windows on real windows: the buttons the operator's rights
// enable, the idle texts on a customer display on a linked serial port,
// the exit question and the branch check.
#include <gtest/gtest.h>

#include <string>

#include "core/private_messages.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "linked_port.h"
#include "platform/gui/accelerator.h"
#include "platform/gui/app.h"
#include "platform/runtime/testing/recording_services.h"
#include "shell/main_window/balance_main_window.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/server_session.h"
#include "test_app_key.h"

namespace brinsolate {
namespace {

// Pumps the application loop one message at a time for about 50 ms, sleeping 5 ms between rounds,
// so posted messages such as a WM_TIMER get handled. The unsigned tick difference keeps the wait
// right even if the tick counter wraps.
void RunQueued() {
    for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 50;) {
        ApplicationExec(1);
        ::Sleep(5);
    }
}

// The defaults are a level 1 operator with a reader, member PINs, all menu rights and no voucher
// mode. Each case below changes one field from these.
struct Rights {
    int level = 1;
    bool voucher = false;
    bool reader = true;
    bool pins = true;
    bool allMenus = true;
};

// Every call opens a new session, so no right from an earlier case carries over. The five menu
// rights all follow allMenus. Branch code 1 lets the branch check pass.
void LogInWith(const Rights& r) {
    NewSession("WINETEST");
    TheOperator().LIUSERLEVEL = r.level;
    TheBranch().LVOUCHER = r.voucher;
    TheBranch().LUSEACR120 = r.reader;
    TheBranch().LMEMBERPIN = r.pins;
    SessionOperator& who = TheOperator();
    who.LNEWMEMBER = who.LEDITMEMBER = who.LTOPUP = who.LDEDUCT = who.LRESETPIN = r.allMenus;
    TheBranch().IKODECABANG = 1;
}

class MainWindow : public ::testing::Test {
protected:
    void TearDown() override { SYSTEMCLOSEPORTS(); }
    HWND Item(const WINDOW& window, int id) const { return ::GetDlgItem(window.SurfaceHandle(), id); }
    bool Enabled(const WINDOW& window, int id) const { return ::IsWindowEnabled(Item(window, id)); }

    testing::TestAppKey appKey;  // no display configured unless a test saves one
    RecordingServices seam;
};

TEST_F(MainWindow, TheRightsEnableTheOperationButtons) {
    using W = WINSTARTING;
    const int buttons[] = {W::kIdConfiguration, W::kIdTypeOfPayment, W::kIdPrintSetup, W::kIdRegisterCard,
                           W::kIdIssueCard,     W::kIdWriteOffCard,  W::kIdNewMember,  W::kIdEditMember,
                           W::kIdTopUp,         W::kIdDeduct,        W::kIdResetPin};
    // Each enabled string has one digit per entry of buttons, in the same order. For example,
    // level 2 reads "00011111111": Configuration, Type of Payment and Print Setup are off and the
    // rest are on.
    const struct {
        const char* name;
        Rights rights;
        const char* enabled;  // one letter per button above: 1 enabled, 0 disabled
    } cases[] = {
        {"level 1, all rights", {}, "11111111111"},
        {"level 2, all rights", {.level = 2}, "00011111111"},
        {"level 3, all rights", {.level = 3}, "00001011111"},
        {"voucher mode", {.voucher = true}, "11100011000"},
        {"no reader", {.reader = false}, "11100011111"},
        {"no PINs", {.pins = false}, "11111111110"},
        {"no menu rights", {.allMenus = false}, "11111100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogInWith(c.rights);
        WINSTARTING window;
        ASSERT_TRUE(window.INIT(nullptr));
        std::string seen;
        for (int id : buttons) seen += Enabled(window, id) ? '1' : '0';
        EXPECT_EQ(seen, c.enabled);
        // Check Balance and Exit are outside the table because every case expects them enabled.
        EXPECT_TRUE(Enabled(window, W::kIdCheckBalance) && Enabled(window, W::kIdExit));
        // The window is only INIT'ed and never shown, so IsWindowVisible would be false for every
        // child. The WS_VISIBLE style bit is read instead.
        const bool shown = ::GetWindowLongPtrA(Item(window, W::kIdResetPin), GWL_STYLE) & WS_VISIBLE;
        EXPECT_EQ(shown, c.rights.pins) << "Reset Member PIN";
        const std::string member = c.rights.voucher ? "New Voucher Register" : "New Member";
        EXPECT_EQ(WindowText(Item(window, W::kIdNewMember)), member);
        EXPECT_EQ(WindowText(Item(window, W::kIdEditMember)),
                  c.rights.voucher ? "Edit Voucher Register" : "Edit Member");
    }
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(MainWindow, TheCaptionAndTitleNameTheBuildAndTheSizeIsFixed) {
    LogInWith({});
    WINSTARTING window;
    ASSERT_TRUE(window.INIT(nullptr));
    EXPECT_EQ(window.CAPTION(), "Brinsolate, Build: 20240404");
    EXPECT_EQ(WindowText(Item(window, WINSTARTING::kIdAbout)), window.CAPTION());
    EXPECT_TRUE(::SendMessageA(Item(window, WINSTARTING::kIdIcon), STM_GETICON, 0, 0)) << "the program icon";
    // Grayed Maximize and Size entries in the system menu keep the window at its fixed size.
    HMENU systemMenu = ::GetSystemMenu(window.HANDLE(), FALSE);
    EXPECT_TRUE(::GetMenuState(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(systemMenu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
    ASSERT_TRUE(window.ACCELERATOR());
    EXPECT_TRUE(window.ACCELERATOR()->HANDLE()) << "AccPasteClipboard";

    WINSTARTING2 station;
    ASSERT_TRUE(station.INIT(nullptr));
    EXPECT_EQ(WindowText(Item(station, WINSTARTING2::kIdInfo)), "Brinsolate, Build: 20240404");
}

TEST_F(MainWindow, TheExitQuestionDefaultsToNoAndNoKeepsTheWindow) {
    LogInWith({});
    WINSTARTING window;
    ASSERT_TRUE(window.INIT(nullptr));
    // The first answer, No, makes BUTTONTUTUP return false and leaves the window active. The
    // second answer, Yes, makes it return true and the window is no longer active.
    seam.AnswerMessageBoxes({IDNO});
    EXPECT_FALSE(window.BUTTONTUTUP());
    EXPECT_TRUE(window.ACTIVE());
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Exit/Keluar Brinsolate ?");
    // MB_DEFMASK keeps only the default-button bits, so the icon and button flags do not affect
    // the comparison.
    EXPECT_EQ(seam.messageBoxes[0].style & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(window.BUTTONTUTUP());
    EXPECT_FALSE(window.ACTIVE());
}

TEST_F(MainWindow, BranchBoundOperationsNeedABranch) {
    LogInWith({});
    WINSTARTING2 station;
    ASSERT_TRUE(station.INIT(nullptr));
    EXPECT_TRUE(station.ISVALIDKONFIGURASI());
    EXPECT_TRUE(seam.messageBoxes.empty());
    // Clearing the branch code makes ISVALIDKONFIGURASI fail and show exactly one box.
    TheBranch().IKODECABANG = 0;
    EXPECT_FALSE(station.ISVALIDKONFIGURASI());
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Unknown Branch, set it first at Configuration !");
}

// A text display of 20 columns on COM5, read back on COM6.
class IdleTexts : public MainWindow {
protected:
    // Saving a display on COM5 before INIT makes each window here open it. The peer reads the
    // other end of the linked pair. The license text comes back uppercased as the second idle
    // text.
    void SetUp() override {
        PORTDISPLAY settings;
        settings.PORT("COM5");
        settings.REGISTRYSAVE();
        LogInWith({});
        LICENSETOSET("Brinsolate Demo");
    }
    // One tick of timer 8888, as the timer sends it.
    std::string Tick(WINSTARTING& window) {
        ::PostMessageA(window.HANDLE(), WM_TIMER, msg::kTimerDisplayTexts, 0);
        RunQueued();
        return peer.Received(300);
    }
    testing::LinkedPort peer;
};

TEST_F(IdleTexts, TheTimerRotatesSixTextsAndABlankTick) {
    ASSERT_TRUE(peer.IsOpen());
    WINSTARTING window;
    ASSERT_TRUE(window.INIT(nullptr));
    EXPECT_EQ(peer.Received(), "\x1B\x5F\x30\x1B\x0B\x0C") << "the display was opened";
    // The window's own timer shows the first text after 1.5 s.
    for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 2500 && PORTDISPLAY::RotationStep == 0;)
        RunQueued();
    // The loop above waits up to 2.5 s for the window's own timer to move the rotation step off 0.
    EXPECT_EQ(peer.Received(),
              "\x0C"
              "WELCOME TO...");
    ::KillTimer(window.HANDLE(), msg::kTimerDisplayTexts);  // the test ticks from here on

    // From here each Tick posts one timer message. One round is seven ticks: welcome, license,
    // date, "POWERED BY:", application name, release and a blank. The eighth tick brings welcome
    // again.
    EXPECT_EQ(Tick(window),
              "\x0C"
              "BRINSOLATE DEMO");
    const std::string today = Tick(window);  // the clock of the recording services: Thursday, 4 April 2024
    EXPECT_NE(today.find("THURSDAY            "), std::string::npos) << today;
    EXPECT_NE(today.find("04 APRIL 2024       "), std::string::npos) << today;
    EXPECT_EQ(Tick(window),
              "\x0C"
              "POWERED BY:");
    EXPECT_EQ(Tick(window),
              "\x0C"
              "BRINSOLATESTARTUPTES")
        << "the application name (the test key's), cut to the display's 20 columns";
    EXPECT_EQ(Tick(window),
              "\x0C"
              "RELEASE: " +
                  APPRELEASEGET());
    EXPECT_EQ(Tick(window), "\x0C") << "a blank tick";
    EXPECT_EQ(Tick(window),
              "\x0C"
              "WELCOME TO...");

    // While messages are off, a tick writes nothing. Turning them back on restarts the rotation at
    // the welcome text instead of where it stopped.
    PORTDISPLAYMESSOFF();  // an operation wrote its title
    EXPECT_EQ(Tick(window), "") << "the title stays";
    PORTDISPLAYMESSON();
    EXPECT_EQ(Tick(window),
              "\x0C"
              "WELCOME TO...")
        << "the rotation starts over";
}

// Answering Yes closes the window, and the global display pointer goes null with it.
TEST_F(IdleTexts, ClosingTheWindowClosesTheDisplay) {
    WINSTARTING window;
    ASSERT_TRUE(window.INIT(nullptr));
    EXPECT_TRUE(ISPORTDISPLAYOK());
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(window.BUTTONTUTUP());
    EXPECT_EQ(GlobalPortDisplay(), nullptr);
}

TEST_F(IdleTexts, ACalculatorDisplayGetsNoIdleTexts) {
    PORTDISPLAY settings;
    settings.PORT("COM5");
    // WTOTALKOLOM is set to 8 before saving, which overwrites the display that SetUp saved.
    settings.WTOTALKOLOM = 8;
    settings.REGISTRYSAVE();
    WINSTARTING window;
    ASSERT_TRUE(window.INIT(nullptr));
    // Draining what INIT wrote leaves the tick's output to be read alone. Here that output is
    // empty.
    peer.Received();
    EXPECT_EQ(Tick(window), "");
}

}  // namespace
}  // namespace brinsolate
