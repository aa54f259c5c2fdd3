// The operator's Configuration button on the real main window, against a
// scope of the test web server of each test's own (branches "Head Office"
// 1 and "Second Branch" 2), and the configuration window driven with real
// keys and clicks. The customer display's ports are the linked pair: bytes
// written to COM5 or COM12 are read on COM6.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/private_messages.h"
#include "core/testing/test_scopes.h"
#include "devices/display_forwarders.h"
#include "devices/port_chooser/port_chooser.h"
#include "devices/port_display.h"
#include "linked_port.h"
#include "live_server.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "shell/configuration/configuration_window.h"
#include "shell/main_window/operator_main_window.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;
using Step = ModalScript::Step;
using W = WINKONFIGURASI;

constexpr const char* kDisplayStartBytes = "\x1B\x5F\x30\x1B\x0B\x0C";  // hide cursor, overwrite, clear

// Only the active window matches. While a modal child such as "Port" is up, lookups for
// "Configuration" find nothing until it closes.
HWND ActiveTitled(const char* title) {
    HWND active = ::GetActiveWindow();
    return active && WindowText(active) == title ? active : nullptr;
}

// Null while the configuration window is closed or not active.
HWND ConfigurationWindow() { return ActiveTitled("Configuration"); }

// Reads the open configuration window once it is there.
Step Look(std::function<void(HWND)> reading) {
    // The reading runs on a poll where the window is active, and the step ends on the first such
    // poll.
    return testing::WaitUntil(
        [reading = std::move(reading)] {
            HWND window = ConfigurationWindow();
            if (window) reading(window);
            return window != nullptr;
        },
        "the configuration window");
}

// The focus on control `id` of the window captioned `title`, then each key,
// each waiting until it has left the queue.
void KeysOn(std::vector<Step>& steps, const char* title, int id, const std::vector<WORD>& keys) {
    // Focus is set again on each poll until GetFocus confirms it, so keys never go to a control
    // that is not ready.
    steps.push_back(testing::WaitUntil(
        [title, id] {
            HWND window = ActiveTitled(title);
            if (!window) return false;
            ::SetFocus(::GetDlgItem(window, id));
            return ::GetFocus() == ::GetDlgItem(window, id);
        },
        std::string("the focus in ") + title));
    for (WORD key : keys) {
        steps.push_back([key] { return testing::PressKey(key); });
        // The step keeps its own start time in its capture, and "| 1" keeps that time nonzero,
        // because 0 means not started. It finishes once 40 ms have passed and no key message is
        // left in the queue.
        steps.push_back([since = DWORD(0)]() mutable {
            if (since == 0) since = ::GetTickCount() | 1;
            return ::GetTickCount() - since >= 40 && HIWORD(::GetQueueStatus(QS_KEY)) == 0;
        });
    }
}

// A click with the mouse, for buttons that open a window of their own.
Step MouseClick(const char* title, int id) {
    // The click goes through pointer input, not the control's own message, and the step ends after
    // one click.
    return testing::WaitUntil(
        [title, id] {
            HWND window = ActiveTitled(title);
            if (!window) return false;
            testing::ClickWindow(::GetDlgItem(window, id));
            return true;
        },
        std::string("a click in ") + title);
}

Step ButtonClick(const char* title, int id) {
    // Retries until the window is active and ClickControl reports the click done.
    return testing::WaitUntil(
        [title, id] {
            HWND window = ActiveTitled(title);
            return window && testing::ClickControl(window, id);
        },
        std::string("a button of ") + title);
}

// A right click on the command-code list, then its menu item `command`.
void ChooseCodeListCommand(std::vector<Step>& steps, UINT command) {
    // A right button press and release over the code list opens its context menu.
    steps.push_back(testing::WaitUntil(
        [] {
            HWND window = ConfigurationWindow();
            if (!window) return false;
            testing::MovePointerTo(::GetDlgItem(window, W::kIdCodes));
            testing::RightButton(true);
            testing::RightButton(false);
            return true;
        },
        "the code list"));
    // Presses Down every 20 polls until the item for `command` is highlighted. "#32768" is the
    // system's popup-menu class. GetMenuState gives UINT(-1) when the menu lacks that command, so
    // the step keeps pressing.
    steps.push_back([command, ticks = 0]() mutable {
        if (!testing::PopupMenuShown()) return false;
        HMENU menu = HMENU(::SendMessageA(::FindWindowA("#32768", nullptr), MN_GETHMENU, 0, 0));
        const UINT state = ::GetMenuState(menu, command, MF_BYCOMMAND);
        if (state != UINT(-1) && (state & MF_HILITE)) return true;
        if (ticks++ % 20 == 0) testing::PressKey(VK_DOWN);
        return false;
    });
    // Return chooses the highlighted item. The next step waits until the popup is gone and the
    // configuration window is active again.
    steps.push_back([] { return testing::PressKey(VK_RETURN); });
    steps.push_back(
        testing::WaitUntil([] { return !testing::PopupMenuShown() && ConfigurationWindow(); }, "the menu to close"));
}

std::vector<std::string> ComboItems(HWND window, int id) {
    HWND combo = ::GetDlgItem(window, id);
    std::vector<std::string> items;
    // Each string is sized to CB_GETLBTEXTLEN, the item's length without its terminator.
    for (LRESULT n = 0, count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0); n < count; ++n) {
        std::string text(size_t(::SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(n), 0)), '\0');
        ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(n), LPARAM(text.data()));
        items.push_back(text);
    }
    return items;
}

// Returns CB_ERR when nothing is selected.
int ComboSelection(HWND window, int id) { return int(::SendDlgItemMessageA(window, id, CB_GETCURSEL, 0, 0)); }

// The bytes column of the code list's row (0 is the header).
std::string CodeShown(HWND window, int row) {
    // Sub-item 2 is the bytes column. Text longer than 63 characters is cut short.
    char text[64]{};
    LVITEMA item{};
    item.iSubItem = 2;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendDlgItemMessageA(window, W::kIdCodes, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
    return text;
}

// A form field as the fault switch takes it.
std::string FormEncoded(const std::string& text) {
    // Letters and digits pass as they are. Every other byte becomes %XX in upper-case hex, so "{"
    // gives "%7B", a space "%20" and a quote "%22".
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            encoded += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

// The display settings as the registry holds them.
std::unique_ptr<PORTDISPLAY> SavedDisplay() {
    // A fresh object loaded from the registry, so checks see what was saved, not the live
    // display's state.
    auto display = std::make_unique<PORTDISPLAY>();
    display->REGISTRYLOAD();
    return display;
}

class Configuration : public ::testing::Test {
protected:
    // The test web server must be running. Each test logs in to its own scope, then sets the
    // session's branch name and user level 1 before any window is made.
    void SetUp() override {
        ASSERT_FALSE(testing::Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
        SetAppObject_(&app);
        QZHTTP& session = NewSession("WINETEST");
        testing::LogIn(session, Scope());
        TheBranch().CNAMACABANG = "Head Office";
        TheOperator().LIUSERLEVEL = 1;
    }
    void TearDown() override {
        // The main window goes first, then the ports are closed, and only then is the app object
        // cleared.
        main.reset();
        SYSTEMCLOSEPORTS();
        SetAppObject_(nullptr);
    }

    static std::string Scope() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Gives "cf_", up to 56 characters of the test name, "_" and the name's length mod 100.
        // For example, "IndonesianTextsAndQuestion" (26 characters) gives
        // "cf_IndonesianTextsAndQuestion_26".
        return "cf_" + name.substr(0, 56) + "_" + std::to_string(name.size() % 100);
    }
    static void BranchListAnswers(const std::string& text) {
        // Makes the scope's server answer the branch-list page with `text` as its "text" field.
        // "Ok:1" is the switch's confirmation.
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/getlistcabang.php", "text", FormEncoded(text)), "Ok:1");
    }
    static void SaveDisplay(const std::string& port, const std::function<void(PORTDISPLAY&)>& change = {}) {
        // Only the port and what `change` sets differ from a default PORTDISPLAY before it is
        // saved.
        PORTDISPLAY settings;
        settings.PORT(port);
        if (change) change(settings);
        settings.REGISTRYSAVE();
    }

    // The operator's main window, made on first use, shown as the program shows it.
    WINSTARTING& MainWindow() {
        // Made on first use, so a test can set the session and registry before the window reads
        // them.
        if (!main) {
            main = std::make_unique<WINSTARTING>();
            EXPECT_TRUE(main->INIT(nullptr));
            main->SHOW(SW_SHOWNORMAL);
        }
        return *main;
    }
    // Presses "Configuration" and runs `steps` in what it opens; the last
    // step should close the configuration window.
    void PressConfiguration(std::vector<Step> steps) {
        WINSTARTING& window = MainWindow();
        // The script is made before the click, so its steps run while the window the click opens
        // is up. Finished then checks that every step ran.
        ModalScript script(std::move(steps));
        ASSERT_TRUE(testing::ClickControl(window.SurfaceHandle(), WINSTARTING::kIdConfiguration));
        EXPECT_TRUE(script.Finished());
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : seam.messageBoxes) texts.push_back(box.text);
        return texts;
    }

    // Members are built in this order and destroyed in reverse. TearDown has already dropped main
    // by then.
    testing::TestApplicationKey appKey{"BrinsolateConfigurationTest"};
    testing::Language english{2};
    _APP app;
    RecordingServices seam;
    testing::LinkedPort peer;
    std::unique_ptr<WINSTARTING> main;
};

// The earlier peer.Received() drains what opening the main window sent, so the check after the
// press sees only what the press itself sent.
TEST_F(Configuration, ShowsTheBranchesWithTheSessionsOneAndTheDisplaysSettings) {
    ASSERT_TRUE(peer.IsOpen());
    SaveDisplay("COM12", [](PORTDISPLAY& d) {
        d.WBAUDRATE = 19200;
        d.WTOTALBARIS = 4;
        d.WTOTALKOLOM = 40;
        d.WSETPOSTIPE = 3;
        d.WDISPMESSTIPE = 2;
    });
    TheBranch().IKODECABANG = 2;
    MainWindow();
    peer.Received();
    HWND focus = nullptr;
    std::vector<std::string> branches, cursorForms, messageForms;
    int branch = -2, cursorForm = -2, messageForm = -2;
    std::string port, rows, columns, rowsLabel, columnsLabel;
    PressConfiguration({
        Look([&](HWND w) {
            // focus holds the window only if the branch combo had the focus at the first look.
            focus = ::GetFocus() == ::GetDlgItem(w, W::kIdBranch) ? w : nullptr;
            branches = ComboItems(w, W::kIdBranch);
            branch = ComboSelection(w, W::kIdBranch);
            cursorForms = ComboItems(w, W::kIdSetPos);
            cursorForm = ComboSelection(w, W::kIdSetPos);
            messageForms = ComboItems(w, W::kIdMessage);
            messageForm = ComboSelection(w, W::kIdMessage);
            port = testing::TextOf(w, W::kIdPort);
            rows = testing::TextOf(w, W::kIdRows);
            columns = testing::TextOf(w, W::kIdColumns);
            rowsLabel = testing::TextOf(w, W::kIdRowsText);
            columnsLabel = testing::TextOf(w, W::kIdColumnsText);
        }),
        ButtonClick("Configuration", W::kIdClose),
    });
    EXPECT_EQ(peer.Received().substr(0, 6), kDisplayStartBytes) << "the press prepared the display again";
    EXPECT_TRUE(focus) << "the focus on the branch";
    EXPECT_EQ(branches, (std::vector<std::string>{"Head Office", "Second Branch"}));
    // Session branch code 2 selects the list's second entry, index 1.
    EXPECT_EQ(branch, 1);
    EXPECT_EQ(cursorForms, (std::vector<std::string>{
                               "---",
                               "COM-Pre + CHR(<row>) + CHR(<pos>) + COM-Post",
                               "COM-Pre + CHR( COM-Init + <pos<row.pos>> ) + COM-Post",
                               "COM-Pre + CHR(<pos>) + CHR(<row>) + COM-Post",
                               "COM-Pre + <row> + <pos> + COM-Post",
                               "COM-Pre + <pos> + <row> + COM-Post",
                           }));
    // Saved WSETPOSTIPE 3 shows as index 3, while saved WDISPMESSTIPE 2 shows as index 1.
    EXPECT_EQ(cursorForm, 3);
    EXPECT_EQ(messageForms, (std::vector<std::string>{
                                "COM-Pre + ...POWERED BY: BRINSOLATECONFIGURATIONTEST... + COM-Post",
                                "WELCOME TO... + Save To Layer + Display Saved To Layer",
                            }));
    EXPECT_EQ(messageForm, 1);
    EXPECT_EQ(port, "COM12");
    EXPECT_EQ(rows, "4");
    EXPECT_EQ(columns, "40");
    EXPECT_EQ(rowsLabel, "Total Row :");
    EXPECT_EQ(columnsLabel, "Total Column :");
    // gtest builds the streamed message only on failure, so BoxTexts()[0] is read only when a box
    // exists.
    EXPECT_TRUE(seam.messageBoxes.empty()) << BoxTexts()[0];
    // The test's own application key starts empty, so 0 here means nothing was written.
    EXPECT_EQ(APPREGREADINT("KodeCabang"), 0) << "closing saves nothing";
}

TEST_F(Configuration, ABranchTheListLacksSelectsNothingAndSaveRefuses) {
    // 99 is not in the scope's branch list.
    TheBranch().IKODECABANG = 99;
    int branch = -2;
    bool stillOpen = false;
    PressConfiguration({
        Look([&](HWND w) { branch = ComboSelection(w, W::kIdBranch); }),
        ButtonClick("Configuration", W::kIdSave),
        Look([&](HWND w) { stillOpen = ::GetFocus() == ::GetDlgItem(w, W::kIdBranch); }),
        ButtonClick("Configuration", W::kIdClose),
    });
    EXPECT_EQ(branch, CB_ERR);
    EXPECT_TRUE(stillOpen) << "the window stays, the focus on the branch";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Invalid Branch Selection !"});
    EXPECT_EQ(TheBranch().IKODECABANG, 99);
    EXPECT_EQ(APPREGREADINT("KodeCabang"), 0);
}

// 'S' picks "Second Branch". 'W' picks the message form that starts "WELCOME", index 1, which is
// saved as 2. Rows 9 and columns 75 are typed to be clamped.
TEST_F(Configuration, SaveStoresTheBranchAndTheDisplayAndTheNextPressOpensTheNewPort) {
    ASSERT_TRUE(peer.IsOpen());
    std::string rowsAfterLeaving;
    std::vector<Step> steps{Look([](HWND) {})};
    KeysOn(steps, "Configuration", W::kIdBranch, {'S'});
    steps.push_back(MouseClick("Configuration", W::kIdPort));
    KeysOn(steps, "Port", WINPILIHPORT::kIdPort, {'C', 'C', 'C', 'C', 'C'});  // COM1 ... COM5
    steps.push_back(ButtonClick("Port", WINPILIHPORT::kIdOk));
    KeysOn(steps, "Configuration", W::kIdSetPos, {'C', 'C', 'C'});
    KeysOn(steps, "Configuration", W::kIdMessage, {'W'});
    KeysOn(steps, "Configuration", W::kIdRows, {'9'});
    KeysOn(steps, "Configuration", W::kIdColumns, {'7', '5'});
    // Read after the focus has left the rows field, so its clamping has already run.
    steps.push_back(Look([&](HWND w) { rowsAfterLeaving = testing::TextOf(w, W::kIdRows); }));
    // Alt+S with the focus still in the columns: Save by its key.
    steps.push_back([] {
        testing::SendKey(VK_MENU, false);
        testing::PressKey('S');
        testing::SendKey(VK_MENU, true);
        return true;
    });
    PressConfiguration(std::move(steps));

    EXPECT_EQ(rowsAfterLeaving, "5") << "9 rows brought into the range 1 to 5";
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Successfully");
    EXPECT_EQ(seam.messageBoxes[0].text, "Successfully updated !");
    EXPECT_EQ(TheBranch().IKODECABANG, 2);
    EXPECT_EQ(TheBranch().CNAMACABANG, "Head Office") << "the login's name stays";
    EXPECT_EQ(APPREGREADINT("KodeCabang"), 2);
    const auto saved = SavedDisplay();
    EXPECT_EQ(saved->PORT(), "COM5");
    EXPECT_EQ(saved->WBAUDRATE, 9600u);
    EXPECT_EQ(saved->WDATABITS, 8);
    EXPECT_EQ(saved->WTOTALBARIS, 5);
    EXPECT_EQ(saved->WTOTALKOLOM, 50) << "75 columns brought into the range 1 to 50";
    EXPECT_EQ(saved->WSETPOSTIPE, 3);
    EXPECT_EQ(saved->WDISPMESSTIPE, 2);
    EXPECT_EQ(saved->CCOMCLEAR, "\x0C");
    // The peer receives no bytes after the save.
    EXPECT_EQ(peer.Received(300), "") << "saving opens no port";
    EXPECT_EQ(GlobalPortDisplay()->PortObject(), nullptr) << "the display kept its state until prepared again";

    // Only this second press prepares the display from the saved settings, so COM5's start bytes
    // reach the peer.
    PressConfiguration({ButtonClick("Configuration", W::kIdClose)});
    EXPECT_EQ(peer.Received().substr(0, 6), kDisplayStartBytes) << "the next press opened COM5";
}

TEST_F(Configuration, ResetToDefaultAsksFirstAndSaveStoresTheFactoryCodes) {
    // An empty port and codes that differ from the factory ones, so a reset shows in the list.
    SaveDisplay("", [](PORTDISPLAY& d) {
        d.CCOMCLEAR = "\x1F";
        d.CCOMDISPOPTTOTAL = "\x1B\x51";
    });
    // The queued answers go to the two reset questions in order: No, then Yes.
    seam.AnswerMessageBoxes({IDNO, IDYES});
    std::string afterNo, afterYes, totalAfterYes;
    std::vector<Step> steps{Look([](HWND) {})};
    ChooseCodeListCommand(steps, msg::kCmdResetToDefault);
    // Row 3 shows the clear code. Codes show as hex pairs each followed by a space, so the saved
    // \x1F reads "1F ", and an empty code reads as a single space.
    steps.push_back(Look([&](HWND w) { afterNo = CodeShown(w, 3); }));
    ChooseCodeListCommand(steps, msg::kCmdResetToDefault);
    steps.push_back(Look([&](HWND w) {
        afterYes = CodeShown(w, 3);
        totalAfterYes = CodeShown(w, 12);
    }));
    steps.push_back(ButtonClick("Configuration", W::kIdSave));
    PressConfiguration(std::move(steps));

    EXPECT_EQ(afterNo, "1F ") << "No leaves the codes";
    EXPECT_EQ(afterYes, "0C ");
    EXPECT_EQ(totalAfterYes, " ");
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    for (int n : {0, 1}) {
        EXPECT_EQ(seam.messageBoxes[n].text, "Reset to factory value ?");
        // MB_DEFMASK keeps only the default-button bits of the style.
        EXPECT_EQ(seam.messageBoxes[n].style & MB_DEFMASK, UINT(MB_DEFBUTTON2)) << "No is the default";
    }
    EXPECT_EQ(seam.messageBoxes[2].text, "Successfully updated !");
    EXPECT_FALSE(ISPORTDISPLAYOK()) << "the button's \"---\" is no port";
    const auto saved = SavedDisplay();
    EXPECT_EQ(saved->CCOMCLEAR, "\x0C");
    EXPECT_EQ(saved->CCOMDISPOPTTOTAL, "");
}

TEST_F(Configuration, IndonesianTextsAndQuestion) {
    // Declared in the test body, this language is in force for the whole press.
    testing::Language indonesian{1};
    seam.AnswerMessageBoxes({IDNO});
    std::string rowsLabel, columnsLabel;
    std::vector<Step> steps{Look([&](HWND w) {
        rowsLabel = testing::TextOf(w, W::kIdRowsText);
        columnsLabel = testing::TextOf(w, W::kIdColumnsText);
    })};
    ChooseCodeListCommand(steps, msg::kCmdResetToDefault);
    steps.push_back(ButtonClick("Configuration", W::kIdClose));
    PressConfiguration(std::move(steps));
    EXPECT_EQ(rowsLabel, "Total Baris :");
    EXPECT_EQ(columnsLabel, "Total Kolom :");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Reset ke nilai semula / default ?"});
}

TEST_F(Configuration, BranchListAnswersThatGiveNoBranchOpenNothing) {
    // JSON cut off mid-object, so parsing fails.
    const std::string broken = "{\"records\":2,\"rows\":[{\"nama\":\"Head Office\",";
    const struct {
        const char* name;
        std::string answer;
        std::string box;
    } cases[] = {
        {"no JSON", "Unknown user !", "Unknown user !"},
        {"records 0", "{\"records\":0,\"rows\":[{\"nama\":\"Head Office\",\"id\":1}]}", "No Branch List found !"},
        {"no object row", "{\"records\":2,\"rows\":[3,\"A\"]}", "No Branch List found !"},
        {"rows no array", "{\"records\":1,\"rows\":{\"nama\":\"A\",\"id\":1}}", "No Branch List found !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam.messageBoxes.clear();
        BranchListAnswers(c.answer);
        // An empty script requires that the press opens no window.
        PressConfiguration({});  // a window that opened would outlive the script and fail it
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    }

    seam.messageBoxes.clear();
    BranchListAnswers(broken);
    PressConfiguration({});
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    const std::string& box = seam.messageBoxes[0].text;
    // The box is longer than the answer plus "\r\n", and it ends with the raw answer, so other
    // text comes first.
    EXPECT_GT(box.size(), broken.size() + 2) << "the parser's text first";
    EXPECT_TRUE(box.ends_with("\r\n" + broken)) << box;
}

TEST_F(Configuration, FewerRowsThanRecordsGiveTheRowsThatAreThere) {
    // "records" says 3 but only two rows exist. Both are listed, including the one with no id, and
    // id 7 selects index 0.
    BranchListAnswers("{\"records\":3,\"rows\":[{\"nama\":\"Only One\",\"id\":7},{\"nama\":\"No Id\"}]}");
    TheBranch().IKODECABANG = 7;
    std::vector<std::string> branches;
    int branch = -2;
    PressConfiguration({
        Look([&](HWND w) {
            branches = ComboItems(w, W::kIdBranch);
            branch = ComboSelection(w, W::kIdBranch);
        }),
        ButtonClick("Configuration", W::kIdClose),
    });
    EXPECT_EQ(branches, (std::vector<std::string>{"Only One", "No Id"}));
    EXPECT_EQ(branch, 0);
    EXPECT_TRUE(seam.messageBoxes.empty());
}

// Rows without an id above 0 are branches of the list all the same: the
// window opens with them, and Save refuses each as no branch chosen.
TEST_F(Configuration, RowsWithoutAnIdAboveZeroOpenTheWindowAndSaveRefusesThem) {
    // The bare 3 in "rows" is skipped. The three objects become items, and their ids of 0, -4 and
    // none are each refused at Save.
    BranchListAnswers(
        "{\"records\":3,\"rows\":[{\"nama\":\"Zero\",\"id\":0},3,{\"nama\":\"Minus\",\"id\":-4},"
        "{\"nama\":\"No Id\"}]}");
    std::vector<std::string> branches;
    std::vector<Step> steps{Look([&](HWND w) { branches = ComboItems(w, W::kIdBranch); })};
    for (int row : {0, 1, 2}) {
        // Sets the selection directly, then Saves. Each refusal leaves the window open for the
        // next step.
        steps.push_back(Look([row](HWND w) { ::SendDlgItemMessageA(w, W::kIdBranch, CB_SETCURSEL, WPARAM(row), 0); }));
        steps.push_back(ButtonClick("Configuration", W::kIdSave));
    }
    steps.push_back(ButtonClick("Configuration", W::kIdClose));
    PressConfiguration(std::move(steps));
    EXPECT_EQ(branches, (std::vector<std::string>{"Zero", "Minus", "No Id"}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(3, "Invalid Branch Selection !"));
    EXPECT_EQ(APPREGREADINT("KodeCabang"), 0);
}

}  // namespace
}  // namespace brinsolate::test
