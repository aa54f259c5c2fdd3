// How _LISTVIEW reports to its owner and answers keys, clicks on its
// headers and check boxes, and the focus, in a real dialog through the
// input queue.
#include <gtest/gtest.h>

#include "core/private_messages.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "rows_dialog.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate::test {
namespace {

using testing::LeftButton;
using testing::MovePointerToScreen;
using testing::PressKey;
using testing::PumpFor;
using testing::PumpUntil;
using testing::SendKey;

// Fixture that drives a real dialog through the input queue. The pump after opening lets the
// dialog's start-up messages be handled before any test reads the log.
class ListViewEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Open([&](_LISTVIEW&) { dialog.AddColumns(); }));
        PumpFor(50);
    }
    _LISTVIEW& Rows() { return *dialog.rows; }
    void AddRows(int count) {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        for (int i = 1; i <= count; ++i) dialog.AddRow("r" + std::to_string(i), i);
#pragma GCC diagnostic pop
    }
    // Passing index -1 applies the state to every item, so the old selection is cleared before the
    // given 1-based rows are selected. The pump then delivers the change notifications.
    void Select(const std::vector<int>& rows) {
        ListView_SetItemState(Rows().HANDLE(), -1, 0, LVIS_SELECTED);
        for (int row : rows) ListView_SetItemState(Rows().HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
        PumpFor(30);
    }
    // Presses a key in the list view through the input queue.
    void Key(WORD key, bool control = false) {
        // PressKey goes to whichever window holds the keyboard focus, so the list is focused
        // first. The log is cleared after that pump so focus events are not counted among the
        // key's calls.
        Rows().SETFOCUS();
        PumpFor(20);
        dialog.log.clear();
        PressKey(key, control);
        PumpFor(50);
    }
    // The pointer is moved in screen coordinates, so the client point is converted first. The 80
    // ms pump lets the button messages arrive and be handled.
    void ClickAt(HWND window, ::POINT client) {
        ::ClientToScreen(window, &client);
        MovePointerToScreen(client.x, client.y);
        LeftButton(true);
        LeftButton(false);
        PumpFor(80);
    }
    // HDM_GETITEMRECT takes a 0-based header item, hence column - 1.
    RECT HeaderItem(int column) {
        RECT box{};
        ::SendMessageA(LISTVIEW_GETHEADER(Rows().HANDLE()), HDM_GETITEMRECT, WPARAM(column - 1), LPARAM(&box));
        return box;
    }
    // Returns 0 when the header item shows no image, and otherwise the image index + 1. The sort
    // test reads 1 after the first click on a column and 2 after the second.
    int HeaderImage(int column) {
        HDITEMA item{};
        item.mask = HDI_IMAGE | HDI_FORMAT;
        ::SendMessageA(LISTVIEW_GETHEADER(Rows().HANDLE()), HDM_GETITEMA, WPARAM(column - 1), LPARAM(&item));
        return (item.fmt & HDF_IMAGE) ? item.iImage + 1 : 0;
    }
    std::vector<int> Arrows() {
        std::vector<int> images;
        for (int column = 1; column <= Rows().COLUMNCOUNT(); ++column) images.push_back(HeaderImage(column));
        return images;
    }
    void ClickHeader(int column) {
        PumpFor(::GetDoubleClickTime() + 50);  // each click a click of its own, not a double click
        const RECT box = HeaderItem(column);
        // Clicks the centre of the header item.
        ClickAt(LISTVIEW_GETHEADER(Rows().HANDLE()), {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    }

    RecordingServices seam;
    ROWSDIALOG dialog;
};

// Emptiness reports are deferred messages, so each check runs after ServeQueue. Filling an empty
// list gives one CHECKLVSTATE and one CHECKBUTTONSTATE. Emptying it gives one more CHECKLVSTATE
// and one LVITEMSTATECHECK report that carries LVDELETEALL.
TEST_F(ListViewEvents, EmptinessIsReportedOncePerChange) {
    AddRows(3);
    ServeQueue();
    EXPECT_EQ(dialog.Count("CHECKLVSTATE"), 1);
    EXPECT_EQ(dialog.Count("CHECKBUTTONSTATE"), 1);
    dialog.log.clear();
    Rows().DELETEALL(true);
    ServeQueue();
    EXPECT_EQ(dialog.Count("CHECKLVSTATE"), 1);
    EXPECT_EQ(dialog.Count("LVITEMSTATECHECK 0 0 LVDELETEALL"), 1);
}

// A record walk adds row after row and serves the queue between them: only
// the first row changes the list's emptiness, so only it leaves a report
// in the queue.
TEST_F(ListViewEvents, OnlyTheFirstRowOfAFillPostsAnEmptinessReport) {
    // Serving the queue first removes anything left from opening, so the peek below sees only
    // messages posted by the fill.
    ServeQueue();
    int posted = 0;
    for (int i = 1; i <= 5; ++i) {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        dialog.AddRow("r" + std::to_string(i), i);
#pragma GCC diagnostic pop
        MSG waiting;
        // PM_NOREMOVE looks without taking the message, so ServeQueue on the next line still
        // delivers it. The filter limits the look to the deferred message on the list's own
        // window.
        if (::PeekMessageA(&waiting, Rows().HANDLE(), msg::kListViewDeferred, msg::kListViewDeferred, PM_NOREMOVE))
            ++posted;
        ServeQueue();
    }
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(dialog.Count("CHECKLVSTATE"), 1);
    EXPECT_TRUE(Rows().DATACHANGED);
}

// Selecting row 2 gives one "LVITEMCHECK 2" and one "LVITEMCHECK2". Adding rows 3 and 4 while row
// 2 stays the first selected row gives no LVITEMCHECK but another LVITEMCHECK2.
TEST_F(ListViewEvents, SelectionIsReportedOncePerChange) {
    AddRows(4);
    ServeQueue();
    dialog.log.clear();
    Select({2});
    ServeQueue();
    EXPECT_EQ(dialog.Count("LVITEMCHECK 2"), 1);
    EXPECT_EQ(dialog.Count("LVITEMCHECK2"), 1);
    dialog.log.clear();
    // No clearing here, so row 2 stays selected and indexes 2 and 3, which are rows 3 and 4, join
    // it.
    ListView_SetItemState(Rows().HANDLE(), 2, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(Rows().HANDLE(), 3, LVIS_SELECTED, LVIS_SELECTED);
    ServeQueue();
    EXPECT_EQ(dialog.Count("LVITEMCHECK"), 0) << "the first selected row stayed";
    EXPECT_EQ(dialog.Count("LVITEMCHECK2"), 1);
}

// With DISABLEIFNOLVI on, the empty list is disabled at once. It is enabled after the first row
// once the queue runs, and disabled again when the last row is deleted.
TEST_F(ListViewEvents, DisabledWhileEmptyWithDisableIfNoItems) {
    Rows().DISABLEIFNOLVI(true);
    EXPECT_FALSE(::IsWindowEnabled(Rows().HANDLE()));
    AddRows(1);
    ServeQueue();
    EXPECT_TRUE(::IsWindowEnabled(Rows().HANDLE()));
    Rows().DELETEITEM(1);
    ServeQueue();
    EXPECT_FALSE(::IsWindowEnabled(Rows().HANDLE()));
}

// Deleting ticked row 2 writes the check-state report and then the delete event. Both are in the
// log right after DELETEITEM returns, with no queue run between. The ticked count drops from 3 to
// 2, and DELETEALL brings it to 0.
TEST_F(ListViewEvents, DeletingATickedRowTellsTheOwnerAndCountsDown) {
    Rows().CHECKBOXES(true);
    AddRows(3);
    Rows().CHECKALL();
    ServeQueue();
    EXPECT_EQ(Rows().CHECKBOXSELECTED(), 3);
    dialog.log.clear();
    Rows().DELETEITEM(2);
    EXPECT_EQ(dialog.log.at(0), "LVITEMSTATECHECK 2 1 ");
    EXPECT_EQ(dialog.log.at(1), "LVEVENT LVDELETE 2");
    EXPECT_EQ(Rows().CHECKBOXSELECTED(), 2);
    Rows().DELETEALL(true);
    EXPECT_EQ(Rows().CHECKBOXSELECTED(), 0);
}

// A row inserted directly into the control at index 2 is row 3 there but has no entry in the
// store. Deleting row 3 removes it from the control while the store keeps its two rows.
TEST_F(ListViewEvents, ADeleteTheStoreDoesNotHoldRemovesNothingFromIt) {
    AddRows(2);
    LVITEMA extra{};
    extra.mask = LVIF_TEXT;
    extra.iItem = 2;
    extra.pszText = const_cast<char*>("raw");
    ::SendMessageA(Rows().HANDLE(), LVM_INSERTITEMA, 0, LPARAM(&extra));
    Rows().DELETEITEM(3);
    EXPECT_EQ(Rows().ADATALV().size(), 2u);
    EXPECT_EQ(Rows().ITEMCOUNT(), 2);
}

// Each case selects rows and presses one key. Only log entries starting with BUTTON or BTN are
// compared. Insert calls its three hooks with one row selected and none with two. Delete calls a
// fourth hook, "BTNHAPUS ROWS", with two rows selected and nothing when no row is selected.
TEST_F(ListViewEvents, KeysCallTheOwnersHooksByTheKeyTable) {
    AddRows(3);
    struct Case {
        const char* name;
        WORD key;
        std::vector<int> selected;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Insert with one row",
         VK_INSERT,
         {2},
         {"BUTTONSCLICK BUTTONINSERT ROWS", "BUTTONINSERT ROWS", "BUTTONSCLICK BTNINSERT ROWS"}},
        {"Insert with two rows", VK_INSERT, {1, 2}, {}},
        {"Backspace",
         VK_BACK,
         {1},
         {"BUTTONSCLICK BUTTONKOREKSI ROWS", "BUTTONKOREKSI ROWS", "BUTTONSCLICK BTNKOREKSI ROWS"}},
        {"Delete with two rows",
         VK_DELETE,
         {1, 3},
         {"BUTTONSCLICK BUTTONHAPUS ROWS", "BUTTONHAPUS ROWS", "BUTTONSCLICK BTNHAPUS ROWS", "BTNHAPUS ROWS"}},
        {"Delete with none", VK_DELETE, {}, {}},
    };
    // Key clears the log after focusing, so each case sees only the calls made by its own key.
    for (const auto& c : cases) {
        Select(c.selected);
        Key(c.key);
        std::vector<std::string> calls;
        for (const auto& call : dialog.log)
            if (call.rfind("BUTTON", 0) == 0 || call.rfind("BTN", 0) == 0) calls.push_back(call);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

// With LVMENUKOREKSI as the context menu, Insert reaches no BUTTONINSERT hook while Backspace
// still reaches BUTTONKOREKSI.
TEST_F(ListViewEvents, AnEditOnlyMenuTakesNoInsert) {
    AddRows(2);
    Rows().CONTEXTMENU(std::make_shared<LVMENUKOREKSI>());
    Select({1});
    Key(VK_INSERT);
    EXPECT_EQ(dialog.Count("BUTTONINSERT"), 0);
    Key(VK_BACK);
    EXPECT_EQ(dialog.Count("BUTTONKOREKSI"), 1);
}

// Ctrl+U moves selected row 3 up to row 2 and does nothing once ALLOWMOVINGITEM is off. Ctrl+M
// then writes DWMARKCOLOR into stored row 2, where the moved row now sits.
TEST_F(ListViewEvents, CtrlKeysMoveAndMarkRows) {
    AddRows(3);
    Select({3});
    Key('U', true);
    EXPECT_EQ(CellText(Rows(), 2, 1), "r3");
    Rows().ALLOWMOVINGITEM(false);
    Key('U', true);
    EXPECT_EQ(CellText(Rows(), 2, 1), "r3") << "moving is off";
    Key('M', true);
    // Slot 4 + 6 is where the look test reads the mark colour through RowLayout{4}.BackColor() for
    // a four-column row.
    EXPECT_EQ(Rows().ADATALV()[1].AsArray()[4 + 6], Value(int64_t(Rows().DWMARKCOLOR())));
}

// The first click on a column sorts ascending and shows arrow 1; a second click sorts descending
// and shows arrow 2. SORTING with "GOINGTOORIGINAL_99999" restores the insertion order b, c, a and
// clears every arrow. A click on column 2 afterwards sorts descending, because column 2 was the
// last sorted column.
TEST_F(ListViewEvents, HeaderClicksSortAndShowTheArrow) {
    dialog.AddRow("b", 2);
    dialog.AddRow("c", 1);
    dialog.AddRow("a", 3);
    ClickHeader(1);
    EXPECT_EQ(CellText(Rows(), 1, 1), "a");
    EXPECT_EQ(Arrows(), (std::vector<int>{1, 0, 0, 0}));
    ClickHeader(1);
    EXPECT_EQ(CellText(Rows(), 1, 1), "c");
    EXPECT_EQ(Arrows(), (std::vector<int>{2, 0, 0, 0}));
    ClickHeader(2);
    // NUM holds 2, 1 and 3, so a numeric ascending sort puts "1" first.
    EXPECT_EQ(CellText(Rows(), 1, 2), "1") << "numbers sort as numbers";
    EXPECT_EQ(Arrows(), (std::vector<int>{0, 1, 0, 0}));
    Rows().SORTING("GOINGTOORIGINAL_99999"_sym);
    EXPECT_EQ(CellText(Rows(), 1, 1), "b");
    EXPECT_EQ(Arrows(), (std::vector<int>{0, 0, 0, 0}));
    ClickHeader(2);
    EXPECT_EQ(CellText(Rows(), 1, 2), "3") << "the last sorted column goes on descending";
}

// The click lands 8 pixels left of row 2's icon area. The test expects it to tick row 2 in both
// the control and the store, and to send one check-state report.
TEST_F(ListViewEvents, ClickingACheckBoxTicksTheStoredRow) {
    Rows().CHECKBOXES(true);
    AddRows(2);
    ServeQueue();
    RECT box{};
    // LVM_GETITEMRECT reads which part of the item to measure from the left field on input.
    box.left = LVIR_ICON;
    ::SendMessageA(Rows().HANDLE(), LVM_GETITEMRECT, 1, LPARAM(&box));
    ClickAt(Rows().HANDLE(), {box.left - 8, (box.top + box.bottom) / 2});
    EXPECT_TRUE(Rows().ISCHECKED(2));
    EXPECT_EQ(Rows().CHECKBOXSELECTED(), 1);
    EXPECT_EQ(dialog.Count("LVITEMSTATECHECK 2 2"), 1);
}

// Tabbing into the list with no row selected focuses and selects row 1 and logs one LVGOTFOCUS. A
// click on empty space gives the list the focus but selects no row.
TEST_F(ListViewEvents, KeyboardFocusMovesOntoTheSelectedRowButAClickDoesNot) {
    AddRows(3);
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_NOTE));
    PumpFor(30);
    PressKey(VK_TAB);
    // The focus change arrives through the queue, so the test pumps until the list reports having
    // the focus.
    PumpUntil([&] { return Rows().ISGOTFOCUS(); });
    EXPECT_TRUE(Rows().GETITEMATTRIBUTES(1)->FOCUSED()) << "the first row, as none was selected";
    EXPECT_TRUE(Rows().GETITEMATTRIBUTES(1)->SELECTED());
    EXPECT_EQ(dialog.Count("LVEVENT LVGOTFOCUS"), 1);

    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_NOTE));
    Select({});
    PumpFor(30);
    RECT empty{};
    ::GetClientRect(Rows().HANDLE(), &empty);
    // A point 10 pixels in from the bottom-right corner of the client area, which the test takes
    // to lie below the three rows.
    ClickAt(Rows().HANDLE(), {empty.right - 10, empty.bottom - 10});
    EXPECT_TRUE(Rows().ISGOTFOCUS());
    EXPECT_EQ(Rows().SELECTEDCOUNT(), 0) << "a click below the rows selects nothing";
}

}  // namespace
}  // namespace brinsolate::test
