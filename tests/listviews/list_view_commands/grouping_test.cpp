// The grouped list view with its grouping list box, and the list view's
// key help.
#include <gtest/gtest.h>

#include "commands_window.h"
#include "listviews/grouping/lv_grouping_lb.h"
#include "listviews/key_help/lv_help.h"
#include "platform/gui/lists/list_view_item.h"

namespace brinsolate::test {
namespace {

using GroupNames = std::vector<std::string>;

class Grouping : public CommandsTest<> {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        ASSERT_TRUE(dialog.Open([](WINDOW* owner, int id) { return std::make_unique<_LVGROUPINGLB>(owner, id); },
                                [](_LISTVIEW& list) {
                                    auto& grouped = dynamic_cast<_LVGROUPINGLB&>(list);
                                    grouped.NEWLVCOLUMN("KIND"_sym, "Kind", 4, Value(1), true);
                                    grouped.NEWLVCOLUMN("NAME"_sym, "Name", 8, Value(1));
                                }));
        grouped = dynamic_cast<_LVGROUPINGLB*>(dialog.rows);
        grouped->LBGROUP(dialog.groups);
    }
    void Add(const char* kind, const char* name) {
        LISTVIEWITEM item;
        item.SETVALUE(Value(kind), "KIND"_sym);
        item.SETVALUE(Value(name), "NAME"_sym);
        grouped->ADDITEM(item);
    }
    // The user picks entry n of the list box.
    void Choose(int entry) {
        // Setting the entry number alone raises no selection event. MEVENT_SELCHANGE is what makes
        // the grouped view switch groups.
        dialog.groups->CURRENTITEMNO(entry);
        dialog.groups->MEVENT_SELCHANGE();
    }

    _LVGROUPINGLB* grouped = nullptr;
};

// Groups are kept in order of first appearance, so B (b1, b2) comes before A. The first group is
// shown and selected at once.
TEST_F(Grouping, FilesRowsByValueAndShowsTheFirstGroup) {
    EXPECT_EQ(grouped->SYMGROUP(), "KIND"_sym);
    Add("B", "b1");
    Add("A", "a1");
    Add("B", "b2");
    ASSERT_EQ(grouped->AGROUPS().size(), 2u);
    EXPECT_EQ(grouped->AGROUPS()[0].value, Value("B"));
    EXPECT_EQ(grouped->AGROUPS()[0].rows.Size(), 2u);
    EXPECT_EQ(grouped->AGROUPS()[1].rows.Size(), 1u);
    ASSERT_EQ(dialog.groups->ITEMCOUNT(), 2);
    EXPECT_EQ(dialog.groups->GETITEM(1), "B");
    EXPECT_EQ(dialog.groups->GETITEM(2), "A");
    EXPECT_EQ(dialog.groups->RETVALUES()[1], Value(2));
    EXPECT_EQ(dialog.groups->CURRENTITEMNO(), 1);
    EXPECT_EQ(grouped->WCURRENTGROUP(), 1);
    EXPECT_EQ(dialog.Names(), (GroupNames{"b1", "b2"}));
}

// Trace: entry 2 shows a1, which is edited. Switching to B stores the edit, and deleting b1 there
// is stored when switching back to A. So A shows "a1 edited" and B is left with b2 alone.
TEST_F(Grouping, ASwitchKeepsTheChangesMadeToTheShownGroup) {
    Add("B", "b1");
    Add("A", "a1");
    Add("B", "b2");
    Choose(2);
    EXPECT_EQ(dialog.Names(), GroupNames{"a1"});
    auto row = grouped->GETITEMATTRIBUTES(1);
    row->SETVALUE(Value("a1 edited"), "NAME"_sym);
    grouped->SETITEMATTRIBUTES(*row);
    Choose(1);
    EXPECT_EQ(dialog.Names(), (GroupNames{"b1", "b2"}));
    grouped->DELETEITEM(1);
    Choose(2);
    EXPECT_EQ(dialog.Names(), GroupNames{"a1 edited"});
    Choose(1);
    EXPECT_EQ(dialog.Names(), GroupNames{"b2"});
}

TEST_F(Grouping, AGroupOutsideTheListLosesNoRows) {
    Add("B", "b1");
    Add("A", "a1");
    // There is no group 5, so the current group becomes 0 and the view is empty. Leaving that
    // state must not write the empty view into B, the group shown before.
    grouped->LBGROUPSELECT(Value(5));
    EXPECT_EQ(grouped->WCURRENTGROUP(), 0);
    EXPECT_EQ(grouped->ITEMCOUNT(), 0);
    Choose(2);
    EXPECT_EQ(dialog.Names(), GroupNames{"a1"});
    Choose(1);
    EXPECT_EQ(dialog.Names(), GroupNames{"b1"}) << "the empty list was not saved over group B";
}

// GROUP is ignored while rows exist. DELETEALL(true, true) drops the groups and the list box
// entries too, after which the column can change.
TEST_F(Grouping, TheGroupingColumnChangesOnlyOnAnEmptyList) {
    Add("B", "b1");
    grouped->GROUP("NAME"_sym);
    EXPECT_EQ(grouped->SYMGROUP(), "KIND"_sym);
    grouped->DELETEALL(true, true);
    EXPECT_TRUE(grouped->AGROUPS().empty());
    EXPECT_EQ(dialog.groups->ITEMCOUNT(), 0);
    grouped->GROUP("NAME"_sym);
    EXPECT_EQ(grouped->SYMGROUP(), "NAME"_sym);
}

TEST_F(Grouping, TheKeyHelpListsTheMovingKeys) {
    LVHELP help;
    // The F1 pair is passed in, but the expected rows show only the two moving keys.
    ASSERT_TRUE(help.INIT(&dialog, {{"F1", "ignored"}}));
    HWND list = ::GetDlgItem(help.HANDLE(), KEYHELP::kIdList);
    std::vector<std::string> rows;
    for (int row = 1; row <= ListView_GetItemCount(list); ++row) {
        std::string cells;
        for (int column = 0; column < 3; ++column) {
            char text[128] = {};
            // The help list control numbers rows from 0, so row 1 is read at index 0. Each cell is
            // cut to the 128-byte buffer.
            ListView_GetItemText(list, row - 1, column, text, sizeof text);
            if (column) cells += '|';
            cells += text;
        }
        rows.push_back(cells);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Key Ctrl-U|=|Move current selected Item Up",
                                              "Key Ctrl-D|=|Move current selected Item Down"}));
}

}  // namespace
}  // namespace brinsolate::test
