// The framework grid's owner hooks, key command, menus and additions.
#include "core/private_messages.h"
#include "data/grid/grid_lines_grey.h"
#include "grid_test_window.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate::test {
namespace {

using GridHooks = GridWindowTest;

// Ctrl+Alt+F3 shows one message box captioned Info. For each open column the text holds CR LF, the
// name, three spaces, a colon and the width, so 40 and 120 appear exactly as set. The recording
// services answer IDOK so the box does not block.
TEST_F(GridHooks, CtrlAltF3ShowsTheOpenColumnsNamesAndWidths) {
    RecordingServices services;
    services.AnswerMessageBoxes({IDOK});
    Show(HistoryTable(5), {"ID", "CATATAN"});
    window.grid->GETOPENCOLUMN(1)->WIDTH = 40;
    window.grid->GETOPENCOLUMN(2)->WIDTH = 120;
    TypeKey(VK_F3, true, true);
    testing::PumpUntil([&] { return !services.messageBoxes.empty(); });
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].caption, "Info");
    EXPECT_EQ(services.messageBoxes[0].text, "\r\nID   : 40\r\nCATATAN   : 120");
}

// An item added for place 3 makes a menu at place 3 only, with one item. Adding one for place 7,
// which does not exist, makes nothing, and deleting 9001 leaves the place-3 popup empty.
TEST_F(GridHooks, MenuPlaceThreeGetsAnEmptyMenuAndNoOtherPlace) {
    Show(HistoryTable(5), {"ID"});
    window.grid->MENUCONTEXTADD(false, 9001, HYPERLABEL("TRYME"_sym, "Try"), Value(3));
    EXPECT_FALSE(window.grid->GETCONTEXTMENU(1));
    EXPECT_FALSE(window.grid->GETCONTEXTMENU(2));
    ASSERT_TRUE(window.grid->GETCONTEXTMENU(3));
    const HMENU popup = window.grid->GETCONTEXTMENU(3)->GETSUBMENU(0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(::GetMenuItemCount(popup), 1);
    window.grid->MENUCONTEXTADD(true, 9002, HYPERLABEL("TRYMORE"_sym, "More"), Value(7));  // no place 7: nothing
    EXPECT_FALSE(window.grid->GETCONTEXTMENU(7));
    window.grid->MENUCONTEXTDELETE(9001, Value(3));
    EXPECT_EQ(::GetMenuItemCount(popup), 0);
}

TEST_F(GridHooks, AFalseFromTheOwnerStopsANotificationNilAndTrueDoNot) {
    Show(HistoryTable(5), {"ID"});
    struct Case {
        Value answer;
        Value expected;
    };
    // Only an explicit false from the owner stops the notification; an empty Value and true both
    // let it go on. The owner is called exactly once in each case.
    const Case cases[] = {{Value(false), Value(false)}, {Value(), Value(true)}, {Value(true), Value(true)}};
    for (const auto& c : cases) {
        window.notifyAnswer = c.answer;
        window.notifications = 0;
        EXPECT_EQ(window.grid->NOTIFY(grid_notify::kFieldChange), c.expected) << c.answer.TypeLetter();
        EXPECT_EQ(window.notifications, 1);
    }
    window.notifications = 0;
    // Moving the server's record also notifies the owner once, without any call to NOTIFY.
    window.data->GOTO(3);  // the server's own changes reach the owner too
    EXPECT_EQ(window.notifications, 1);
}

TEST_F(GridHooks, FocusChangesReachTheOwnerAndTheNextCellMessageWithoutHooksDoesNothing) {
    Show(HistoryTable(5), {"ID", "CATATAN"});
    ::SetFocus(window.HANDLE());
    ::SetFocus(::GetDlgItem(window.HANDLE(), 200));
    window.grid->SETFOCUS();
    Settle();
    EXPECT_EQ(window.log, (std::vector<std::string>{"BROWSERFOCUSCHANGE lost", "BROWSERFOCUSCHANGE got"}));
    const int column = window.grid->CURRENTCOLUMN();
    ::SendMessageA(window.grid->HANDLE(), msg::kGridNextCell, 0, 0);
    EXPECT_EQ(window.grid->CURRENTCOLUMN(), column);
}

TEST_F(GridHooks, ADoubleClickOnACellCallsTheOwner) {
    Show(HistoryTable(20), {"ID", "CATATAN"});
    const ::POINT cell = CellOnScreen(*window.grid, 2, 4);
    testing::MovePointerToScreen(cell.x, cell.y);
    // Two press-release pairs at the same point make a double click, which also moves the grid to
    // record 4 and column 2.
    for (int i = 0; i < 2; ++i) {
        testing::LeftButton(true);
        testing::LeftButton(false);
    }
    testing::PumpUntil([&] { return !window.log.empty(); });
    EXPECT_EQ(window.log, (std::vector<std::string>{"CELLDOUBLECLICK"}));
    EXPECT_EQ(window.data->RECNO(), 4u);
    EXPECT_EQ(window.grid->CURRENTCOLUMN(), 2);
}

TEST_F(GridHooks, RowNumbersAlignmentsAutoNumbersAndGreyLines) {
    Show(HistoryTable(300), {"ID", "CATATAN"});
    BBROWSER& grid = *window.grid;
    window.data->GOTO(3);
    // MYGETROWNO answers the row on screen: 3 for record 3, and 0 for record 250, which is out of
    // view.
    EXPECT_EQ(grid.MYGETROWNO(), 3);
    window.data->GOTO(250);  // scrolled out of view
    EXPECT_EQ(grid.MYGETROWNO(), 0);
    // Each alignment setter returns the value it was given and stores it in the caption or data
    // view.
    EXPECT_EQ(grid.CAPTIONALIGNMENT(771), 771);
    EXPECT_EQ(grid.CAPTIONVIEW()->ALIGNMENT, 771);
    EXPECT_EQ(grid.COLUMNALIGNMENT(768), 768);
    EXPECT_EQ(grid.DATAVIEW()->ALIGNMENT, 768);
    // Inserts a numbering column as column 1, captioned "No.", that cannot be selected. Its cell
    // value is the second argument, so CellValue(9, 7) gives 7.
    window.grid->NEWCOLUMNAUTONO(1, 30);
    const BDATACOLUMN* number = grid.GETOPENCOLUMN(1);
    EXPECT_EQ(number->CAPTION, Value("No."));
    EXPECT_EQ(number->DATAVIEW->ALIGNMENT, 770);
    EXPECT_EQ(number->GRID->STYLE, 5);
    EXPECT_FALSE(number->SELECTABLE);
    EXPECT_EQ(number->CellValue(9, 7), Value(7));
    // A grid line built from a value alone is grey, 127 for each channel; a COLOR passed as the
    // sixth argument replaces that grey.
    EXPECT_EQ(_BGRID(Value(1)).FOREGROUND, COLOR(127, 127, 127));
    EXPECT_EQ(_BGRID(Value(1), {}, {}, {}, {}, Value(ObjectRef(std::make_shared<COLOR>(1, 2, 3)))).FOREGROUND,
              COLOR(1, 2, 3));
}

// A dialog window class registered by name with DEFINE_CLASS, so INIT can build it from the
// GridTemplateWindow template.
class TEMPLATEGRIDWINDOW : public _DIALOGWINDOW {
    DECLARE_CLASS(TEMPLATEGRIDWINDOW, _DIALOGWINDOW)
};
DEFINE_CLASS(TEMPLATEGRIDWINDOW)

TEST(TemplateGrid, AGridItemOfATemplateIsBoundAndShowsItsRows) {
    _APP app;
    SetAppObject_(&app);
    TEMPLATEGRIDWINDOW window;
    ASSERT_TRUE(window.INIT(nullptr, "GridTemplateWindow", false));
    // _BBROWSER is made with ID 117 on a window built from a template, and its handle must be the
    // dialog's item 117. The vertical scroll style comes along with it.
    auto* grid = window.OwnControl(std::make_unique<_BBROWSER>(&window, 117));
    ASSERT_TRUE(grid->HANDLE());
    EXPECT_EQ(grid->HANDLE(), ::GetDlgItem(window.HANDLE(), 117));
    EXPECT_TRUE(::GetWindowLongPtrA(grid->HANDLE(), GWL_STYLE) & WS_VSCROLL);
    // Binds 30 records to the template's grid. After SHOW and Settle, more than three rows are
    // visible, starting at record 1.
    ASSERT_TRUE(grid->USE(std::dynamic_pointer_cast<VOBJECT>(HistoryTable(30)), Array{Value("ID"), Value("CATATAN")}));
    window.SHOW();
    Settle();
    EXPECT_GT(grid->VISIBLEROWCOUNT(), 3);
    EXPECT_EQ(grid->FIRSTVISIBLERECNO(), 1u);
    // Clears the app object so it does not outlive the local app.
    SetAppObject_(nullptr);
}

}  // namespace
}  // namespace brinsolate::test
