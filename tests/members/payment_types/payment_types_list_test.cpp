// The payment-type list window against the test web server: the first page
// on opening, the plain keys within the page, the Ctrl page keys, deleting
// and the page answers a server may give.
#include "members/payment_types/payment_type_grid.h"
#include "platform/gui/window_text.h"
#include "payment_types_fixture.h"
#include "live_server.h"

namespace brinsolate::test {
namespace {

TEST_F(PaymentTypesLive, OpeningShowsTheFirstPageAndUpAndDownStayWithinIt) {
    RunList({
        ListHas(3),
        [&] {
            // One request: the first page, loaded when the window first activated.
            EXPECT_EQ(ListRequests(), 1);
            // Opening puts the first row current and the focus on the grid. The steps that follow
            // show Up on row 1 and Down on row 3 staying put, and Up from row 3 reaching Debit
            // Card.
            EXPECT_EQ(CurrentRow(), 1u);
            EXPECT_EQ(Shown("LUNAS_TIPE"), "Cash");
            EXPECT_EQ(::GetFocus(), list.ODCBBROWSER1->HANDLE());
            return true;
        },
        Key(VK_UP),
        [&] { return CurrentRow() == 1; },
        Key(VK_DOWN),
        Key(VK_DOWN),
        testing::WaitUntil([&] { return CurrentRow() == 3; }, "the third row"),
        Key(VK_DOWN),
        [&] {
            EXPECT_EQ(CurrentRow(), 3u) << "no wrap";
            EXPECT_EQ(Shown("LUNAS_TIPE"), "Transfer");
            EXPECT_EQ(ListRequests(), 1) << "no page change";
            return true;
        },
        Key(VK_UP),
        testing::WaitUntil([&] { return CurrentRow() == 2 && Shown("LUNAS_TIPE") == "Debit Card"; }, "the second row"),
        ClickInList(WINTIPEPEMBAYARAN::kIdOk),
        [&] {
            // Clicking Ok leaves the window open; EndList ends it.
            EXPECT_TRUE(::IsWindowVisible(list.HANDLE())) << "Ok has no action";
            return true;
        },
        EndList(),
    });
    // No box at all: neither the keys at the page's edges nor Ok raised one.
    EXPECT_TRUE(BoxTexts().empty());
}

// Without the mouse: from the list's grid, Tab reaches New, Edit and Delete
// and Enter presses them; the focus comes back to the button after its
// window closes.
TEST_F(PaymentTypesLive, TheKeysAloneReachAndPressNewEditAndDelete) {
    // id is copied into the wait, which runs after focusOn has returned.
    const auto focusOn = [&](int id, const char* what) {
        return testing::WaitUntil([this, id] { return ::GetFocus() == ::GetDlgItem(list.HANDLE(), id); },
                                  std::string("the focus on ") + what);
    };
    // The editor counts as shown once its name box has the focus and holds the expected text:
    // empty for New, the current row's type for Edit.
    const auto editorShows = [&](const char* name) {
        return testing::WaitUntil(
            [this, name] {
                return Editor() && ::GetFocus() == ::GetDlgItem(Editor(), WINTIPEPEMBAYARANE::kIdName) &&
                       WindowText(::GetDlgItem(Editor(), WINTIPEPEMBAYARANE::kIdName)) == name;
            },
            std::string("the editor of \"") + name + "\"");
    };
    // One step, copied into the script at both places it is used.
    const auto editorGone = testing::WaitUntil([this] { return !Editor(); }, "the editor closed");
    // Row 2 is made current first, so Edit opens on Debit Card. After each Escape the focus must
    // come back to the button that opened the editor.
    RunList({
        ListHas(3),
        focusOn(WINTIPEPEMBAYARAN::kIdList, "the list"),
        Key(VK_DOWN),
        testing::WaitUntil([&] { return CurrentRow() == 2; }, "the second row"),
        Key(VK_TAB),
        focusOn(WINTIPEPEMBAYARAN::kIdNew, "New"),
        Key(VK_RETURN),
        editorShows(""),
        Key(VK_ESCAPE),
        editorGone,
        focusOn(WINTIPEPEMBAYARAN::kIdNew, "New again"),
        Key(VK_TAB),
        focusOn(WINTIPEPEMBAYARAN::kIdEdit, "Edit"),
        Key(VK_RETURN),
        editorShows("Debit Card"),
        Key(VK_ESCAPE),
        editorGone,
        focusOn(WINTIPEPEMBAYARAN::kIdEdit, "Edit again"),
        Key(VK_TAB),
        focusOn(WINTIPEPEMBAYARAN::kIdDelete, "Delete"),
        [&] {
            // The answer is queued before Return, so the question that Return raises gets No.
            seam.AnswerMessageBoxes({IDNO});
            return testing::PressKey(VK_RETURN);
        },
        testing::WaitUntil([&] { return seam.messageBoxes.size() == 1; }, "the question"),
        EndList(),
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Delete selected record ?"});
    EXPECT_EQ(EditRequests(), 0) << "No deletes nothing";
}

TEST_F(PaymentTypesLive, CtrlPageKeysPageOncePerPress) {
    // Sixty types, so the first page cannot hold them all.
    ASSERT_EQ(testing::SwitchSettings(Scope(), "paymenttypes=60"), "Ok:1");

    // The page size, read once the first page is shown; pageFrom reads it only when its wait runs.
    uint32_t size = 0;
    // The first row of page p has id (p-1)*size+1: with 20 rows a page, page 3 starts at id 41.
    const auto pageFrom = [&](uint32_t page) {
        return testing::WaitUntil(
            [&, page] { return CurrentRow() == 1 && list.ODCBBROWSER1->ID() == (page - 1) * size + 1; },
            "page " + std::to_string(page));
    };
    RunList({
        testing::WaitUntil([&] { return Rows() > 0; }, "the first page"),
        FocusGrid(),
        [&] {
            size = Rows();
            // Integer division: with 25 rows a page, 60/25 is 2, enough for pages 2 and 3.
            EXPECT_GE(60 / size, 2u) << "the list must be longer than two pages";
            return true;
        },
        [] { return testing::PressControlKeyWithoutScanCode(VK_NEXT); },
        pageFrom(2),
        [] { return testing::PressControlKeyWithoutScanCode(VK_NEXT); },
        pageFrom(3),
        [] { return testing::PressControlKeyWithoutScanCode(VK_PRIOR); },
        pageFrom(2),
        [&] {
            // The opening load plus one for each of the three presses.
            EXPECT_EQ(ListRequests(), 4) << "one request per press";
            return true;
        },
        EndList(),
    });
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PaymentTypesLive, DeleteAsksFirstAndAServerRefusalKeepsTheList) {
    const std::string refusal = "Type of payment is in use and cannot be deleted !";
    // Kept while the list is open, to compare with the first box's owner after RunList.
    HWND listHandle = nullptr;
    RunList({
        ListHas(3),
        FocusGrid(),
        Key(VK_DOWN),
        testing::WaitUntil([&] { return CurrentRow() == 2; }, "the second row"),
        [&] {
            listHandle = list.HANDLE();
            // No to the first question: nothing must reach the server.
            seam.AnswerMessageBoxes({IDNO});
            return true;
        },
        Key(VK_DELETE),
        testing::WaitUntil([&] { return seam.messageBoxes.size() == 1; }, "the question"),
        [&] {
            EXPECT_EQ(EditRequests(), 0) << "No sends nothing";
            // The save page now answers with the refusal text, and Yes is queued so the next
            // question, from the Delete button, sends the delete.
            Fault("/jsphp/luntipedit.php", "text",
                  "Type%20of%20payment%20is%20in%20use%20and%20cannot%20be%20deleted%20!");
            seam.AnswerMessageBoxes({IDYES});
            return true;
        },
        ClickInList(WINTIPEPEMBAYARAN::kIdDelete),
        testing::WaitUntil([&] { return seam.messageBoxes.size() == 3; }, "the refusal"),
        FocusGrid(),
        [&] {
            // Three boxes have come by now: the first question, the second one answered Yes, and
            // the refusal. The rows and the current type are as before.
            EXPECT_EQ(Rows(), 3u);
            EXPECT_EQ(Shown("LUNAS_TIPE"), "Debit Card");
            EXPECT_EQ(ListRequests(), 1) << "a refused delete reloads nothing";
            // Fault off, so the next delete goes through.
            Fault("/jsphp/luntipedit.php", "");
            seam.AnswerMessageBoxes({IDYES});
            return true;
        },
        Key(VK_DELETE),
        ListHas(2),
        [&] {
            // The successful delete reloaded the page once.
            EXPECT_EQ(ListRequests(), 2);
            EXPECT_EQ(CurrentRow(), 2u) << "back on the same record number";
            // The row after the deleted one took its place.
            EXPECT_EQ(Shown("LUNAS_TIPE"), "Transfer");
            return true;
        },
        EndList(),
    });
    // Four boxes: two questions, the refusal, and the last question.
    ASSERT_EQ(seam.messageBoxes.size(), 4u);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Delete selected record ?", "Delete selected record ?", refusal,
                                                    "Delete selected record ?"}));
    // The first question is owned by the list window.
    EXPECT_EQ(seam.messageBoxes[0].owner, uintptr_t(listHandle));
}

// Page answers as a faulty server may give them: the grid takes what it can
// read and keeps its rows when the answer is no page at all; counts and ids
// are read whole or the answer is refused.
TEST_F(PaymentTypesLive, PageAnswersThatAreNotQuiteRightNeverStopTheList) {
    const struct {
        const char* arg;    // form-encoded answer of the list page
        uint32_t rows;      // rows shown afterwards
        const char* box;    // the beginning of the error box's text, or null for none
        const char* first;  // the current row's type and id
        uint32_t id;
    } answers[] = {
        {"Server%20is%20under%20maintenance", 3, "Server is under maintenance", "Cash", 1},
        {"%7B%22total%22%3A1%2C%22records%22%3A%2212abc%22%2C%22rows%22%3A%5B%5D%7D", 3,
         "The server answered an invalid record count: 12abc", "Cash", 1},  // {"total":1,"records":"12abc",...}
        {"%7B%22total%22%3A1%2C%22records%22%3A0%7D", 0, nullptr, "", 0},   // no "rows"
        {"%7B%22total%22%3A1%2C%22records%22%3A1%2C%22rows%22%3A%5B%7B%22id%22%3A%222abc%22%2C%22lunastipe%22%3A%22Two"
         "%22%7D%5D%7D",
         0, "The server answered an invalid payment type id: 2abc", "", 0},  // [{"id":"2abc",...}]: no type 2
        {"%7B%22total%22%3A1%2C%22records%22%3A1%2C%22rows%22%3A%5B%7B%22id%22%3A3%2C%22lunastipe%22%3A%22Three%22%2C%"
         "22ubaholeh%22%3A%221abc%22%7D%5D%7D",
         0, "The server answered an invalid user id: 1abc", "", 0},  // [{"id":3,...,"ubaholeh":"1abc"}]: not user 1
        {"%7B%22total%22%3A1%2C%22rows%22%3A%5B5%2C%7B%22id%22%3A9%2C%22lunastipe%22%3A7%2C%22inputoleh%22%3A"
         "2147483647%2C%22inputdatetime%22%3A%22soon%22%7D%5D%7D",
         2, nullptr, "", 0},  // [5, {"id":9,"lunastipe":7,"inputoleh":2147483647,"inputdatetime":"soon"}]
        {"%7B%22total%22%3A1%2C%22rows%22%3A7%7D", 0, nullptr, "", 0},  // "rows" no array
    };
    // The steps for every answer are built before RunList and run in table order, each starting
    // from the rows the one before left.
    std::vector<Step> steps{ListHas(3), FocusGrid()};
    for (const auto& answer : answers) {
        Then(steps,
             {
                 [&, answer] {
                     // From now on the list page answers with this text, and the box list is
                     // cleared so each answer's boxes are counted alone. Ctrl+F5 follows, and the
                     // wait ends when the row count matches and, for an answer with a box, once a
                     // box has come.
                     Fault("/jsphp/luntiplist.php", "text", answer.arg);
                     seam.messageBoxes.clear();
                     return true;
                 },
                 Key(VK_F5, true),
                 testing::WaitUntil(
                     [&, answer] { return Rows() == answer.rows && (!answer.box || !seam.messageBoxes.empty()); },
                     "the page taken"),
                 [&, answer] {
                     SCOPED_TRACE(answer.arg);
                     EXPECT_EQ(Rows(), answer.rows);
                     EXPECT_EQ(Shown("LUNAS_TIPE"), answer.first);
                     // The expected id is 0 for every answer that leaves no named type current.
                     EXPECT_EQ(list.ODCBBROWSER1->ID(), answer.id);
                     if (answer.box) {
                         EXPECT_EQ(BoxTexts().size(), 1u);
                         // Only the start of the box text is compared.
                         EXPECT_TRUE(BoxTexts().at(0).starts_with(answer.box));
                     } else {
                         EXPECT_TRUE(BoxTexts().empty());
                     }
                     return true;
                 },
             });
    }
    // The last answer leaves no rows, so Delete and Backspace have no type to act on.
    Then(steps, {Key(VK_DELETE), Key(VK_BACK),
                 [&] {
                     EXPECT_TRUE(seam.messageBoxes.empty()) << "no type, no question";
                     EXPECT_EQ(Editor(), nullptr);
                     return true;
                 },
                 EndList()});
    RunList(std::move(steps));
}

}  // namespace
}  // namespace brinsolate::test
