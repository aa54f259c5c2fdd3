// The command-code list and its editor driven with real keys and clicks,
// and the codes on their way to the registry and to a display on a linked
// serial port.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../devices_controls_host.h"
#include "../linked_port.h"
#include "core/settings/global_settings.h"
#include "core/testing/test_scopes.h"
#include "devices/code_list/code_editor.h"
#include "devices/code_list/code_list.h"
#include "devices/code_list/list_hex.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "platform/gui/testing/drawing_watch.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;

// The caption by which the code editor dialog is found among active windows.
constexpr const char* kEditorTitle = "ASCII Entry";

class CodeListInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        LANGUAGESET(2);
        SYSTEMPREPAREPORTS();
        list = host.window.OwnControl(std::make_unique<_LVASCII>(&host.window, ID_CODE_LIST));
    }
    void TearDown() override { SYSTEMCLOSEPORTS(); }

    // Rows are 1-based; row 1 is the header, so code n is on row n + 1.
    std::string Cell(int row, const char* column) const {
        return list->GETITEMATTRIBUTES(row)->GETVALUE(Symbol(column)).AsString();
    }
    // Enter on the row of code `code` opens the editor; the steps run in it.
    void Edit(int code, std::vector<ModalScript::Step> steps, bool accept = true) {
        // The last step is retried until the editor is active and its accept button (Masuk List)
        // or close button (Tutup) has been clicked.
        steps.push_back([accept] {
            HWND editor = ActiveDialogTitled(kEditorTitle);
            return editor && testing::ClickControl(editor, accept ? WINASCII::kIdMasukList : WINASCII::kIdTutup);
        });
        // The script is built before Enter is pressed, so its steps are ready as soon as the modal
        // editor opens.
        ModalScript script(std::move(steps));
        list->SETFOCUSONITEM(list->GETITEMATTRIBUTES(code + 1));
        ::SetFocus(list->HANDLE());
        testing::PressKey(VK_RETURN);
        // Done only when every step has run and the editor has gone, waiting up to 5000 on the
        // pump's clock.
        testing::PumpUntil([&] { return script.Finished() && !ActiveDialogTitled(kEditorTitle); }, 5000);
        EXPECT_TRUE(script.Finished());
    }
    static ModalScript::Step Read(std::function<void(HWND)> reading) {
        // A step that fails until the editor is active, then reads it once and succeeds.
        return testing::WaitUntil(
            [reading] {
                HWND editor = ActiveDialogTitled(kEditorTitle);
                if (!editor) return false;
                reading(editor);
                return true;
            },
            "the code editor");
    }

    ::brinsolate::testing::TestApplicationKey key;
    DevicesControlsHostScope host;
    _LVASCII* list = nullptr;
};

TEST_F(CodeListInWindow, ShowsTheHeaderAndTheFourteenCodesInTheirListForm) {
    // The header plus fourteen codes.
    ASSERT_EQ(list->ITEMCOUNT(), 15);
    EXPECT_EQ(Cell(1, "TEXTINFO"), "Display");
    EXPECT_EQ(Cell(1, "SEEK"), " ");
    EXPECT_EQ(Cell(2, "ASCIIHEX"), "1B 5F 30 ");
    EXPECT_EQ(Cell(2, "SEEK"), "0101");
    EXPECT_EQ(Cell(4, "TEXTINFO"), "Clear Screen");
    EXPECT_EQ(Cell(5, "ASCIIHEX"), " ");
    for (int code = 1; code <= 14; ++code) {
        EXPECT_EQ(list->GETITEMATTRIBUTES(code + 1)->GETVALUE("ELEMENT"_sym).AsLong(), code);
        // Code 5 takes one byte; every other code takes up to five.
        EXPECT_EQ(list->GETITEMATTRIBUTES(code + 1)->GETVALUE("MAXLENGTH"_sym).AsLong(), code == 5 ? 1 : 5);
    }
    LANGUAGESET(1);
    // The new language shows only after the list is rebuilt.
    list->RESETDEFAULT();
    EXPECT_EQ(Cell(4, "TEXTINFO"), "Hapus Layar");
}

TEST_F(CodeListInWindow, TheEditorShowsAsManyEntriesAsTheCodeTakesAndItsSetsDefaults) {
    std::vector<bool> shown5, shown1;
    std::string label;
    Edit(5, {Read([&](HWND editor) {
             for (int i = 0; i < WINASCII::kEntries; ++i)
                 shown5.push_back(::IsWindowVisible(::GetDlgItem(editor, WINASCII::kIdFirstEntry + i)) != FALSE);
             label = testing::TextOf(editor, WINASCII::kIdLabel);
         })},
         false);
    // Only the first of the eight entries is shown for code 5, which matches its MAXLENGTH of 1.
    EXPECT_EQ(shown5, (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(label, "Init Set Cursor Pos :");

    std::vector<ModalScript::Step> steps{Read([&](HWND editor) {
        for (int i = 0; i < WINASCII::kEntries; ++i)
            shown1.push_back(::IsWindowVisible(::GetDlgItem(editor, WINASCII::kIdFirstEntry + i)) != FALSE);
    })};
    // Focusing the set-default control and typing 'U' picks the default whose name starts with U.
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdSetDefault, {'U'});  // "UTC Standard Mode"
    std::vector<std::string> entries;
    steps.push_back(Read([&](HWND editor) {
        for (int i = 0; i < 3; ++i) entries.push_back(testing::TextOf(editor, WINASCII::kIdFirstEntry + i));
    }));
    Edit(2, std::move(steps));
    EXPECT_EQ(shown1, (std::vector<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_EQ(entries, (std::vector<std::string>{"0B", "", ""}));
    EXPECT_EQ(Cell(3, "ASCIIHEX"), "0B ");
}

TEST_F(CodeListInWindow, OnlyValidEntriesInARowReachTheListAndNoneLeavesASingleBlank) {
    std::vector<ModalScript::Step> steps;
    // Two backspaces erase "5F" from entry 2.
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry + 1, {VK_BACK, VK_BACK});  // 5F gone
    bool thirdDisabled = false;
    steps.push_back(Read(
        [&](HWND editor) { thirdDisabled = !::IsWindowEnabled(::GetDlgItem(editor, WINASCII::kIdFirstEntry + 2)); }));
    Edit(1, std::move(steps));
    EXPECT_TRUE(thirdDisabled) << "entry 3 waits for a valid entry 2";
    // The "30" in entry 3 does not reach the list, because it follows an entry that is no longer
    // valid.
    EXPECT_EQ(Cell(2, "ASCIIHEX"), "1B ");

    steps.clear();
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry, {VK_BACK, VK_BACK});
    Edit(1, std::move(steps));
    // A code with no valid entry is written as the single blank.
    EXPECT_EQ(Cell(2, "ASCIIHEX"), " ");
    list->LVSAVE();
    EXPECT_EQ(GlobalPortDisplay()->CCOMHIDECURSOR, "");

    steps.clear();
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry, {'4', '1'});
    Edit(4, std::move(steps), false);
    // Closing with Tutup leaves the row as it was, whatever was typed.
    EXPECT_EQ(Cell(5, "ASCIIHEX"), " ") << "Tutup keeps the row";
}

TEST_F(CodeListInWindow, ADoubleClickOnARowEditsItAndOnTheHeaderNothingHappens) {
    auto pointAtRow = [&](int row) {
        // For LVM_GETITEMRECT, the `left` member chooses which rectangle comes back; here it is
        // the label's. The row is 1-based and the message takes a 0-based index.
        RECT bounds{LVIR_LABEL, 0, 0, 0};
        ::SendMessageA(list->HANDLE(), LVM_GETITEMRECT, WPARAM(row - 1), LPARAM(&bounds));
        ::POINT at{bounds.left + 10, (bounds.top + bounds.bottom) / 2};
        ::ClientToScreen(list->HANDLE(), &at);
        testing::MovePointerToScreen(at.x, at.y);
    };
    auto doubleClick = [] {
        for (int i = 0; i < 2; ++i) {
            testing::LeftButton(true);
            testing::LeftButton(false);
        }
    };
    std::string label;
    std::vector<ModalScript::Step> steps{
        Read([&](HWND editor) { label = testing::TextOf(editor, WINASCII::kIdLabel); })};
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry, {'7', 'F'});
    steps.push_back([] {
        HWND editor = ActiveDialogTitled(kEditorTitle);
        return editor && testing::ClickControl(editor, WINASCII::kIdMasukList);
    });
    ModalScript script(std::move(steps));
    // Row 9 holds code 8.
    pointAtRow(9);  // code 8
    doubleClick();
    testing::PumpUntil([&] { return script.Finished() && !ActiveDialogTitled(kEditorTitle); }, 5000);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(label, "Post-Display Message :");
    EXPECT_EQ(Cell(9, "ASCIIHEX"), "7F ");
}

TEST_F(CodeListInWindow, ABlankByteSurvivesTheListTheRegistryAndALoad) {
    std::vector<ModalScript::Step> steps;
    // "20" is a space byte, which must not be taken for the blank that marks an empty code.
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry, {VK_BACK, VK_BACK, '2', '0'});
    Edit(7, std::move(steps));
    EXPECT_EQ(Cell(8, "ASCIIHEX"), "20 ");
    list->LVSAVE();
    EXPECT_EQ(GlobalPortDisplay()->CCOMDISPMESSPRE, " ");
    GlobalPortDisplay()->REGISTRYSAVE();
    PORTDISPLAY loaded;
    loaded.REGISTRYLOAD();
    EXPECT_EQ(loaded.CCOMDISPMESSPRE, " ");
    // After the ports are prepared again, the list must still show the space.
    SYSTEMPREPAREPORTS();
    list->INITITEM(*GlobalPortDisplay());
    EXPECT_EQ(Cell(8, "ASCIIHEX"), "20 ");
}

TEST_F(CodeListInWindow, ResetThenSaveGivesTheStartValues) {
    PORTDISPLAY& display = *GlobalPortDisplay();
    display.CCOMCLEAR = "\x1F";
    display.CCOMDISPOPTTOTAL = "\x01\x02";
    list->INITITEM(display);
    // Row 13 is code 12.
    EXPECT_EQ(Cell(13, "ASCIIHEX"), "01 02 ");
    list->RESETDEFAULT();
    list->LVSAVE();
    const PORTDISPLAY fresh;
    EXPECT_EQ(display.CCOMHIDECURSOR, fresh.CCOMHIDECURSOR);
    EXPECT_EQ(display.CCOMOVERWRITEMODE, fresh.CCOMOVERWRITEMODE);
    EXPECT_EQ(display.CCOMCLEAR, "\x0C");
    EXPECT_EQ(display.CCOMDISPOPTTOTAL, "");
    EXPECT_EQ(display.CCOMSETPOSPRE, "");
}

TEST_F(CodeListInWindow, EditedCodesAreWhatTheDisplaySendsWhenItOpens) {
    std::vector<ModalScript::Step> steps;
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdSetDefault, {'U'});  // 0E
    Edit(1, std::move(steps));
    steps.clear();
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry, {VK_BACK, VK_BACK, '2', '0'});
    AddKeysOnControl(steps, kEditorTitle, WINASCII::kIdFirstEntry + 1, {'0', '9'});
    Edit(3, std::move(steps));
    list->LVSAVE();
    ::brinsolate::testing::LinkedPort peer;
    PORTDISPLAY& display = *GlobalPortDisplay();
    display.PORT("COM5");
    display.PORTOPEN();
    // The saved codes are sent in order: 0E typed for code 1 comes first, and the 20 09 typed for
    // code 3 comes last.
    EXPECT_EQ(peer.Received(), std::string("\x0E\x1B\x0B\x20\x09", 5));
    display.PORTCLOSE();
}

TEST_F(CodeListInWindow, AResetRefillsTheListWithItsDrawingHeld) {
    testing::DrawingWatch watch;
    list->RESETDEFAULT();
    // All 15 rows are added, none of them while drawing is on.
    EXPECT_EQ(watch.RowsAdded(), 15);
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch.AllDrawing());
}

TEST(CodeListHex, ListFormBothWays) {
    // An empty code becomes the single blank, and a space byte becomes "20 ".
    EXPECT_EQ(CodeToListHex(""), " ");
    EXPECT_EQ(CodeToListHex(" \t"), "20 09 ");
    EXPECT_EQ(CodeToListHex("\x1B\x5F\x30"), "1B 5F 30 ");
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {" ", ""},     {"1B 5F 30 ", "\x1B\x5F\x30"}, {"1B 5F 30", "\x1B\x5F\x30"}, {"20 ", " "}, {"1B 5", "\x1B"},
        {"1B5F ", ""}, {"1B ZZ 30 ", "\x1B"}};
    for (const auto& c : cases) EXPECT_EQ(ListHexToCode(c.text), c.bytes) << c.text;
}

}  // namespace
}  // namespace brinsolate::test
