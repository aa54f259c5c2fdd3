// One row of a dialog's list added or refreshed through its GETDATA, and
// the owning browse dialog told to refill its list.
#include <gtest/gtest.h>

#include "fill_windows.h"
#include "member_table.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate::test {
namespace {

// Each test starts with three MEMBER records and a created FILLDIALOG whose rows list is empty.
class ListUpdate : public MemberTable {
protected:
    void SetUp() override {
        CreateMembers(3);
        ASSERT_TRUE(dialog.Create());
    }
    // Rows showing the record numbers in `column`.
    void AddRows(int count, Symbol column) {
        dialog.rows->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(10, "No", column));
        for (int record = 1; record <= count; ++record) {
            LISTVIEWITEM row;
            // Row n shows the number n, so under RECNO row n stands for record n.
            row.SETVALUE(Value(record), column);
            dialog.rows->ADDITEM(row);
        }
    }
    // Selects a row, or with 0 takes every row's selection away.
    void Select(int row) {
        LVITEMA state{};
        state.stateMask = LVIS_SELECTED;
        // For row 0 the index sent is -1, which the list view applies to every item, clearing all
        // selections.
        state.state = row ? LVIS_SELECTED : 0;
        ::SendMessageA(dialog.rows->HANDLE(), LVM_SETITEMSTATE, WPARAM(row - 1), reinterpret_cast<LPARAM>(&state));
    }
    // The row the only GETDATA call was given: its index, 0 for none.
    int RowGiven() const {
        EXPECT_EQ(dialog.log.calls.size(), 1u);
        // Only an object given as the first argument counts as a row; anything else gives 0.
        const auto* row = dynamic_cast<LISTVIEWITEM*>(dialog.log.calls.at(0).row.get());
        return row ? row->ITEMINDEX() : 0;
    }
    FILLDIALOG dialog;
};

TEST_F(ListUpdate, ANewRowComesFromGetDataAndIsScrolledTo) {
    AddRows(30, "NAME"_sym);
    // Stands in for a form's GETDATA: it appends the new row while LVUPDATE is running.
    dialog.log.onRecord = [&](uint32_t) {
        LISTVIEWITEM row;
        dialog.rows->ADDITEM(row);
    };
    // A new-row update: GETDATA gets the alias second and 7 fourth, with NIL first and third.
    dialog.LVUPDATE(Value("MEMBER"), true, nullptr, Value(7), dialog.rows);
    ASSERT_EQ(dialog.log.calls.size(), 1u);
    EXPECT_EQ(dialog.log.calls[0].args, "NIL, MEMBER, NIL, 7");
    const HWND list = dialog.rows->HANDLE();
    // The top index is 0-based, so top plus the page count is the last visible row, 1-based. A
    // value of at least 31 means the appended row is in view.
    const auto lastShown =
        ::SendMessageA(list, LVM_GETTOPINDEX, 0, 0) + ::SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0);
    EXPECT_GE(lastShown, 31) << "the new last row is in view";
}

TEST_F(ListUpdate, ARefreshTakesTheGivenRowElseTheRecordsRow) {
    AddRows(2, "RECNO"_sym);
    const auto given = dialog.rows->GETITEMATTRIBUTES(1);
    // A row passed in is used as it is: it gets the focus and becomes GETDATA's first argument.
    dialog.LVUPDATE(Value("MEMBER"), false, given.get(), Value(), dialog.rows);
    EXPECT_EQ(RowGiven(), 1);
    EXPECT_TRUE(given->FOCUSED());
    EXPECT_EQ(dialog.log.calls[0].args, "{LISTVIEWITEM}, MEMBER");

    const struct {
        uint32_t record;
        int row;
    } cases[] = {{2, 2}, {3, 0}};  // 3 has no row
    for (const auto& c : cases) {
        dialog.log.calls.clear();
        Members().GoTo(c.record);
        // The RECNO lookup wins over the selection, so selecting row 1 changes nothing.
        Select(1);  // not used while the list keeps record numbers
        dialog.LVUPDATE(Value("MEMBER"), false, nullptr, Value(), dialog.rows);
        EXPECT_EQ(RowGiven(), c.row) << "record " << c.record;
        if (!c.row) {
            EXPECT_EQ(dialog.log.calls[0].args, "NIL, MEMBER");
        }
    }
}

TEST_F(ListUpdate, WithoutRecordNumbersTheSelectedRowIsRefreshed) {
    AddRows(3, "NAME"_sym);
    Select(2);
    // Without a RECNO column, the selected row is the one refreshed.
    dialog.LVUPDATE(Value("MEMBER"), false, nullptr, Value(), dialog.rows);
    EXPECT_EQ(RowGiven(), 2);

    dialog.log.calls.clear();
    Select(0);
    dialog.LVUPDATE(Value("MEMBER"), false, nullptr, Value(), dialog.rows);
    EXPECT_EQ(RowGiven(), 0);
    EXPECT_EQ(dialog.log.calls[0].args, "NIL, MEMBER");

    dialog.log.calls.clear();
    // With a null list view, LVUPDATE returns without calling GETDATA, even for a new row.
    dialog.LVUPDATE(Value("MEMBER"), true, nullptr, Value(), nullptr);
    EXPECT_TRUE(dialog.log.calls.empty()) << "no list view, nothing to update";
}

// An owner that is no browse dialog but wants to hear of changes.
class PLAINOWNER : public FILLDIALOG, public OwnerListUpdateHook {
    DECLARE_CLASS(PLAINOWNER, FILLDIALOG)
    void LVUPDATEOWNERBROWSEROWNER() override { ++ownerCalls; }
    int ownerCalls = 0;
};
DEFINE_CLASS(PLAINOWNER)

TEST_F(ListUpdate, TheOwningBrowseDialogRefillsItsList) {
    _DWBROWSER browser;
    _DWDATABROWSER dataBrowser;
    PLAINOWNER plain;
    FILLDIALOG quiet;
    ASSERT_TRUE(browser.Create() && dataBrowser.Create() && plain.Create() && quiet.Create());
    for (WINDOW* owner : std::initializer_list<WINDOW*>{&browser, &dataBrowser, &plain, &quiet}) {
        FILLDIALOG editor;
        ASSERT_TRUE(editor.Create(owner));
        // Each editor tells its owner to refill; the editor is destroyed at the end of the
        // iteration.
        editor.LVUPDATEOWNERBROWSER();
    }
    for (const FillLog* log : {&browser.log, &dataBrowser.log}) {
        ASSERT_EQ(log->calls.size(), 1u);
        // Both browse dialogs receive GETDATA(.T.), recorded as ".T.".
        EXPECT_EQ(log->calls[0].args, ".T.");
    }
    EXPECT_EQ(plain.ownerCalls, 1);
    // PLAINOWNER hears only through its hook, not through GETDATA. A plain FILLDIALOG owner hears
    // nothing.
    EXPECT_TRUE(plain.log.calls.empty() && quiet.log.calls.empty());
}

}  // namespace
}  // namespace brinsolate::test
