// The browse grid on a plain dialog: keys and the wheel move through the
// rows, and painting and scrolling read only the rows on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/grid/array_server.h"
#include "platform/grid/browser.h"
#include "platform/grid/data_column.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/font.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/runtime/national_format.h"
#include "platform/win32/handles.h"

namespace brinsolate::test {
namespace {

// An array server that counts the field values read from it, and refuses
// moves with an error while `refuseMoves`.
class CountingServer : public BARRAYSERVER {
public:
    CountingServer() : BARRAYSERVER(Array{Array{"ID", "N", 8, 0}, Array{"NAME", "C", 20, 0}}) {
        for (int i = 1; i <= 5000; ++i) {
            APPEND();
            FIELDPUT("ID", i);
            FIELDPUT("NAME", "name " + std::to_string(i));
        }
        GOTOP();
    }
    Value FieldOf(uint32_t recno, int pos) const override {
        ++reads;
        return BARRAYSERVER::FieldOf(recno, pos);
    }
    bool GOTO(uint32_t recno) override {
        if (refuseMoves) throw std::runtime_error("the server refused the move");
        return BARRAYSERVER::GOTO(recno);
    }
    mutable int reads = 0;
    bool refuseMoves = false;
};

class BROWSEGRIDWINDOW : public DIALOGWINDOW {
    DECLARE_CLASS(BROWSEGRIDWINDOW, DIALOGWINDOW)
};
DEFINE_CLASS(BROWSEGRIDWINDOW)

class BrowseGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.INIT(nullptr, "BrowseGridWindow", false));
        grid = window.OwnControl(std::make_unique<BBROWSER>(&window, 100, POINT{0, 0}, DIMENSION{400, 300}));
        ASSERT_TRUE(grid->USE(server, Value(), Value(), Array{Value("No."), Value("Name")}));
        grid->SHOW();
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        grid->SETFOCUS();
        testing::PumpFor(60);
    }
    void Key(WORD key, bool ctrl = false) {
        testing::PressKey(key, ctrl);
        testing::PumpFor(40);
    }

    std::shared_ptr<CountingServer> server = std::make_shared<CountingServer>();
    BROWSEGRIDWINDOW window;
    BBROWSER* grid = nullptr;
};

TEST_F(BrowseGrid, KeysMoveTheServersRecordAndTheViewFollows) {
    EXPECT_EQ(grid->GETOPENCOLUMN(2)->CAPTION, Value("Name"));
    const struct {
        WORD key;
        bool ctrl;
        uint32_t recno;
    } steps[] = {
        {VK_DOWN, false, 2}, {VK_DOWN, false, 3}, {VK_UP, false, 2}, {VK_END, true, 5000}, {VK_HOME, true, 1},
    };
    for (const auto& s : steps) {
        Key(s.key, s.ctrl);
        EXPECT_EQ(server->RECNO(), s.recno) << s.key;
        EXPECT_GT(grid->GETVISIBLEPOSFROMRECNO(s.recno), 0) << s.key;
    }
    const uint32_t page = uint32_t(grid->VISIBLEROWCOUNT());
    Key(VK_NEXT);
    EXPECT_GT(server->RECNO(), page / 2);
    EXPECT_GT(grid->GETVISIBLEPOSFROMRECNO(server->RECNO()), 0);
    EXPECT_EQ(grid->LASTRECNO(), 5000);
}

// A move of the grid's that the server refused with an error is no longer
// under way: the grid follows the server's record when it moves elsewhere.
TEST_F(BrowseGrid, AfterAMoveTheServerRefusedTheViewFollowsTheServersRecord) {
    server->refuseMoves = true;
    EXPECT_THROW(grid->SELECTIONCHANGE(0, 1, 0, 3000), std::runtime_error);
    server->refuseMoves = false;
    server->GOTO(4000);
    EXPECT_TRUE(testing::PumpUntil([&] { return grid->GETVISIBLEPOSFROMRECNO(4000) > 0; }))
        << "the view stayed where it was";
}

TEST_F(BrowseGrid, PaintingAndScrollingReadOnlyTheRowsShown) {
    const int shown = grid->VISIBLEROWCOUNT() * grid->COLUMNOPENCOUNT();
    for (int code : {SB_BOTTOM, SB_PAGEUP, SB_LINEUP, SB_TOP}) {
        server->reads = 0;
        ::SendMessageA(grid->HANDLE(), WM_VSCROLL, MAKEWPARAM(code, 0), 0);
        ::UpdateWindow(grid->HANDLE());
        EXPECT_GT(server->reads, 0) << code;
        EXPECT_LE(server->reads, shown) << code;
    }
    EXPECT_EQ(grid->FIRSTVISIBLERECNO(), 1u);
    EXPECT_EQ(server->RECNO(), 1u);  // scrolling leaves the record where it was
}

TEST_F(BrowseGrid, TheWheelScrollsLinesAndTheThumbRangeIsTheRecordCount) {
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    ::SendMessageA(grid->HANDLE(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
    EXPECT_EQ(grid->FIRSTVISIBLERECNO(), 1 + lines);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(grid->HANDLE(), SB_VERT, &info);
    EXPECT_EQ(info.nMax, 4999);
    EXPECT_EQ(info.nPos, int(lines));
}

TEST_F(BrowseGrid, AnAppendElsewhereShowsAtTheNextPaintAndAKeyCommandRunsItsMethodOrAction) {
    server->GOBOTTOM();
    server->APPEND();
    server->FIELDPUT("ID", 5001);
    testing::PumpFor(60);
    EXPECT_GT(grid->GETVISIBLEPOSFROMRECNO(5001), 0);
    grid->KEYCOMMAND().ADD(
        std::make_shared<BKEYCOMMAND>(VK_F6, false, true, false, false, RefTo(grid), Symbol("REFRESH")));
    Key(VK_F6, true);  // reaches REFRESH by its name; nothing to see but no error
    EXPECT_EQ(server->RECNO(), 5001u);

    int actions = 0;
    grid->KEYCOMMAND().ADD(std::make_shared<BKEYCOMMAND>(VK_F7, false, true, false, false, [&actions] { ++actions; }));
    testing::PressKey(VK_F7);  // without Ctrl: not this command
    testing::PressKey(VK_F7, true);
    ASSERT_TRUE(testing::PumpUntil([&] { return actions > 0; }));
    EXPECT_EQ(actions, 1) << "the key without Ctrl ran nothing";
}

// The pixels of text on a light ground.
int DarkPixels(const std::function<COLORREF(int, int)>& at, const RECT& area) {
    int dark = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = at(x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
        }
    return dark;
}

// Amounts stand whole at the right edge of their cells, their last digit
// too, however the font's advances round, in a column sized for the widest.
TEST(BrowseGridText, RightAlignedAmountsShowWhole) {
    BROWSEGRIDWINDOW window;
    ASSERT_TRUE(window.INIT(nullptr, "BrowseGridWindow", false));
    const double amounts[] = {75000, 1250000.5, 999999999.99, 0};
    auto server = std::make_shared<BARRAYSERVER>(Array{Array{"AMOUNT", "N", 14, 2}});
    for (const double amount : amounts) {
        server->APPEND();
        server->FIELDPUT("AMOUNT", amount);
    }
    server->GOTOP();
    auto* grid = window.OwnControl(std::make_unique<BBROWSER>(&window, 100, POINT{0, 0}, DIMENSION{300, 200}));
    const auto font = std::make_shared<FONT>(8, "Tahoma");
    grid->FONT(font);
    ASSERT_TRUE(grid->USE(server, Value(), Value(), Array{Value("Amount")}));
    BDATACOLUMN& column = *grid->GETCOLUMN(Value("AMOUNT"));
    column.PICTURE = "999,999,999.99";
    // Just as wide as the widest amount needs: it too shows whole.
    column.WIDTH = grid->WidthToShow(column, {Value(999999999.99)});
    grid->SHOW();
    window.SHOW();
    ::SetFocus(window.HANDLE());  // the rows in the plain colours, none selected
    testing::PumpFor(60);
    ::InvalidateRect(grid->HANDLE(), nullptr, FALSE);
    const testing::ShownPixels shown(grid->HANDLE());
    for (int row = 1; row <= int(std::size(amounts)); ++row) {
        RECT cell = grid->GETEDITRECT(1, row, 0);
        cell.right -= 1;  // the line between the columns
        cell.bottom -= 1;
        const std::string text = FormatPicture(Value(amounts[row - 1]), "999,999,999.99");
        // The same text drawn alone, nothing cut.
        const testing::MemoryCanvas alone(200, 40, RGB(255, 255, 255));
        const SelectedObject selected(alone.Dc(), font->HANDLE());
        ::SetBkMode(alone.Dc(), 1);  // transparent
        ::TextOutA(alone.Dc(), 10, 10, text.data(), int(text.size()));
        EXPECT_EQ(DarkPixels([&](int x, int y) { return shown.At(x, y); }, cell),
                  DarkPixels([&](int x, int y) { return alone.Pixel(x, y); }, RECT{0, 0, 200, 40}))
            << "\"" << text << "\" shows whole";
    }
}

}  // namespace
}  // namespace brinsolate::test
