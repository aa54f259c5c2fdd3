// The payment-type editor against the test web server, opened from the
// list with real keys and clicks: changing a type in place, adding types
// one after the other, and the answers that save nothing.
#include "members/payment_types/payment_type_grid.h"
#include "payment_types_fixture.h"

namespace brinsolate::test {
namespace {

using testing::TextOf;

constexpr int kName = WINTIPEPEMBAYARANE::kIdName;

TEST_F(PaymentTypesLive, BackspaceOnCashEditsItAndTheRowShowsTheServersRecord) {
    // A function, not a handle: Click asks for the editor on each poll, since the editor opens
    // only after earlier steps.
    const auto editor = [this] { return Editor(); };
    std::vector<Step> steps{
        ListHas(3),
        FocusGrid(),
        Key(VK_BACK),
        testing::WaitUntil([&] { return Editor() && ::GetFocus() == ::GetDlgItem(Editor(), kName); }, "the editor"),
        [&] {
            // Backspace on the first row opens the editor on that row, Cash.
            EXPECT_EQ(TextOf(Editor(), kName), "Cash");
            EXPECT_EQ(::IsDlgButtonChecked(Editor(), WINTIPEPEMBAYARANE::kIdHide), BST_UNCHECKED);
            return true;
        },
        Key(VK_END),
    };
    // Typed after End, so it follows "Cash"; Shown drops trailing blanks, so the row compares as
    // "Cash Money".
    Then(steps, Type(" Money  "));
    Then(steps,
         {
             Click(editor, WINTIPEPEMBAYARANE::kIdHide),
             Click(editor, WINTIPEPEMBAYARANE::kIdSave),
             testing::WaitUntil([&] { return !Editor() && Shown("LUNAS_TIPE") == "Cash Money"; }, "the changed row"),
             [&] {
                 // Still three rows with row 1 current: the change replaced the row where it
                 // stood.
                 EXPECT_EQ(Rows(), 3u);
                 EXPECT_EQ(CurrentRow(), 1u);
                 // The hide box started unchecked, so the one click leaves HIDE true.
                 EXPECT_TRUE(list.ODCBBROWSER1->OBDATASERVER->FIELDGET("HIDE").AsLogic());
                 EXPECT_EQ(Shown("UBAH_OL_C"), "Demo Operator");
                 EXPECT_EQ(Shown("UBAH_DT").size(), 17u) << Shown("UBAH_DT");  // "DD Mon YYYY HH:MM"
                 EXPECT_EQ(ListRequests(), 1) << "changed in place, not reloaded";
                 return true;
             },
             EndList(),
         });
    RunList(std::move(steps));
    // Only the save question: the successful save raised no other box.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save your data ?"});
    EXPECT_EQ(EditRequests(), 1);
    // EndList ends the list with 0.
    EXPECT_EQ(list.RESULT(), 0);
}

TEST_F(PaymentTypesLive, NewAddsTypesOneAfterAnotherAndAnEmptyNameSendsNothing) {
    const auto editor = [this] { return Editor(); };
    // rows and name are copied into the wait, since the step runs after savedAs has returned.
    const auto savedAs = [&](uint32_t rows, const char* name) {
        return testing::WaitUntil(
            [&, rows, name] {
                // Nothing is checked until the count has grown, so a poll that comes early does
                // not fail.
                if (Rows() != rows) return false;
                EXPECT_EQ(Shown("LUNAS_TIPE"), name) << "the new last row is current";
                EXPECT_EQ(CurrentRow(), rows);
                EXPECT_EQ(Shown("INPUT_OL_C"), "Demo Operator");
                EXPECT_EQ(Editor() ? TextOf(Editor(), kName) : "closed", "") << "the form is empty again";
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(Editor(), kName));
                return true;
            },
            std::string("the row ") + name);
    };
    std::vector<Step> steps{
        ListHas(3),
        ClickInList(WINTIPEPEMBAYARAN::kIdNew),
        testing::WaitUntil([&] { return Editor() && ::GetFocus() == ::GetDlgItem(Editor(), kName); }, "the editor"),
    };
    Then(steps, Type("Voucher"));
    Then(steps, {Click(editor, WINTIPEPEMBAYARANE::kIdSave), savedAs(4, "Voucher")});
    // The form was emptied after the first save, so this types a fresh name.
    Then(steps, Type("Gift 2"));
    Then(steps, {Click(editor, WINTIPEPEMBAYARANE::kIdSave), savedAs(5, "Gift 2")});
    // Only blanks: the save is refused on the client, adding the empty-field box as the third
    // after the two save questions.
    Then(steps, Type("   "));
    // Home, then Shift+End, selects the blanks so the typing that follows replaces them.
    Then(steps, {Click(editor, WINTIPEPEMBAYARANE::kIdSave),
                 testing::WaitUntil([&] { return seam.messageBoxes.size() == 3; }, "the empty-field box"), Key(VK_HOME),
                 [] { return testing::PressKey(VK_END, false, true); }});
    // Typed into the selection, so the blanks are gone and only the w's remain.
    Then(steps, Type(std::string(31, 'w')));
    Then(steps, {
                    [&] {
                        EXPECT_EQ(TextOf(Editor(), kName), std::string(30, 'w')) << "the 31st is not typed";
                        return true;
                    },
                    Click(editor, WINTIPEPEMBAYARANE::kIdClose),
                    testing::WaitUntil([&] { return !Editor(); }, "the editor closed"),
                    EndList(),
                });
    RunList(std::move(steps));
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Save your data ?", "Save your data ?", "Empty field Type of Payment !"}));
    EXPECT_EQ(EditRequests(), 2) << "an empty name is not sent";
    EXPECT_EQ(ListRequests(), 1) << "added without a reload";
}

// Answers of the save page that keep nothing: each is shown, and the form
// stays open as typed. A record with id 0 used to pass without a word.
TEST_F(PaymentTypesLive, ASaveThatKeepsNothingIsShownAndTheFormStaysAsTyped) {
    const struct {
        const char* arg;  // form-encoded answer of the save page
        const char* box;  // the beginning of the error box's text
    } answers[] = {
        {"%7B%22id%22%3A0%2C%22message%22%3A%22Name%20already%20used%20!%22%7D", "Name already used !"},
        {"%7B%22id%22%3A0%7D", "{\"id\":0}"},
        {"%7B%22id%22%3A", "JSONParser:"},
        {"Access%20denied", "Access denied"},
    };
    const auto editor = [this] { return Editor(); };
    std::vector<Step> steps{
        ListHas(3),
        ClickInList(WINTIPEPEMBAYARAN::kIdNew),
        testing::WaitUntil([&] { return Editor() && ::GetFocus() == ::GetDlgItem(Editor(), kName); }, "the editor"),
    };
    Then(steps, Type("Cash"));
    // Each answer gets a copy of the table row in its steps. Its fault is set just before its
    // save, and the box list is cleared so the error is always the second box, after the save
    // question.
    for (const auto& answer : answers)
        Then(steps, {
                        [&, answer] {
                            Fault("/jsphp/luntipedit.php", "text", answer.arg);
                            seam.messageBoxes.clear();
                            return true;
                        },
                        Click(editor, WINTIPEPEMBAYARANE::kIdSave),
                        testing::WaitUntil([&] { return seam.messageBoxes.size() == 2; }, "the error box"),
                        [&, answer] {
                            SCOPED_TRACE(answer.arg);
                            EXPECT_TRUE(seam.messageBoxes[1].text.starts_with(answer.box)) << seam.messageBoxes[1].text;
                            // The error box belongs to the editor, not to the list.
                            EXPECT_EQ(seam.messageBoxes[1].owner, uintptr_t(Editor()));
                            // The typed name survives, so the next answer's save sends it again.
                            EXPECT_EQ(TextOf(Editor(), kName), "Cash");
                            EXPECT_EQ(Rows(), 3u);
                            return true;
                        },
                    });
    Then(steps, {Click(editor, WINTIPEPEMBAYARANE::kIdClose),
                 testing::WaitUntil([&] { return !Editor(); }, "the editor closed"), EndList()});
    RunList(std::move(steps));
}

}  // namespace
}  // namespace brinsolate::test
