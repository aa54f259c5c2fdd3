// The customer display driver and the window operations, byte for byte on
// the linked pseudo-terminal pair.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/global_settings.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "linked_port.h"
#include "core/testing/test_scopes.h"

namespace brinsolate {
namespace {

using testing::LinkedPort;

// peer is declared before display, so COM6 is open and drained before the display writes anything
// to COM5.
class DisplayOnLinkedPort : public ::testing::Test {
protected:
    // An open display whose start-up bytes are already read.
    void Open() {
        display.PORT("COM5");
        display.PORTOPEN();
        // Reading here throws away the start-up codes, so each later Received returns only the
        // test's own bytes.
        peer.Received();
    }
    LinkedPort peer;
    PORTDISPLAY display;
};

TEST_F(DisplayOnLinkedPort, OpeningSendsTheStartUpCodesAndStartsTheRotation) {
    // The rotation state is static and shared by every display. It is first put in a known state
    // away from the start (off, step 7) so the test can see PORTOPEN switch it on and reset the
    // step to 0.
    PORTDISPLAY::MESSOFF();
    PORTDISPLAY::RotationStep = 7;
    display.PORT("COM5");
    display.PORTOPEN();
    // Opening sends the hide-cursor, overwrite-mode and clear codes at their start values, in that
    // order.
    EXPECT_EQ(peer.Received(), "\x1B\x5F\x30\x1B\x0B\x0C");
    EXPECT_TRUE(PORTDISPLAY::RotationOn);
    EXPECT_EQ(PORTDISPLAY::RotationStep, 0);
}

// The text is data: a text from the server must not reset or clear the
// display, nor run past its line; the codes around it stay as they are.
TEST_F(DisplayOnLinkedPort, TextIsFramedByTheTextCodesWithoutControlBytesAndCut) {
    display.CCOMDISPTEXTPRE = "\x1B\x51\x41";
    display.CCOMDISPTEXTPOST = "\x0D";
    Open();
    struct Case {
        std::string text;
        std::string shown;
    };
    // Bytes below 0x20 and 0x7F are dropped, while bytes 0x80 and above pass. Control bytes are
    // removed before the cut to 20 columns, so in the last case the ESC goes, the 20 Bs fill the
    // line and the C is cut.
    const Case cases[] = {
        {"TOKO MAJU", "TOKO MAJU"},
        {"\x1B@TOKO\x0C MAJU\x7F\r\n", "@TOKO MAJU"},
        {std::string("\x00\x1F", 2), ""},
        {"Caf\xE9 \x80\xFF", "Caf\xE9 \x80\xFF"},
        {std::string(30, 'A'), std::string(20, 'A')},
        {"\x1B" + std::string(20, 'B') + "C", std::string(20, 'B')},
    };
    for (const auto& c : cases) {
        display.WRITETEXT(c.text);
        EXPECT_EQ(peer.Received(), "\x1B\x51\x41" + c.shown + "\x0D") << c.text;
    }
}

// Eight columns make this a calculator display. A number is right-aligned with spaces to the full
// width. Text that is too long, or holds a dot or a letter, sends nothing at all, not even the
// frame. Control bytes are still removed first, so ESC "12" shows as "12".
TEST_F(DisplayOnLinkedPort, CalculatorDisplayTakesOnlyDigitsThatFit) {
    display.WTOTALKOLOM = 8;
    display.CCOMDISPTEXTPRE = "<";
    display.CCOMDISPTEXTPOST = ">";
    Open();
    struct Case {
        const char* text;
        const char* sent;
    };
    const Case cases[] = {
        {"123", "<     123>"}, {"", "<        >"}, {"12345678", "<12345678>"},
        {"123456789", ""},     {"12.5", ""},       {"12a", ""},
        {"\x1B" "12", "<      12>"},
    };
    for (const auto& c : cases) {
        display.WRITETEXT(c.text);
        EXPECT_EQ(peer.Received(), c.sent) << '"' << c.text << '"';
    }
}

// The bounds 1 and 12 are inside calculator mode; 0 and 13 fall just outside it.
TEST(DisplayGeometry, CalculatorModeIsOneToTwelveColumns) {
    PORTDISPLAY display;
    for (uint16_t columns : {1, 8, 12}) {
        display.WTOTALKOLOM = columns;
        EXPECT_TRUE(display.ISCALCULATOR()) << columns;
    }
    for (uint16_t columns : {0, 13, 20}) {
        display.WTOTALKOLOM = columns;
        EXPECT_FALSE(display.ISCALCULATOR()) << columns;
    }
}

// Form 0 and the unknown form 6 send nothing. Forms 1 and 3 send raw row and column bytes, in
// opposite orders. Forms 4 and 5 send decimal digits. Form 2 sends one byte: init +
// (row-1)*columns + column. With init 0x40 and 20 columns, row 1 col 1 gives 0x41 and row 2 col 1
// gives 0x40+20+1 = 0x55. An empty init sends only the frame.
TEST_F(DisplayOnLinkedPort, CursorPositionForms) {
    display.CCOMSETPOSPRE = "[";
    display.CCOMSETPOSPOST = "]";
    Open();
    struct Case {
        uint16_t form;
        const char* init;
        uint32_t row, column;
        std::string sent;
    };
    const Case cases[] = {
        {0, "", 2, 10, ""},          {1, "", 2, 10, std::string("[\x02\x0A]")},
        {2, "\x40", 1, 1, "[\x41]"}, {2, "\x40", 2, 1, "[\x55]"},
        {2, "", 2, 1, "[]"},         {3, "", 2, 10, std::string("[\x0A\x02]")},
        {4, "", 2, 10, "[210]"},     {5, "", 2, 10, "[102]"},
        {6, "", 2, 10, ""},
    };
    for (const auto& c : cases) {
        display.WSETPOSTIPE = c.form;
        display.CCOMSETPOSINIT = c.init;
        display.SETPOS(c.row, c.column);
        EXPECT_EQ(peer.Received(), c.sent) << "form " << c.form << " row " << c.row;
    }
}

// Only the total code is set, so the price, payment and change calls send no bytes and only the
// total's three bytes arrive.
TEST_F(DisplayOnLinkedPort, ShowCodesAreSentOnlyWhenSet) {
    display.CCOMDISPOPTTOTAL = "\x1B\x73\x32";
    Open();
    EXPECT_TRUE(display.ISSHOWTOTAL());
    EXPECT_FALSE(display.ISSHOWPRICE());
    display.DISPLAYPRICE();
    display.DISPLAYPAYMENT();
    display.DISPLAYCHANGE();
    display.DISPLAYTOTAL();
    EXPECT_EQ(peer.Received(), "\x1B\x73\x32");
}

// Form 1 sends clear, then the text frame around the message frame around the upper-cased
// application name. Form 2 places row 1 col 1 and row 2 col 1 with decimal form 4, shows "WELCOME
// TO..." and the upper-cased company text with its control bytes stripped, then the clear byte
// inside the message frame.
TEST_F(DisplayOnLinkedPort, WelcomeMessageForms) {
    APPLICATIONNAMESET("Brinsolate");
    LICENSETOSET("Toko\x1B@ Maju\x0C");  // the company text comes from the server
    display.CCOMDISPTEXTPRE = "<";
    display.CCOMDISPTEXTPOST = ">";
    display.CCOMDISPMESSPRE = "{";
    display.CCOMDISPMESSPOST = "}";
    display.CCOMSETPOSPRE = "@";
    display.WSETPOSTIPE = 4;
    Open();

    display.WDISPMESSTIPE = 1;
    display.MESSDEFAULT();
    EXPECT_EQ(peer.Received(), "\x0C<{...POWERED BY: BRINSOLATE...}>");

    display.WDISPMESSTIPE = 2;
    display.MESSDEFAULT();
    EXPECT_EQ(peer.Received(), "\x0C@11<WELCOME TO...>@21<TOKO@ MAJU>{\x0C}");

    display.WDISPMESSTIPE = 1;
    display.WTOTALKOLOM = 12;
    display.MESSDEFAULT();
    // With 12 columns the display counts as a calculator, so form 1 sends only the clear byte.
    EXPECT_EQ(peer.Received(), "\x0C") << "a calculator display shows no words";
}

// An empty name is stored as "---". With no valid port, every call here sends nothing.
TEST(DisplayWithoutPort, SendsNothing) {
    LinkedPort peer;
    PORTDISPLAY display;
    display.PORT("");
    EXPECT_FALSE(display.ISPORTOK());
    EXPECT_EQ(display.PORT(), "---");
    display.PORTOPEN();
    display.WRITETEXT("x");
    display.CLEAR();
    display.SETPOS(1, 1);
    EXPECT_EQ(peer.Received(), "");
}

// In lower case, "lpt1" is not taken as a parallel name, so a SERIAL object is made. It is kept
// although opening fails, and PORTCLOSE drops it.
TEST(DisplayPort, AnLptNameInLowerCaseIsTriedAsASerialPort) {
    PORTDISPLAY display;
    display.PORT("lpt1");
    display.PORTOPEN();
    ASSERT_NE(display.PortObject(), nullptr) << "the port object is kept even when the device did not open";
    EXPECT_TRUE(display.PortObject()->IsInstanceOf("SERIAL"_sym));
    display.PORTCLOSE();
    EXPECT_EQ(display.PortObject(), nullptr);
}

// key_ comes before peer, and the destructor closes the global ports before either member is
// destroyed.
class GlobalDisplay : public ::testing::Test {
protected:
    // The global display on COM5 with 20 columns and the text codes < and >.
    void Prepare() {
        // SYSTEMPREPAREPORTS must succeed before GlobalPortDisplay is used; the display is then
        // given COM5 and the frame codes, and opened.
        ASSERT_TRUE(SYSTEMPREPAREPORTS());
        GlobalPortDisplay()->PORT("COM5");
        GlobalPortDisplay()->CCOMDISPTEXTPRE = "<";
        GlobalPortDisplay()->CCOMDISPTEXTPOST = ">";
        GlobalPortDisplay()->PORTOPEN();
        peer.Received();
    }
    ~GlobalDisplay() override { SYSTEMCLOSEPORTS(); }
    testing::TestApplicationKey key_;
    LinkedPort peer;
};

// Once the ports are closed, every forwarder answers false or zero and no bytes reach the peer.
TEST_F(GlobalDisplay, ForwardersDoNothingWithoutADisplay) {
    SYSTEMCLOSEPORTS();
    EXPECT_FALSE(ISPORTDISPLAYOK());
    EXPECT_EQ(PORTDISPLAYTOTALKOLOM(), 0);
    EXPECT_FALSE(ISPORTDISPLAYCALCULATOR());
    EXPECT_FALSE(ISPOSTDISPLAYSHOWTOTAL());
    PORTDISPLAYWRITELINE("TOP UP...");
    PORTDISPLAYCLEAR();
    EXPECT_EQ(peer.Received(), "");
}

TEST_F(GlobalDisplay, WriteLineFitsTheWidth) {
    Prepare();
    struct Case {
        std::string text;
        bool right;
        std::string sent;
    };
    // The line is fitted to 20 columns: padded after the text for left alignment and before it for
    // right alignment, and cut when longer. In the last case the control bytes go first, so
    // "@W001" is 5 characters plus 15 spaces.
    const Case cases[] = {
        {"TOP UP...", false, "<TOP UP...           >"},
        {"TOP UP...", true, "<           TOP UP...>"},
        {std::string(25, 'x'), true, "<" + std::string(20, 'x') + ">"},
        {std::string(20, 'y'), false, "<" + std::string(20, 'y') + ">"},
        {"\x1B@W001\x0C", false, "<@W001" + std::string(15, ' ') + ">"},  // fitted without its control bytes
    };
    for (const auto& c : cases) {
        PORTDISPLAYWRITELINE(c.text, c.right);
        EXPECT_EQ(peer.Received(), c.sent) << c.text << (c.right ? " right" : " left");
    }
    PORTDISPLAYWRITELINE("TOP UP...");
    EXPECT_EQ(peer.Received(), "<TOP UP...           >") << "left-aligned by default";
}

TEST_F(GlobalDisplay, PreparingAgainReplacesTheDisplayAndFreesItsPort) {
    Prepare();
    Prepare();  // the first display's port must be closed, or COM5 would not open again
    PORTDISPLAYCLEAR();
    // Only one clear byte arrives, from the display that replaced the first one on COM5.
    EXPECT_EQ(peer.Received(), "\x0C");
}

}  // namespace
}  // namespace brinsolate
