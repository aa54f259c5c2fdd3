// Tree views: nodes found by name under their parents, read and written as
// items, deleted with their children, and the owner hearing of a node the
// user expanded.
#include <gtest/gtest.h>

#include "lists_test_dialog.h"

namespace brinsolate::test {
namespace {

// Each test starts from a four-node tree: BRANCHES at the root with NORTH and SOUTH under it, and
// HARBOUR under NORTH.
class TreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        Add(Symbol(), "BRANCHES", "Branches");
        Add("BRANCHES"_sym, "NORTH", "North");
        Add("NORTH"_sym, "HARBOUR", "Harbour");
        Add("BRANCHES"_sym, "SOUTH", "South");
    }
    // Adds a node named name under parent, with an empty Symbol meaning the root, and uses text as
    // both its caption and its value. It answers whatever ADDITEM answers.
    bool Add(Symbol parent, const char* name, const char* text) {
        TREEVIEWITEM item(Symbol(name), text, Value(text));
        return tree().ADDITEM(parent, item);
    }
    TREEVIEW& tree() const { return *dialog.tree; }
    LISTSDIALOG dialog;
};

TEST_F(TreeViewTest, NodesAreFoundByNameAndWrittenBack) {
    EXPECT_EQ(tree().ITEMCOUNT(), 4);
    // Adding under an unknown parent fails, and so does reusing a name already in the tree, even
    // at another level.
    EXPECT_FALSE(Add("NOWHERE"_sym, "EAST", "East")) << "no such parent";
    EXPECT_FALSE(Add(Symbol(), "SOUTH", "South again")) << "names are unique";

    auto south = tree().GETITEMATTRIBUTES("SOUTH"_sym);
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->TEXTVALUE(), "South");
    EXPECT_EQ(south->VALUE(), Value("South"));
    EXPECT_EQ(south->IMAGEINDEX(), 0);
    south->TEXTVALUE("South coast");
    south->IMAGEINDEX(5);
    south->SELECTEDIMAGEINDEX(5);
    south->VALUE(Value(42));
    // Changes made on the read item reach the control only through SETITEMATTRIBUTES, and reading
    // it back by handle shows the name stayed.
    ASSERT_TRUE(tree().SETITEMATTRIBUTES(*south));
    auto read = tree().GETITEMATTRIBUTES(south->ITEMHANDLE());
    EXPECT_EQ(read->NAMESYM(), "SOUTH"_sym);
    EXPECT_EQ(read->TEXTVALUE(), "South coast");
    EXPECT_EQ(read->IMAGEINDEX(), 5);
    EXPECT_EQ(read->SELECTEDIMAGEINDEX(), 5);
    EXPECT_EQ(read->VALUE(), Value(42));

    // Selecting HARBOUR expands its parent NORTH, and COLLAPSE then closes it again.
    EXPECT_TRUE(tree().SELECTITEM("HARBOUR"_sym));
    EXPECT_EQ(tree().GETSELECTEDITEM()->NAMESYM(), "HARBOUR"_sym);
    EXPECT_TRUE(tree().GETITEMATTRIBUTES("NORTH"_sym)->EXPANDED()) << "opened to show the selection";
    EXPECT_TRUE(tree().COLLAPSE("NORTH"_sym));
    EXPECT_FALSE(tree().GETITEMATTRIBUTES("NORTH"_sym)->EXPANDED());
    EXPECT_EQ(tree().GETITEMATTRIBUTES("EAST"_sym), nullptr);
}

TEST_F(TreeViewTest, DeletingANodeForgetsItsChildren) {
    ASSERT_TRUE(tree().DELETEITEM("NORTH"_sym));
    // Deleting NORTH takes HARBOUR with it, so four nodes become two and the name HARBOUR can be
    // added elsewhere.
    EXPECT_EQ(tree().ITEMCOUNT(), 2);
    EXPECT_EQ(tree().GETITEMATTRIBUTES("HARBOUR"_sym), nullptr);
    EXPECT_TRUE(Add("SOUTH"_sym, "HARBOUR", "Harbour")) << "the name is free again";
    EXPECT_FALSE(tree().DELETEITEM("NORTH"_sym));

    ASSERT_TRUE(tree().DELETEALL());
    EXPECT_EQ(tree().ITEMCOUNT(), 0);
    EXPECT_EQ(tree().GETITEMATTRIBUTES("BRANCHES"_sym), nullptr);
    EXPECT_TRUE(Add(Symbol(), "BRANCHES", "Branches"));
}

TEST_F(TreeViewTest, OwnerHearsOfANodeTheUserExpanded) {
    // On a selected, collapsed node the right-arrow key expands it from inside the control, so the
    // expansion reaches the owner's hook, which records exactly one name.
    tree().SELECTITEM("BRANCHES"_sym);
    tree().COLLAPSE("BRANCHES"_sym);
    ::SendMessageA(tree().HANDLE(), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_TRUE(tree().GETITEMATTRIBUTES("BRANCHES"_sym)->EXPANDED());
    EXPECT_EQ(dialog.expanded, std::vector<Symbol>{"BRANCHES"_sym});
}

}  // namespace
}  // namespace brinsolate::test
