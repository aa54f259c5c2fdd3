// The history window: the member and the last row's balance, the grid's
// columns behind the tick column, Space ticking rows, and Print handing the
// ticked record numbers (or all rows) to the statement.
#include "members/history/mutation_window.h"

#include "booking_fixture.h"
#include "data/grid/framework_browser.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "members/reports/receipt_windows.h"
#include "platform/grid/data_column.h"
#include "printed_pages.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

constexpr const char* kHistoryMoneyPicture = "999,999,999.99";

std::shared_ptr<BASMUTATION> HistoryOfLines(int rows) {
    auto history = std::make_shared<BASMUTATION>();
    for (int i = 1; i <= rows; ++i) {
        history->APPEND();
        history->FIELDPUT("TANGGAL", Value(Date::FromYMD(2024, 3, i)));
        history->FIELDPUT("PUKUL", Value("09:0" + std::to_string(i)));
        history->FIELDPUT("CATATAN", Value("Line " + std::to_string(i)));
        history->FIELDPUT("DEBET", Value(1000.0 * i));
        history->FIELDPUT("SALDO", Value(1000.0 * i * (i + 1) / 2));
        history->FIELDPUT("ID", Value(i));
    }
    history->GOTOP();
    return history;
}

class MutationWindow : public BookingTest {
protected:
    void SetUp() override {
        BookingTest::SetUp();
        TheBranch().CVALUEPICT = kHistoryMoneyPicture;
        member->CKODE = "H-1";
        member->CNAMA = "Hadi   ";
        member->WJENISKEL = 1;
    }
    std::shared_ptr<DBMEMBER> member = std::make_shared<DBMEMBER>();
};

TEST_F(MutationWindow, ShowsTheMemberTheLastBalanceAndTheColumnsBehindTheTicks) {
    WINMUTATION window;
    ASSERT_TRUE(window.INIT(nullptr, member, HistoryOfLines(12)));
    EXPECT_EQ(testing::TextOf(window.HANDLE(), WINMUTATION::kIdNama), "Hadi");
    EXPECT_EQ(testing::TextOf(window.HANDLE(), WINMUTATION::kIdSaldo), "     78.000,00") << "leading blanks kept";
    _BBROWSER& grid = *window.Grid();
    EXPECT_EQ(grid.GETOPENCOLUMN(1), static_cast<BDATACOLUMN*>(grid.CheckColumn().get()));
    struct ColumnCase {
        const char* caption;
        int width;
        const char* picture;
    };
    const ColumnCase columns[] = {{"DATE", 80, ""},
                                  {"TIME", 40, ""},
                                  {"DESCRIPTION", 200, ""},
                                  {"DEBIT", 100, kHistoryMoneyPicture},
                                  {"CREDIT", 100, kHistoryMoneyPicture},
                                  {"BALANCE", 100, kHistoryMoneyPicture},
                                  {"BRANCH", 100, ""},
                                  {"INPUT-IP", 100, ""},
                                  {"COMPUTER", 100, ""}};
    for (size_t i = 0; i < std::size(columns); ++i) {
        const BDATACOLUMN* column = grid.GETOPENCOLUMN(int(i) + 2);
        ASSERT_NE(column, nullptr) << columns[i].caption;
        EXPECT_EQ(column->CAPTION.AsString(), columns[i].caption);
        // At the window's width the columns through BALANCE do not fit: the
        // description gives up what they lack.
        if (std::string(columns[i].caption) == "DESCRIPTION") EXPECT_LT(column->WIDTH, columns[i].width);
        else EXPECT_EQ(column->WIDTH, columns[i].width) << columns[i].caption;
        EXPECT_EQ(column->PICTURE, columns[i].picture) << columns[i].caption;
    }
    EXPECT_EQ(grid.GETOPENCOLUMN(11), nullptr) << "the id is not shown";

    // The balance is read without scrolling: its column ends inside the
    // grid, beside the vertical scroll bar.
    const RECT balance = grid.GETEDITRECT(grid.GETOPENCOLUMNNO(Value("SALDO")), 1, 0);
    RECT client{};
    ::GetClientRect(grid.HANDLE(), &client);
    EXPECT_GT(balance.right, balance.left);
    EXPECT_LE(balance.right, client.right - ::GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(MutationWindow, PrintsTheTickedLinesOrAllOfThem) {
    WINMUTATION window;
    ASSERT_TRUE(window.INIT(nullptr, member, HistoryOfLines(5)));
    seam.AnswerMessageBoxes({IDNO, IDNO});  // "Preview?" No: print
    HWND statement = nullptr;
    const Step tickCurrent = [] { return testing::PressKey(VK_SPACE); };
    // The grid opens on the last row, whose balance the window shows.
    const Step up = [] { return testing::PressKey(VK_UP); };
    const Step print = [&] {
        return ::PostMessageA(::GetDlgItem(window.HANDLE(), WINMUTATION::kIdPrint), BM_CLICK, 0, 0) != FALSE;
    };
    std::vector<Step> steps{[&] { return ::GetFocus() == window.Grid()->HANDLE(); },
                            [&] { return window.Grid()->CURRENTRECNO() == 5; },
                            up,
                            tickCurrent,
                            up,
                            up,
                            tickCurrent,
                            [&] { return window.Grid()->CHECKBOXESSELECTEDCOUNT() == 2; },
                            print,
                            ActiveTitled("Print", statement),
                            [&] { return testing::ClickControl(statement, WINCETAK::kIdPrint); },
                            [&] { return testing::ClickControl(statement, WINCETAK::kIdClose); },
                            [&] {
                                window.Grid()->UNCHECKALL();
                                return print();
                            },
                            ActiveTitled("Print", statement),
                            [&] { return testing::ClickControl(statement, WINCETAK::kIdPrint); },
                            [&] { return testing::ClickControl(statement, WINCETAK::kIdClose); },
                            [&] { return testing::ClickControl(window.HANDLE(), WINMUTATION::kIdClose); }};
    EXPECT_EQ(RunModal(window, std::move(steps)), 0);
    const std::vector<std::string> pages = report::testing::PrintedPages(2);
    ASSERT_EQ(pages.size(), 2u);
    for (const char* ticked : {"Line 2", "Line 4"}) EXPECT_NE(pages[0].find(ticked), std::string::npos) << pages[0];
    for (const char* other : {"Line 1", "Line 3", "Line 5"})
        EXPECT_EQ(pages[0].find(other), std::string::npos) << pages[0];
    for (const char* line : {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5"})
        EXPECT_NE(pages[1].find(line), std::string::npos) << pages[1];
}

}  // namespace
}  // namespace brinsolate::test
