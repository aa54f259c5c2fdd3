// The server-paged grid end to end under Wine: a window like the payment
// types window fills its in-memory table from the test server's list page
// through every window's loader; real keys and clicks page, caption clicks
// sort on the server, and the server counts the requests.
#include <gtest/gtest.h>

#include "core/json/json_object.h"
#include "core/private_messages.h"
#include "live_server.h"
#include "payment_types_test_window.h"
#include "platform/gui/app.h"
#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "data/grid/browser_http_loader.h"
#include "link/server/paged_list_request.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

namespace {

using testing::Environment;
using testing::LogIn;
using testing::SwitchFault;
using testing::SwitchSettings;

// The scope is "pg_" plus the test's name, so each test works on a database of its own on the
// server.
std::string PagedScope() {
    return std::string("pg_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

class PagedListLive : public ::testing::Test {
protected:
    // The app object and the loader are set before the window is created, and the loader sends
    // every grid load through the logged-in session. The seeded 95 payment types and the fixed
    // list time are what the tests' counts and "04-04-2024 13:45" rest on.
    void SetUp() override {
        ASSERT_FALSE(Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
        SetAppObject_(&app);
        LogIn(session, PagedScope());
        SetBrowserHttpLoader(
            [this](WINDOW& window, const HTTPLOADDATAPARAM& param) { return LoadPagedList(window, session, param); });
        ASSERT_EQ(SwitchSettings(PagedScope(), "paymenttypes=95&datetime=2024-04-04%2013:45:10"), "Ok:1");
        ASSERT_TRUE(window.Create());
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        window.grid->SETFOCUS();
        Settle();
    }
    // The loader is cleared because its lambda holds this, which ends with the fixture.
    void TearDown() override {
        SetBrowserHttpLoader({});
        SetAppObject_(nullptr);
    }
    static void Settle() { testing::PumpFor(60); }
    int Requests() {
        // The server's count of list-page requests for this scope, or -1 when it does not answer
        // "Ok:".
        const std::string answer = SwitchSettings(PagedScope(), "requests=/jsphp/luntiplist.php");
        return answer.starts_with("Ok:") ? std::stoi(answer.substr(3)) : -1;
    }
    std::string Text(unsigned id) const { return WindowText(::GetDlgItem(window.HANDLE(), int(id))); }
    // The page size follows from the grid's visible rows, so it depends on the window's size.
    uint32_t PageSize() const { return PagedListState::PageSize(window.grid->VISIBLEROWCOUNTEX()); }
    int FirstId() { return window.table->FIELDGET("ID").AsLong(); }

    _APP app;
    RecordingServices seam;
    QZHTTP session;
    PAYMENTTYPESTESTWINDOW window;
};

// Control ids of the paging bar, counted from its first id.
constexpr unsigned kPagedRange = msg::kIdPagedGridNavFirst + 1, kPagedRefresh = kPagedRange + 1,
                   kPagedFirst = kPagedRange + 2, kPagedNext = kPagedRange + 4, kPagedLast = kPagedRange + 5,
                   kPagedPage = kPagedRange + 6, kPagedTime = kPagedRange + 8;

TEST_F(PagedListLive, RealKeysAndClicksAskOnePageEach) {
    window.grid->HTTPREFRESH();
    ASSERT_EQ(Requests(), 1);
    const uint32_t size = PageSize();
    // Rounded up: a page size of 20 gives (95 + 19) / 20 = 5 pages.
    const uint32_t pages = (95 + size - 1) / size;
    ASSERT_GE(pages, 3u) << "the window shows too many rows for this test";
    EXPECT_EQ(Text(kPagedRange), "1 - " + std::to_string(size) + " / 95");
    EXPECT_EQ(Text(kPagedTime), "04-04-2024 13:45");
    EXPECT_EQ(window.table->LASTREC(), size);  // the table holds only the page's rows

    const struct {
        WORD key;
        uint32_t page;
    } keys[] = {{VK_NEXT, 2}, {VK_END, pages}, {VK_PRIOR, pages - 1}, {VK_HOME, 1}, {VK_F5, 1}};
    int expected = 1;
    // The keys run twice, once with the grid focused and once with control 200 focused, and each
    // press must cost exactly one request.
    for (bool inGrid : {true, false}) {
        if (inGrid) window.grid->SETFOCUS();
        else ::SetFocus(::GetDlgItem(window.HANDLE(), 200));
        Settle();
        for (const auto& key : keys) {
            SCOPED_TRACE(::testing::Message() << (inGrid ? "grid " : "edit ") << key.key);
            testing::PressControlKeyWithoutScanCode(key.key);
            Settle();
            EXPECT_EQ(Requests(), ++expected);
            EXPECT_EQ(Text(kPagedPage), std::to_string(key.page));
            // The list comes in id order, so page p starts at id (p - 1) * size + 1: page 2 of 20
            // rows starts at 21.
            EXPECT_EQ(FirstId(), int((key.page - 1) * size + 1));
            EXPECT_LE(window.table->LASTREC(), size);
        }
    }
    // From page 1 after F5 come Last, First, Next, then a Refresh of page 2, which is why the
    // first id ends at size + 1.
    for (unsigned button : {kPagedLast, kPagedFirst, kPagedNext, kPagedRefresh}) {
        testing::ClickWindow(::GetDlgItem(window.HANDLE(), int(button)));
        Settle();
        EXPECT_EQ(Requests(), ++expected) << button;
    }
    EXPECT_EQ(FirstId(), int(size + 1));
}

TEST_F(PagedListLive, CaptionClicksSortOnTheServerAndTheListCanShrink) {
    window.grid->HTTPREFRESH();
    const uint32_t size = PageSize();
    const auto clickCaption = [&](int column) {
        const RECT cell = window.grid->GETEDITRECT(column, 1, 0);
        ::POINT at{(cell.left + cell.right) / 2, window.grid->ICAPTIONHEIGHT() / 2};
        ::ClientToScreen(window.grid->HANDLE(), &at);
        testing::MovePointerToScreen(at.x, at.y);
        testing::LeftButton(true);
        testing::LeftButton(false);
        Settle();
    };
    // ID is the sort column already, so its caption turns the order to descending.
    clickCaption(1);  // ID again: descending
    EXPECT_EQ(FirstId(), 95);
    // Names sort as text, so "Type 10" follows "Type 1". The blank in the 7-character prefix tells
    // the two apart.
    clickCaption(2);  // by name ascending: "Type 1", "Type 10", ...
    EXPECT_EQ(window.table->FIELDGET("LUNASTIPE").AsString().substr(0, 7), "Type 1 ");
    window.table->SKIP(1);
    EXPECT_EQ(window.table->FIELDGET("LUNASTIPE").AsString().substr(0, 7), "Type 10");
    // The first refresh plus one request per caption click.
    EXPECT_EQ(Requests(), 3);

    window.grid->HTTPLASTPAGE();
    // Shrinking the list to size + 2 rows under the last page leaves two pages, and the refresh
    // shows page 2 with its 2 rows.
    ASSERT_EQ(SwitchSettings(PagedScope(), "paymenttypes=" + std::to_string(size + 2)), "Ok:1");
    window.grid->HTTPREFRESH();
    EXPECT_EQ(Text(kPagedPage), "2");
    EXPECT_EQ(Text(kPagedRange),
              std::to_string(size + 1) + " - " + std::to_string(size + 2) + " / " + std::to_string(size + 2));
    EXPECT_EQ(window.table->LASTREC(), 2u);
}

TEST_F(PagedListLive, AFaultedPageKeepsTheRowsAndShowsTheAnswer) {
    window.grid->HTTPREFRESH();
    const uint32_t size = PageSize();
    const struct {
        const char* kind;
        const char* arg;  // form-encoded
        const char* box;  // the start of the error box's text
    } faults[] = {
        {"text", "Server%20is%20under%20maintenance", "Server is under maintenance"},
        {"text", "%5B1%2C2%5D", "[1,2]"},  // an array is no answer object
        {"text", "%7B%22total%22%3A", "JSONParser:"},
        {"drop", "", "HTTP: "},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.arg);
        ASSERT_EQ(SwitchFault(PagedScope(), "/jsphp/luntiplist.php", fault.kind, fault.arg), "Ok:1");
        seam.messageBoxes.clear();
        window.grid->HTTPNEXTPAGE();
        // Each fault gives one error box, owned by the window, and the rows of page 1 stay while
        // the page field reads 2.
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        EXPECT_TRUE(seam.messageBoxes[0].text.starts_with(fault.box)) << seam.messageBoxes[0].text;
        EXPECT_EQ(seam.messageBoxes[0].owner, uintptr_t(window.HANDLE()));
        EXPECT_EQ(window.table->LASTREC(), size);  // the rows, counts and time stay
        EXPECT_EQ(FirstId(), 1);
        EXPECT_EQ(Text(kPagedTime), "04-04-2024 13:45");
        EXPECT_EQ(Text(kPagedPage), "2");
        // The fault is switched off and page 1 asked for again, so each fault starts from the same
        // state.
        ASSERT_EQ(SwitchFault(PagedScope(), "/jsphp/luntiplist.php", ""), "Ok:1");
        window.grid->HTTPFIRSTPAGE();
    }
}

TEST_F(PagedListLive, TheWindowTakesNoInputWhileItsPageLoads) {
    int pumped = 0;
    bool enabledMidRequest = true;
    // The transport lets the queue run while it waits: a click on New then
    // would open its window under the request.
    session.SetMessagePump([&] {
        // Only the first pump records, while the request is still waiting.
        if (++pumped == 1) enabledMidRequest = ::IsWindowEnabled(window.HANDLE());
        ApplicationExec(1);
    });
    window.grid->HTTPREFRESH();
    // The plain pump replaces the one that captures this test's locals.
    session.SetMessagePump([] { ApplicationExec(1); });
    ASSERT_GE(pumped, 1);
    EXPECT_FALSE(enabledMidRequest);
    EXPECT_TRUE(::IsWindowEnabled(window.HANDLE()));

    // A window disabled already (under a modal one) stays so.
    ::EnableWindow(window.HANDLE(), FALSE);
    // The load must not enable a window it found disabled.
    window.grid->HTTPREFRESH();
    EXPECT_FALSE(::IsWindowEnabled(window.HANDLE()));
    ::EnableWindow(window.HANDLE(), TRUE);
}

TEST_F(PagedListLive, AResizeMovesTheBar) {
    window.grid->HTTPREFRESH();
    const RECT grid = RectOnCanvas(window.grid->HANDLE());
    ::MoveWindow(window.grid->HANDLE(), grid.left, grid.top, grid.right - grid.left - 40, 200, TRUE);
    const RECT bar = RectOnCanvas(::GetDlgItem(window.HANDLE(), int(msg::kIdPagedGridNavFirst)));
    // The bar stays under the grid's new bottom and takes its new width.
    EXPECT_EQ(bar.top, grid.top + 200);
    EXPECT_EQ(bar.right - bar.left, grid.right - grid.left - 40);
}

}  // namespace
}  // namespace brinsolate
