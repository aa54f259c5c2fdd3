// The port chooser driven as the operator drives it: keys in its lists,
// a click on Ok or Tutup, and what the port button keeps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "choices/combo_box/framework_combo_box.h"
#include "devices/port_chooser/port_button.h"
#include "devices/port_chooser/port_chooser.h"
#include "../devices_controls_host.h"
#include "platform/gui/testing/drawing_watch.h"
#include "platform/gui/testing/modal_script.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;

// Returns null while no active dialog has the title "Port"; each step below then returns false.
HWND OpenChooser() { return ActiveDialogTitled("Port"); }

// Sends the keys to the list with this id inside the "Port" dialog.
void AddKeysOnList(std::vector<ModalScript::Step>& steps, int listId, std::vector<WORD> keys) {
    AddKeysOnControl(steps, "Port", listId, keys);
}

// The host scope is declared before the button pointer. The button is owned by the host window, so
// the fixture keeps only a raw pointer.
class PortButtonChoosing : public ::testing::Test {
protected:
    void SetUp() override {
        button = host.window.OwnControl(std::make_unique<BUTTONPORT>(&host.window, ID_PORT_BUTTON));
    }
    // Runs SELECTPORT with the steps, then a click on `closingId`.
    void Choose(std::vector<ModalScript::Step> steps, int closingId) {
        // The closing click is appended last, so it runs after every other step while SELECTPORT
        // is inside its modal loop.
        steps.push_back([closingId] {
            HWND chooser = OpenChooser();
            return chooser && testing::ClickControl(chooser, closingId);
        });
        ModalScript script(std::move(steps));
        button->SELECTPORT();
        // Finished checks that the script ran all its steps, the closing click included.
        EXPECT_TRUE(script.Finished());
    }
    std::string Tip() const { return button->TOOLTIPTEXT(); }

    DevicesControlsHostScope host;
    BUTTONPORT* button = nullptr;
};

// Walks the ids from kIdBaudText to kIdStopBits, skipping kIdPort, which lies inside that range.
// This helper and the next each demand all controls alike, so a mixed state fails both.
bool SettingsEnabled(HWND chooser) {
    for (int id = WINPILIHPORT::kIdBaudText; id <= WINPILIHPORT::kIdStopBits; ++id)
        if (id != WINPILIHPORT::kIdPort && !::IsWindowEnabled(::GetDlgItem(chooser, id))) return false;
    return true;
}

bool SettingsDisabled(HWND chooser) {
    for (int id = WINPILIHPORT::kIdBaudText; id <= WINPILIHPORT::kIdStopBits; ++id)
        if (id != WINPILIHPORT::kIdPort && ::IsWindowEnabled(::GetDlgItem(chooser, id))) return false;
    return true;
}

// Opened on LPT1, the settings start enabled; picking LPT2 in the list disables them. After Ok the
// caption and tip name LPT2, and all four line settings are zero.
TEST_F(PortButtonChoosing, AParallelPortOpensWithTheSettingsEnabledAndPickingOneDisablesThem) {
    button->CPORT = "LPT1";
    bool enabledOnOpening = false, disabledAfterPick = false;
    std::string shownPort;
    std::vector<ModalScript::Step> steps{[&] {
        HWND chooser = OpenChooser();
        if (!chooser) return false;
        enabledOnOpening = SettingsEnabled(chooser);
        shownPort = testing::TextOf(chooser, WINPILIHPORT::kIdPort);
        return true;
    }};
    AddKeysOnList(steps, WINPILIHPORT::kIdPort, {'L'});  // the next name with L: LPT2
    steps.push_back([&] {
        disabledAfterPick = SettingsDisabled(OpenChooser());
        return true;
    });
    Choose(std::move(steps), WINPILIHPORT::kIdOk);
    EXPECT_EQ(shownPort, "LPT1");
    EXPECT_TRUE(enabledOnOpening);
    EXPECT_TRUE(disabledAfterPick);
    EXPECT_EQ(button->CPORT, "LPT2");
    EXPECT_EQ(button->CAPTION(), "LPT2");
    EXPECT_EQ(Tip(), "LPT2");
    EXPECT_EQ(button->WBAUDRATE, 0u);
    EXPECT_EQ(button->WDATABITS, 0);
    EXPECT_EQ(button->WPARITY, 0);
    EXPECT_EQ(button->WSTOPBITS, 0);
}

// From "---", three presses of C step through COM1 and COM2 to COM3. E picks even parity (2) and 2
// picks two stop bits (2).
TEST_F(PortButtonChoosing, ASerialPortWithHighRateEvenParityAndTwoStopBitsArrivesExactly) {
    std::vector<ModalScript::Step> steps;
    // A letter selects the next item that begins with it (Down and Up move
    // the focus on in a form, as Tab would).
    AddKeysOnList(steps, WINPILIHPORT::kIdPort, {'C', 'C', 'C'});
    AddKeysOnList(steps, WINPILIHPORT::kIdBaudRate, {'5', '1'});  // 56000, then 128000
    AddKeysOnList(steps, WINPILIHPORT::kIdDataBits, {'7'});
    AddKeysOnList(steps, WINPILIHPORT::kIdParity, {'E'});
    AddKeysOnList(steps, WINPILIHPORT::kIdStopBits, {'2'});
    Choose(std::move(steps), WINPILIHPORT::kIdOk);
    EXPECT_EQ(button->CPORT, "COM3");
    EXPECT_EQ(button->CAPTION(), "COM3");
    EXPECT_EQ(Tip(), "COM3");
    EXPECT_EQ(button->WBAUDRATE, 128000u);
    EXPECT_EQ(button->WDATABITS, 7);
    EXPECT_EQ(button->WPARITY, 2);
    EXPECT_EQ(button->WSTOPBITS, 2);

    // Opened again, the chooser shows the kept choice; the top rate arrives whole too.
    std::string shown[2];
    steps.clear();
    steps.push_back([&] {
        HWND chooser = OpenChooser();
        if (!chooser) return false;
        shown[0] = testing::TextOf(chooser, WINPILIHPORT::kIdPort);
        shown[1] = testing::TextOf(chooser, WINPILIHPORT::kIdBaudRate);
        return true;
    });
    // End selects the last rate, 256000, which must reach the button whole, beyond 16 bits.
    AddKeysOnList(steps, WINPILIHPORT::kIdBaudRate, {VK_END});
    Choose(std::move(steps), WINPILIHPORT::kIdOk);
    EXPECT_EQ(shown[0], "COM3");
    EXPECT_EQ(shown[1], "128000");
    EXPECT_EQ(button->WBAUDRATE, 256000u);
}

// With no port, the lists open at 9600, 8, None and 1. Home on the parity list gives Odd, so None
// is not the first entry there. Stop bits "1" is stored as 0.
TEST_F(PortButtonChoosing, NoPortKeepsTheChosenSettingsAndTutupChangesNothing) {
    std::vector<ModalScript::Step> steps;
    std::string defaults[5];
    steps.push_back([&] {
        HWND chooser = OpenChooser();
        if (!chooser) return false;
        for (int i = 0; i < 5; ++i) defaults[i] = testing::TextOf(chooser, WINPILIHPORT::kIdPort + i);
        return true;
    });
    AddKeysOnList(steps, WINPILIHPORT::kIdBaudRate, {VK_HOME});  // 110
    AddKeysOnList(steps, WINPILIHPORT::kIdParity, {VK_HOME});    // Odd
    Choose(std::move(steps), WINPILIHPORT::kIdOk);
    EXPECT_EQ(defaults[0], "---");
    EXPECT_EQ(defaults[1], "9600");
    EXPECT_EQ(defaults[2], "8");
    EXPECT_EQ(defaults[3], "None");
    EXPECT_EQ(defaults[4], "1");
    EXPECT_EQ(button->CPORT, "---");
    EXPECT_EQ(button->CAPTION(), "---");
    EXPECT_EQ(button->WBAUDRATE, 110u);
    EXPECT_EQ(button->WDATABITS, 8);
    EXPECT_EQ(button->WPARITY, 1);
    EXPECT_EQ(button->WSTOPBITS, 0);

    steps.clear();
    AddKeysOnList(steps, WINPILIHPORT::kIdPort, {'C'});
    AddKeysOnList(steps, WINPILIHPORT::kIdBaudRate, {VK_END});
    // Tutup discards the port and rate just picked; the button keeps the earlier choice.
    Choose(std::move(steps), WINPILIHPORT::kIdClose);
    EXPECT_EQ(button->CPORT, "---");
    EXPECT_EQ(button->CAPTION(), "---");
    EXPECT_EQ(button->WBAUDRATE, 110u);
    EXPECT_EQ(button->WPARITY, 1);
}

// Closing at once still fills every list. At least 13 rates, 2 data bits, 5 parities and 2 stop
// bits must be added, none of them while drawing is on, and drawing must be on again at the end.
TEST_F(PortButtonChoosing, TheChoicesGoInWithTheirListsDrawingHeld) {
    testing::DrawingWatch watch;
    Choose({}, WINPILIHPORT::kIdClose);
    EXPECT_GE(watch.RowsAdded(), 13 + 2 + 5 + 2) << "the rates, data bits, parities and stop bits at least";
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch.AllDrawing());
}

// REFRESHCAPTION copies CPORT into the caption and the tip. It keeps the line settings only for
// "---" and COM names; LPT and empty names zero them.
TEST(PortButtonCaption, NamesThePortAndClearsTheSettingsOfAnyOtherThanCom) {
    DevicesControlsHostScope host;
    auto* button = host.window.OwnControl(std::make_unique<BUTTONPORT>(&host.window, ID_PORT_BUTTON));
    const struct {
        const char* port;
        bool keepsSettings;
    } cases[] = {{"---", true}, {"COM12", true}, {"LPT3", false}, {"", false}};
    for (const auto& c : cases) {
        button->CPORT = c.port;
        button->WBAUDRATE = 19200;
        button->WDATABITS = 7;
        button->WPARITY = 3;
        button->WSTOPBITS = 2;
        button->REFRESHCAPTION();
        EXPECT_EQ(button->CAPTION(), c.port);
        EXPECT_EQ(button->TOOLTIPTEXT(), c.port);
        EXPECT_EQ(button->WBAUDRATE, c.keepsSettings ? 19200u : 0u) << c.port;
        EXPECT_EQ(button->WSTOPBITS, c.keepsSettings ? 2 : 0) << c.port;
    }
}

}  // namespace
}  // namespace brinsolate::test
