// The icon list box's items drawn onto a canvas and read back pixel by
// pixel, the ruler item, a bad icon number, and the grouping list box's
// pairing with its list view.
#include <gtest/gtest.h>

#include <functional>

#include "choice_test_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/drawing_watch.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

// Draw uses this size as the item rectangle, so everything the item paints lands on the canvas.
constexpr int kWidth = 300;
constexpr int kHeight = 20;

class IconListBox : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown clears the application object again, so it never points at a destroyed fixture
        // member.
        SetAppObject_(&app);
        ASSERT_TRUE(window.Create());
        window.SHOW();
        // Clearing the log here leaves only the entries the test itself causes.
        window.log.clear();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // Draws item `item` (1-based) as the system would ask for it.
    void Draw(int item, UINT state = 0) {
        // The record for a whole-item redraw; itemID counts from 0, so item 1 becomes id 0.
        DRAWITEMSTRUCT record{};
        record.CtlType = ODT_LISTBOX;
        record.itemID = UINT(item - 1);
        record.itemAction = ODA_DRAWENTIRE;
        record.itemState = state;
        record.hwndItem = window.icons->HANDLE();
        // Drawing into the memory canvas lets the test read the result back pixel by pixel.
        record.hDC = canvas.Dc();
        record.rcItem = {0, 0, kWidth, kHeight};
        window.icons->DRAWITEM(record);
    }
    // The first x from `from` on with anything drawn in the item's rows; -1 when none.
    int FirstDrawnX(int from, int to = kWidth) const {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < kHeight; ++y)
                if (canvas.Pixel(x, y) != background) return x;
        return -1;
    }

    RecordingServices seam;
    _APP app;
    CHOICESWINDOW window;
    // The item background is expected in the system window colour; any other pixel counts as
    // drawn.
    const COLORREF background = ::GetSysColor(COLOR_WINDOW);
    // RGB(1, 2, 3) marks untouched pixels, so a draw that paints nothing leaves this colour in
    // place.
    testing::MemoryCanvas canvas{kWidth, kHeight, RGB(1, 2, 3)};
};

TEST_F(IconListBox, IconAndColumnsStandWhereThePositionsSay) {
    struct Case {
        const char* name;
        std::function<void(_LISTBOXICON&)> setUp;
        bool icon;
        int column1;
        int column2;
    };
    // Each case expects the icon within 16 pixels from x = 2 and each column's first pixel at most
    // 2 pixels past its position.
    const Case cases[] = {
        {"default positions", [](_LISTBOXICON&) {}, true, 25, 50},
        {"tabs from 120, 80 apart", [](_LISTBOXICON& l) { l.AUTOSETTABS(120, 80, 3); }, true, 25, 120},
        {"no icon, assigned before the items",
         [](_LISTBOXICON& l) {
             l.ASETCOLUMNTABS.clear();
             // Done before the fill, so the items come without an icon and the text starts at x =
             // 3.
             l.NOICON(true);
         },
         false, 3, 50},
    };
    for (const auto& c : cases) {
        _LISTBOXICON& box = *window.icons;
        c.setUp(box);
        // One row whose text "W\tW" puts a W into each of two columns, with value 1.
        box.FILLUSING(Array{Value(Array{Value("W\tW"), Value(1)})});
        Draw(1);
        // The icon is searched only in x 0 to 18, and the column search then starts at 19, past
        // it.
        const int icon = FirstDrawnX(0, 19);
        if (c.icon) {
            EXPECT_TRUE(icon >= 2 && icon < 2 + 16) << c.name << ": icon from x = 2, found " << icon;
        }
        const int column1 = FirstDrawnX(c.icon ? 19 : 0);
        EXPECT_TRUE(column1 >= c.column1 && column1 <= c.column1 + 2) << c.name << ": column 1 at " << column1;
        // Starting at x = 40 skips the first column's W, so the second column's W is found.
        const int column2 = FirstDrawnX(40);
        EXPECT_TRUE(column2 >= c.column2 && column2 <= c.column2 + 2) << c.name << ": column 2 at " << column2;
    }
}

TEST_F(IconListBox, AFocusedUnselectedItemGetsAFocusRectangleASelectedOneIsHighlighted) {
    window.icons->NOICON(true);
    window.icons->FILLUSING(Array{Value(Array{Value(""), Value(1)})});
    // Reads the top-left four pixels; any that differs from the highlight colour shows a frame.
    const auto framed = [&] {
        for (int x = 0; x < 4; ++x)
            if (canvas.Pixel(x, 0) != ::GetSysColor(COLOR_HIGHLIGHT)) return true;
        return false;
    };
    Draw(1, ODS_FOCUS);
    EXPECT_TRUE(framed()) << "a dotted frame on the highlight";
    Draw(1, ODS_FOCUS | ODS_SELECTED);
    EXPECT_FALSE(framed()) << "highlighted, without a frame";
}

TEST_F(IconListBox, AFillAddsItsItemsWithTheDrawingHeld) {
    testing::DrawingWatch watch;
    window.icons->FILLUSING(Array{Value("one"), Value(Array{Value("two"), Value(2)}), Value("three")});
    // The fill adds all three rows, none of them while drawing is on, and drawing is on again
    // afterwards.
    EXPECT_EQ(watch.RowsAdded(), 3);
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch.AllDrawing());
}

TEST_F(IconListBox, AnIdOfTheCountOrMoreDrawsNothing) {
    window.icons->FILLUSING(Array{Value("one")});
    // Item 2 means id 1, equal to the count of one item, so the canvas keeps its starting colour
    // at (5, 5).
    Draw(2);  // item id 1 = the count
    EXPECT_EQ(canvas.Pixel(5, 5), RGB(1, 2, 3));
}

TEST_F(IconListBox, ABadIconNumberDrawsNoIconAndIsReportedOnceAfterPainting) {
    window.icons->FILLUSING(Array());
    // The value 12 is passed as the image index that the later report names.
    window.icons->ADDITEM("W", 0, Value(1), Value(12));
    Draw(1);
    Draw(1);
    // Two draws and still no box: the report is held until painting is over.
    EXPECT_TRUE(seam.messageBoxes.empty()) << "not from inside painting";
    EXPECT_EQ(FirstDrawnX(0, 19), -1) << "no icon";
    // Settle runs the pending messages; the held report then appears exactly once despite the two
    // draws.
    Settle();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // rfind with position 0 returns 0 only when the text begins with the expected prefix.
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("ListBoxIcon: ODCGROUPS\r\nInvalid data input 'nImageIndex'='12' IN "
                                              "_ListBoxIcon:ImageHandle()",
                                              0),
              0u)
        << seam.messageBoxes[0].text;
}

TEST_F(IconListBox, ShowTabsAddsARulerItem) {
    window.icons->FILLUSING(Array());
    window.icons->SHOWTABS(12);
    // SHOWTABS(12) adds one ruler row: "T" followed by twelve digits, 1 to 9, 0, 1, 2.
    EXPECT_EQ(window.icons->GETITEM(1), "T\t1\t2\t3\t4\t5\t6\t7\t8\t9\t0\t1\t2");
    // The ruler row has the value 0.
    EXPECT_EQ(window.icons->RETVALUES()[0], Value(0));
}

// Records every group number passed to LBGROUPSELECT, in call order.
class FakeGroupedRows : public GroupedRows {
public:
    void LBGROUPSELECT(const Value& uGroup) override { groups.push_back(uGroup.AsLong()); }
    std::vector<int> groups;
};

TEST_F(IconListBox, ChoosingAGroupShowsItsRowsThenTellsTheOwner) {
    FakeGroupedRows rows;
    window.icons->LVGROUPINGLB = &rows;
    window.icons->FILLUSING(Array{Value(Array{Value("Group 1"), Value(1)}), Value(Array{Value("Group 2"), Value(2)})});
    window.log.clear();
    // Clearing after the fill leaves only the group chosen by the selection below.
    rows.groups.clear();
    window.icons->CURRENTITEMNO(2);
    // Choosing item 2 passes its value 2 to the grouped rows.
    EXPECT_EQ(rows.groups, std::vector<int>{2});
    EXPECT_EQ(window.log, std::vector<std::string>{"0x9014 123"});
    // The box holds a pointer to a local object, so it is cleared before that object goes out of
    // scope.
    window.icons->LVGROUPINGLB = nullptr;
}

}  // namespace
}  // namespace brinsolate::test
