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
#include "platform/gui/font.h"
#include "platform/win32/handles.h"
#include "printed_pages.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

constexpr const char* kHistoryMoneyPicture = "999,999,999.99";
constexpr const char* kLongBranch = "Head Office Jakarta Selatan";

// The width of a text in a font of the grid's face, in pixels.
int TextWidth(const std::string& text, bool bold) {
    const FONT font(8, "Tahoma", bold);
    const WindowDc screen(nullptr);
    const SelectedObject selected(screen.get(), font.HANDLE());
    ::SIZE extent{};
    ::GetTextExtentPoint32A(screen.get(), text.data(), int(text.size()), &extent);
    return int(extent.cx);
}

std::shared_ptr<BASMUTATION> HistoryOfLines(int rows) {
    auto history = std::make_shared<BASMUTATION>();
    for (int i = 1; i <= rows; ++i) {
        history->APPEND();
        history->FIELDPUT("TANGGAL", Value(Date::FromYMD(2024, 3, i)));
        history->FIELDPUT("PUKUL", Value("09:0" + std::to_string(i)));
        history->FIELDPUT("CATATAN", Value("Line " + std::to_string(i)));
        history->FIELDPUT("DEBET", Value(1000.0 * i));
        history->FIELDPUT("SALDO", Value(1000.0 * i * (i + 1) / 2));
        history->FIELDPUT("CABANG", Value(i % 3 ? "Head Office" : kLongBranch));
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
    // Each column shows its caption and its widest value whole (an amount
    // the widest its picture shows, in the national format), the cell's
    // inner space of 2 pixels on either side and the caption's 3 counted.
    struct ColumnCase {
        const char* caption;
        const char* widest;  // nullptr: the description, which takes what is left
        const char* picture;
    };
    const ColumnCase columns[] = {{"DATE", "12/03/2024", ""},
                                  {"TIME", "09:01", ""},
                                  {"DESCRIPTION", nullptr, ""},
                                  {"DEBIT", "999.999.999,99", kHistoryMoneyPicture},
                                  {"CREDIT", "999.999.999,99", kHistoryMoneyPicture},
                                  {"BALANCE", "999.999.999,99", kHistoryMoneyPicture},
                                  {"BRANCH", kLongBranch, ""},
                                  {"INPUT-IP", "", ""},
                                  {"COMPUTER", "", ""}};
    for (size_t i = 0; i < std::size(columns); ++i) {
        const ColumnCase& c = columns[i];
        const BDATACOLUMN* column = grid.GETOPENCOLUMN(int(i) + 2);
        ASSERT_NE(column, nullptr) << c.caption;
        EXPECT_EQ(column->CAPTION.AsString(), c.caption);
        EXPECT_EQ(column->PICTURE, c.picture) << c.caption;
        if (!c.widest) continue;
        EXPECT_GE(column->WIDTH, TextWidth(c.widest, false) + 4) << c.caption << ": its widest value";
        EXPECT_GE(column->WIDTH, TextWidth(c.caption, true) + 6) << c.caption << ": its caption";
    }
    EXPECT_EQ(grid.GETOPENCOLUMN(11), nullptr) << "the id is not shown";

    // The balance and the branch are read without scrolling and no column
    // shows cut at the grid's edge: the branch ends there, the description
    // taking the width the others leave.
    RECT client{};
    ::GetClientRect(grid.HANDLE(), &client);
    for (const char* field : {"SALDO", "CABANG"}) {
        const RECT cell = grid.GETEDITRECT(grid.GETOPENCOLUMNNO(Value(field)), 1, 0);
        EXPECT_GT(cell.right, cell.left) << field;
        EXPECT_LE(cell.right, client.right) << field;
    }
    EXPECT_EQ(grid.GETEDITRECT(grid.GETOPENCOLUMNNO(Value("INPUTIP")), 1, 0).left, client.right)
        << "the column after the branch begins past the edge";
    EXPECT_GE(grid.GETCOLUMN(Value("CATATAN"))->WIDTH, 80) << "the description keeps room for a remark";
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
