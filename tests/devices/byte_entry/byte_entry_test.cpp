// The byte entry and its chooser with real keys and the real mouse: what
// can be typed, the chooser's cells for each byte, picks, and the three
// empty cells that cannot be selected.
#include <gtest/gtest.h>

#include <memory>

#include "../devices_controls_host.h"
#include "core/private_messages.h"
#include "devices/byte_entry/byte_chooser.h"
#include "devices/byte_entry/byte_entry.h"
#include "platform/gui/testing/modal_script.h"

namespace brinsolate::test {
namespace {

// Holds two byte entries owned by the host window; the second only takes the focus, so that the
// first one loses it.
class ByteEntryInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The entry under test, reached through a raw pointer that the window keeps alive for as
        // long as `host` lives.
        entry = host.window.OwnControl(std::make_unique<_SLEASCIIENTRY>(&host.window, ID_ENTRY_FIRST));
        other = host.window.OwnControl(std::make_unique<_SLEASCIIENTRY>(&host.window, ID_ENTRY_SECOND));
    }
    void Type(const char* keys) {
        ::SetFocus(entry->HANDLE());
        // `WORD(*k)` works as a key code only for digits and capital letters, whose virtual-key
        // codes equal their ASCII codes.
        for (const char* k = keys; *k; ++k) testing::PressKey(WORD(*k));
        // Lets the queued key messages reach the entry before the test reads it.
        SettleDevicesHost();
    }
    void LeaveEntry() {
        ::SetFocus(other->HANDLE());
        SettleDevicesHost();
    }
    BASCIISELECT* Open() {
        ::SetFocus(entry->HANDLE());
        ::SendMessageA(entry->HANDLE(), msg::kComboEditOpenChoice, 0, 0);
        auto* chooser = dynamic_cast<WINASCIISELECT*>(entry->CHOICE());
        if (!chooser) return nullptr;
        // Waits until the chooser's window is visible, so the grid's scroll position and current
        // cell are set before anyone reads them.
        testing::PumpUntil([&] { return ::IsWindowVisible(chooser->HANDLE()) != FALSE; });
        return chooser->ODCBBROWSER1;
    }
    bool Closed() {
        // Both conditions must hold, so that the next `Open` creates a new chooser instead of
        // finding the old one.
        return testing::PumpUntil([&] { return !entry->ISCHOICEOPEN() && entry->CHOICE() == nullptr; });
    }
    // The pointer onto a cell of the grid (1-based visible row and open column).
    static void PointAtCell(BASCIISELECT& grid, int row, int column) {
        int left = 0;
        // The column's left edge is the sum of the widths of the columns before it; for column 3
        // that is width 1 plus width 2.
        for (int i = 1; i < column; ++i) left += grid.GETOPENCOLUMN(i)->WIDTH;
        RECT client{};
        ::GetClientRect(grid.HANDLE(), &client);
        ::POINT at{left + grid.GETOPENCOLUMN(column)->WIDTH / 2, (row - 1) * grid.ROWHEIGHT() + grid.ROWHEIGHT() / 2};
        ::ClientToScreen(grid.HANDLE(), &at);
        // Moves the real pointer, so the following button presses land on that cell.
        testing::MovePointerToScreen(at.x, at.y);
    }
    static void DoubleClick() {
        // Two press and release pairs sent back to back, so they fall inside the system's
        // double-click time and distance.
        for (int i = 0; i < 2; ++i) {
            testing::LeftButton(true);
            testing::LeftButton(false);
        }
    }

    // Declared before the entry pointers, so the host is constructed first.
    DevicesControlsHostScope host;
    _SLEASCIIENTRY* entry = nullptr;
    _SLEASCIIENTRY* other = nullptr;
};

TEST_F(ByteEntryInWindow, TakesTwoHexadecimalDigitsOnlyAndReadsTheirByte) {
    // 'G' and 'Z' are refused as letters beyond F, and '7' is refused as a third character, which
    // leaves "1B", or 27.
    Type("1GZB7");
    EXPECT_EQ(entry->TEXTVALUE(), "1B") << "no letter beyond F, no third character";
    EXPECT_TRUE(entry->ISVALIDENTRY());
    EXPECT_TRUE(entry->ISVALIDENTRYEX());
    EXPECT_EQ(entry->HEXAVALUE(), "1B");
    EXPECT_EQ(entry->ASCIIVALUE(), 27u);

    entry->VALUE(Value(""));
    Type("7");
    EXPECT_FALSE(entry->ISVALIDENTRY());
    EXPECT_EQ(entry->HEXAVALUE(), "");
    // 256, one past the largest byte, is what a half-typed entry reads as.
    EXPECT_EQ(entry->ASCIIVALUE(), 256u);
    LeaveEntry();
    EXPECT_EQ(entry->TEXTVALUE(), "") << "a single digit never stays";
    EXPECT_FALSE(entry->ISVALIDENTRYEX());
}

TEST_F(ByteEntryInWindow, ValueSelectSetsDigitsOrEmptiesButNotOnAReadOnlyOrDisabledEntry) {
    // The byte is written as two digits, so 10 becomes "0A"; 300 lies outside 0..255 and empties
    // the entry.
    entry->VALUESELECT(10);
    EXPECT_EQ(entry->TEXTVALUE(), "0A");
    entry->VALUESELECT(0);
    EXPECT_EQ(entry->TEXTVALUE(), "00");
    EXPECT_EQ(entry->ASCIIVALUE(), 0u);
    entry->VALUESELECT(300);
    EXPECT_EQ(entry->TEXTVALUE(), "");
    // Runs once read-only and once disabled, starting from "41" each time; both states are undone
    // at the end of a pass.
    for (bool disabled : {false, true}) {
        entry->VALUESELECT(0x41);
        if (disabled) entry->DISABLE();
        else entry->READONLY(true);
        entry->VALUESELECT(10);
        entry->VALUESELECT(300);
        EXPECT_EQ(entry->TEXTVALUE(), "41") << disabled;
        EXPECT_EQ(Open(), nullptr) << "no chooser on a read-only or disabled entry";
        entry->READONLY(false);
        entry->ENABLE();
    }
}

TEST_F(ByteEntryInWindow, EachByteHasItsCellAndReadsBack) {
    BASCIISELECT* grid = Open();
    ASSERT_TRUE(grid);
    const struct {
        uint32_t byte, row;
        int column;
    } cases[] = {{256, 1, 1},  {0, 2, 1},   {27, 29, 1},  {50, 52, 1}, {51, 1, 2},
                 {102, 52, 2}, {103, 1, 3}, {206, 52, 4}, {207, 1, 5}, {255, 49, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid->SELECTID(c.byte), c.byte);
        EXPECT_EQ(grid->CURRENTRECNO(), c.row) << c.byte;
        EXPECT_EQ(grid->CURRENTCOLUMN(), c.column) << c.byte;
        EXPECT_EQ(grid->SELECTID(), c.byte);
    }
    // The cell text is the byte in decimal, then in hex, then as a character.
    EXPECT_EQ(BASASCIISELECT::TextOf(65), " 65 41  A");
    EXPECT_EQ(grid->OBDATASERVER->LASTREC(), 52u);
}

TEST_F(ByteEntryInWindow, OpensOnTheEntrysByte) {
    const struct {
        const char* digits;
        uint32_t row;
        int column;
    } cases[] = {{"1B", 29, 1}, {"FF", 49, 5}, {"33", 1, 2}, {"", 1, 1}};
    for (const auto& c : cases) {
        entry->VALUE(Value(c.digits));
        BASCIISELECT* grid = Open();
        ASSERT_TRUE(grid) << c.digits;
        EXPECT_EQ(grid->CURRENTRECNO(), c.row) << c.digits;
        EXPECT_EQ(grid->CURRENTCOLUMN(), c.column) << c.digits;
        ::SendMessageA(entry->HANDLE(), msg::kComboEditChoiceClosed, 0, 0);
        ASSERT_TRUE(Closed());
    }
}

TEST_F(ByteEntryInWindow, ADoubleClickPicksTheByteNoneEmptiesAndZeroIsAByteToo) {
    const struct {
        const char* before;
        int row, column;
        const char* after;
    } cases[] = {{"", 29, 1, "1B"}, {"1B", 1, 1, ""}, {"41", 2, 1, "00"}, {"", 2, 2, "34"}};
    for (const auto& c : cases) {
        entry->VALUE(Value(c.before));
        BASCIISELECT* grid = Open();
        ASSERT_TRUE(grid);
        // Selecting 27 scrolls row 29 into view, and selecting 256 scrolls to the top; the visible
        // row is then `row - FIRSTVISIBLERECNO() + 1`, so row 29 with row 20 on top is visible row
        // 10.
        grid->SELECTID(c.row == 29 ? 27u : 256u);  // row 29 shown, or the top
        PointAtCell(*grid, int(c.row - grid->FIRSTVISIBLERECNO() + 1), c.column);
        DoubleClick();
        ASSERT_TRUE(Closed()) << c.before << " -> " << c.after;
        EXPECT_EQ(entry->TEXTVALUE(), c.after);
    }
}

TEST_F(ByteEntryInWindow, TheEmptyCellsOfTheLastColumnCannotBeSelected) {
    BASCIISELECT* grid = Open();
    ASSERT_TRUE(grid);
    grid->SELECTID(255);
    ::SetFocus(grid->HANDLE());
    // Byte 255 is on row 49 of column 5; Down would go to row 50, which is empty.
    testing::PressKey(VK_DOWN);
    SettleDevicesHost();
    EXPECT_EQ(grid->SELECTID(), 255u) << "Down stops above the empty cells";
    EXPECT_EQ(grid->CURRENTRECNO(), 49u);

    // Selecting 206 brings row 52 into view, so that its empty cell in column 5 can be clicked.
    grid->SELECTID(206);  // row 52, column 4: beside an empty cell
    PointAtCell(*grid, int(52 - grid->FIRSTVISIBLERECNO() + 1), 5);
    testing::LeftButton(true);
    testing::LeftButton(false);
    SettleDevicesHost();
    EXPECT_EQ(grid->SELECTID(), 206u) << "a click on an empty cell selects nothing";
    EXPECT_TRUE(entry->ISCHOICEOPEN());
}

}  // namespace
}  // namespace brinsolate::test
