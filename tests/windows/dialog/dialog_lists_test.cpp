// The list events of the dialog base over a framework list view, and the
// page keys of a server-paged grid.
#include <gtest/gtest.h>

#include "core/json/json_parser.h"
#include "core/private_messages.h"
#include "data/grid/paged_browser.h"
#include "listviews/list_view/list_view.h"
#include "dialog_test_ids.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/list_view_item.h"
#include "data/grid/browser_http_loader.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {
namespace {

// The framework's list view as the base sees it: ticks, the disabled-row
// switch, the selection message.
class FakeListView : public LISTVIEW, public ListViewHooks {
    BRI_DECLARE_CLASS_NAMED(FakeListView, "_LISTVIEW", LISTVIEW)
    using LISTVIEW::LISTVIEW;
    // Each tick change arrives as (row number, state image). Checking native index 1 gives {2, 2}
    // and unchecking it gives {2, 1}, so rows count from 1, image 2 is ticked and image 1 is
    // unticked.
    void ITEMSTATECHANGED(int nItem, int nState) override { ticks.push_back({nItem, nState}); }
    // The base asks this before a row's state changes. While it is false, a disabled row's
    // selection and tick are refused.
    bool DISABLEITEMFOCUS() const override { return disabledRowsSelectable; }
    void SORTING(Symbol, std::optional<int>) override {}
    int FINDVALUEEX(const Value&, const Value&, bool) override { return 0; }
    void LVMENUEVENT(int) override {}
    // Counts the selection messages as they are dispatched, then hands every message on so the
    // list view's own handling still runs.
    LRESULT DISPATCH(EVENT& e) override {
        if (e.MESSAGE() == msg::kListViewItemChanged) ++selectionMessages;
        return LISTVIEW::DISPATCH(e);
    }
    std::vector<std::pair<int, int>> ticks;
    bool disabledRowsSelectable = false;
    int selectionMessages = 0;
};
DEFINE_CLASS(FakeListView)

class LISTDIALOG : public _DIALOGWINDOW, public PagedListOwner {
    DECLARE_CLASS(LISTDIALOG, _DIALOGWINDOW)
    bool Create() {
        // If INIT fails, no control is bound and Create reports false.
        if (!INIT(nullptr, "ListDialog", false)) return false;
        rows = OwnControl(std::make_unique<FakeListView>(this, ID_LIST));
        // Tick boxes are switched on before the rows are added.
        rows->CHECKBOXES(true);
        for (int i = 0; i < 3; ++i) {
            LISTVIEWITEM row;
            rows->ADDITEM(row);
        }
        POSTINIT();
        return true;
    }
    // A server-paged grid of five pages below the list, its page keys routed here.
    _BBROWSERHTTP* AddPagedGrid() {
        grid = OwnControl(std::make_unique<_BBROWSERHTTP>(this, 300, POINT{10, 0}, DIMENSION{300, 120}));
        grid->HTTPADDRESS("list.php");
        // Setting OHTTPBROWSER routes the dialog's Ctrl page keys to this grid. Before this, the
        // keys find no grid.
        OHTTPBROWSER = grid;
        return grid;
    }
    // Loaded data needs no handling here, because the pages asked for are recorded by the loader
    // the test installs.
    void BROWSERHTTPLOADDATAEX(const JSONOBJECT&) override {}
    FakeListView* rows = nullptr;
    _BBROWSERHTTP* grid = nullptr;
};
DEFINE_CLASS(LISTDIALOG)

// The same dialog around the framework's own list view.
class FRAMEWORKLISTDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(FRAMEWORKLISTDIALOG, _DIALOGWINDOW)
    bool Create() {
        if (!INIT(nullptr, "ListDialog", false)) return false;
        rows = OwnControl(std::make_unique<_LISTVIEW>(this, ID_LIST));
        // One column, NAME, whose values the rows below carry: a, b and c.
        rows->NEWLVCOLUMN("NAME"_sym, "Name", 8, Value(1));
        rows->CHECKBOXES(true);
        for (const char* name : {"a", "b", "c"}) {
            LISTVIEWITEM row;
            row.SETVALUE(Value(name), "NAME"_sym);
            rows->ADDITEM(row);
        }
        POSTINIT();
        return true;
    }
    _LISTVIEW* rows = nullptr;
};
DEFINE_CLASS(FRAMEWORKLISTDIALOG)

TEST(DialogListsWithTheFrameworkListView, TicksReachItsStoreAndDisabledRowsRefuseChanges) {
    FRAMEWORKLISTDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // The native handle drives the control directly, as a user's change would, and bypasses the
    // wrapper.
    const HWND list = dialog.rows->HANDLE();
    ListView_SetCheckState(list, 2, TRUE);
    EXPECT_EQ(dialog.rows->CHECKBOXSELECTED(), 1) << "the tick reached the row store";
    // Row 2 in the store's numbering is native index 1, the row the test then tries to select.
    auto second = dialog.rows->GETITEMATTRIBUTES(2);
    second->DISABLED(true);
    dialog.rows->DISABLEITEMFOCUS(true);  // the write itself changes the row's state
    ASSERT_TRUE(dialog.rows->SETITEMATTRIBUTES(*second));
    dialog.rows->DISABLEITEMFOCUS(false);
    // The switch is off again, so the disabled row's selection is refused.
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_FALSE(ListView_GetItemState(list, 1, LVIS_SELECTED));
}

class DialogLists : public ::testing::Test {
protected:
    // Each test gets a freshly created dialog.
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    HWND List() const { return dialog.rows->HANDLE(); }
    // Dispatches every message waiting in the thread's queue, so posted selection messages reach
    // DISPATCH.
    void ServeQueue() {
        MSG m;
        while (::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&m);
    }
    LISTDIALOG dialog;
};

TEST_F(DialogLists, TicksReachTheListViewAndEveryChangeAsksForTheSelection) {
    ListView_SetCheckState(List(), 1, TRUE);
    ListView_SetCheckState(List(), 1, FALSE);
    // Selecting row 0 changes no tick, so the tick list holds only the two changes to row 2.
    ListView_SetItemState(List(), 0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(dialog.rows->ticks, (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}}))
        << "a selection alone ticks nothing";
    // The queue is served before the count so that posted selection messages are counted. Each of
    // the three changes above gives one.
    ServeQueue();
    EXPECT_EQ(dialog.rows->selectionMessages, 3);
}

TEST_F(DialogLists, DisabledRowsRefuseChanges) {
    // Row 2 in the store is native index 1, the row tried below.
    auto second = dialog.rows->GETITEMATTRIBUTES(2);
    second->DISABLED(true);
    dialog.rows->disabledRowsSelectable = true;  // the write itself changes the row's state
    ASSERT_TRUE(dialog.rows->SETITEMATTRIBUTES(*second));
    dialog.rows->disabledRowsSelectable = false;
    ListView_SetItemState(List(), 1, LVIS_SELECTED, LVIS_SELECTED);
    // The test tries both a selection and a tick on the disabled row, and neither takes.
    ListView_SetCheckState(List(), 1, TRUE);
    EXPECT_FALSE(ListView_GetItemState(List(), 1, LVIS_SELECTED));
    EXPECT_FALSE(ListView_GetCheckState(List(), 1));
}

TEST_F(DialogLists, CtrlPageKeysTurnThePagedGridsPages) {
    std::vector<uint32_t> pages;  // the pages the grid asked for
    // Every load the grid starts calls this loader. It records the page asked for and answers with
    // an empty page and a total of 5.
    SetBrowserHttpLoader([&](WINDOW&, const HTTPLOADDATAPARAM& param) {
        pages.push_back(param.DWPAGE);
        JSONPARSER parser;
        parser.LOADFROMSTRING(R"({"total":5,"records":50,"rows":[]})");
        return parser.ROOTJSON()->VALASOBJECT();
    });
    // Keyboard state in the GetKeyboardState layout, where 0x80 marks a key as down. CHECKKEYEVENT
    // gets no modifier in its arguments, so Ctrl and Shift come from this state.
    BYTE keys[256] = {};
    auto press = [&](bool shift, int64_t key) {
        keys[VK_CONTROL] = 0x80;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        return dialog.CHECKKEYEVENT(WM_KEYDOWN, key, 0);
    };
    // There is no grid yet, so nothing is turned and no page is recorded.
    press(false, VK_F5);  // no grid yet: nothing
    dialog.AddPagedGrid();
    EXPECT_FALSE(press(false, VK_F5)) << "the key is not used up";
    press(true, VK_F5);
    press(false, VK_NEXT);
    // End goes to the last page, 5, which is the total the loader reported.
    press(false, VK_END);
    // Ctrl is released, so the last F5 is plain and loads nothing. The expected list therefore
    // holds three pages.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    dialog.CHECKKEYEVENT(WM_KEYDOWN, VK_F5, 0);
    // The loader captures the local pages vector by reference. Resetting it stops later loads from
    // writing there once the test returns.
    SetBrowserHttpLoader({});
    EXPECT_EQ(pages, (std::vector<uint32_t>{1, 2, 5}));
}

}  // namespace
}  // namespace brinsolate::test
