// _LVCHILD: which record numbers it offers as TOBEDELETED after rows left
// the list in each of the ways rows can leave it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "commands_window.h"
#include "listviews/record_child/lv_child.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate::test {
namespace {

// A shown dialog whose list view is an _LVCHILD.
struct ChildDialog {
    // Each case builds its own dialog, so notes about removed rows never carry over between cases.
    // Passing false leaves out the RECNO column entirely.
    explicit ChildDialog(bool withRecnoColumn = true) {
        EXPECT_TRUE(window.Open([](WINDOW* owner, int id) { return std::make_unique<_LVCHILD>(owner, id); },
                                [&](_LISTVIEW& list) {
                                    list.NEWLVCOLUMN("NAME"_sym, "Name", 8, Value(1));
                                    if (withRecnoColumn) list.NEWLVCOLUMN("RECNO"_sym, "", 4, Value(3));
                                }));
        child = dynamic_cast<_LVCHILD*>(window.rows);
    }
    // Rows a (11), b (12), c (13) and d without a record number.
    void Fill() {
        window.AddRow("a", Value(11));
        window.AddRow("b", Value(12));
        window.AddRow("c", Value(13));
        LISTVIEWITEM d;
        d.SETVALUE(Value("d"), "NAME"_sym);
        child->ADDITEM(d);
    }
    std::vector<Value> ToBeDeleted() { return child->TOBEDELETED().Items(); }

    COMMANDSDIALOG window;
    _LVCHILD* child = nullptr;
};

using RecordChild = CommandsTest<>;

// Each case starts from rows a, b, c and d with records 11, 12 and 13, and lists what TOBEDELETED
// should offer afterwards. Sorting, moving and clearing must offer nothing. A record re-added
// under a new row is no longer offered.
TEST_F(RecordChild, OffersTheRecordsOfRowsThatLeftTheList) {
    const struct {
        const char* name;
        std::function<void(ChildDialog&)> act;
        std::vector<Value> offered;
    } cases[] = {
        {"one row deleted", [](ChildDialog& t) { t.child->DELETEITEM(2); }, {Value(12)}},
        {"two rows, in order of removal",
         [](ChildDialog& t) {
             t.child->DELETEITEM(3);
             t.child->DELETEITEM(1);
         },
         {Value(13), Value(11)}},
        {"deleted and added again",
         [](ChildDialog& t) {
             t.child->DELETEITEM(2);
             t.window.AddRow("b again", Value(12));
         },
         {}},
        {"all rows deleted", [](ChildDialog& t) { t.child->DELETEALL(); }, {Value(11), Value(12), Value(13)}},
        {"a row without a record number", [](ChildDialog& t) { t.child->DELETEITEM(4); }, {}},
        {"sorted and moved",
         [](ChildDialog& t) {
             t.child->SORTING("NAME"_sym, 2);
             t.child->DESELECTALL();
             t.window.Select({2});
             t.child->MOVINGITEMUP();
             t.child->MOVINGITEMDOWN();
         },
         {}},
        {"emptied without reporting", [](ChildDialog& t) { t.child->CLEARDELETED(); }, {}},
        {"a column put before RECNO later",
         [](ChildDialog& t) {
             // The last argument 0 puts FIRST ahead of NAME and RECNO, so RECNO's column index
             // shifts. Deleting row 1 must still find record 11.
             t.child->NEWLVCOLUMNEX("FIRST"_sym, "First", 4, Value(1), 0);
             t.child->DELETEITEM(1);
         },
         {Value(11)}},
    };
    for (const auto& c : cases) {
        ChildDialog t;
        t.Fill();
        c.act(t);
        EXPECT_EQ(t.ToBeDeleted(), c.offered) << c.name;
    }
}

// A sort cut short by a column's own order that throws leaves the notes on:
// a row that leaves the list afterwards is offered.
TEST_F(RecordChild, ASortThatThrowsLeavesTheRemovalsNoted) {
    ChildDialog t;
    t.Fill();
    t.child->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(4, "Own", "OWN"_sym),
                       CodeBlock([](const Args&) -> Value { throw std::runtime_error("no order"); }));
    EXPECT_THROW(t.child->SORTING("OWN"_sym, 1), std::runtime_error);
    t.child->DELETEITEM(2);
    EXPECT_EQ(t.ToBeDeleted(), std::vector<Value>{Value(12)});
}

// ADELETED keeps 12 even after it is re-added, while TOBEDELETED hides it because a row holds 12
// again. Record 40, added directly, is offered because no row holds it. RESETDELETED empties the
// notes.
TEST_F(RecordChild, ANumberLeftAgainStaysNotedUntilAReset) {
    ChildDialog t;
    t.Fill();
    t.child->DELETEITEM(2);
    t.window.AddRow("b again", Value(12));
    EXPECT_TRUE(t.ToBeDeleted().empty());
    EXPECT_EQ(t.child->ADELETED().Items(), std::vector<Value>{Value(12)});
    t.child->ADDDELETEDRECNO(Value(40));
    EXPECT_EQ(t.ToBeDeleted(), std::vector<Value>{Value(40)});
    t.child->RESETDELETED();
    EXPECT_TRUE(t.child->ADELETED().Items().empty());
}

// Without a RECNO column, WRECNOCOLUMN and GETRECNO both read 0, and deleting a row notes nothing.
TEST_F(RecordChild, WithoutARecnoColumnNothingIsNoted) {
    ChildDialog t(false);
    t.Fill();
    EXPECT_EQ(t.child->WRECNOCOLUMN(), 0);
    EXPECT_EQ(t.child->GETRECNO(1), 0);
    t.child->DELETEITEM(1);
    EXPECT_TRUE(t.child->ADELETED().Items().empty());
}

// The RECNO cells hold texts. "7" reads as record 7, and "abc" reads as 0, the same value as a row
// with no record.
TEST_F(RecordChild, ACellTextThatIsNoNumberCountsAsNone) {
    ASSERT_TRUE(dialog.Open([](WINDOW* owner, int id) { return std::make_unique<_LVCHILD>(owner, id); },
                            [](_LISTVIEW& list) { list.NEWLVCOLUMN("RECNO"_sym, "", 4, Value(1)); }));
    auto* child = dynamic_cast<_LVCHILD*>(dialog.rows);
    for (const char* text : {"7", "abc"}) {
        LISTVIEWITEM row;
        row.SETVALUE(Value(text), "RECNO"_sym);
        child->ADDITEM(row);
    }
    EXPECT_EQ(child->GETRECNO(1), 7);
    EXPECT_EQ(child->GETRECNO(2), 0);
}

}  // namespace
}  // namespace brinsolate::test
