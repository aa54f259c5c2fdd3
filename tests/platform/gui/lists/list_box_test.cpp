// List boxes: items as display texts with return values kept in step with
// the control, selection by position, text and value, multiple selection,
// and the owner hearing of the user's selection changes only.
#include <gtest/gtest.h>

#include "lists_test_dialog.h"
#include "platform/gui/testing/drawing_watch.h"

namespace brinsolate::test {
namespace {

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    LISTSDIALOG dialog;
};

std::vector<std::string> Texts(const BASELISTBOX& list) {
    std::vector<std::string> texts;
    for (const Value& text : list.DISPLAYVALUES().Items()) texts.push_back(text.AsString());
    return texts;
}

TEST_F(ListBoxTest, FillsFromPairsAndTextsAndSelectsByValue) {
    LISTBOX& list = *dialog.pick;
    list.FILLUSING(Array{Array{Value("Cash"), Value(1)}, Array{Value("Card"), Value(2)}, Value("Voucher")});
    ASSERT_EQ(list.ITEMCOUNT(), 3);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Cash", "Card", "Voucher"}));
    EXPECT_EQ(list.RETVALUES()[2], Value("Voucher")) << "a plain text is its own return value";

    EXPECT_TRUE(list.VALUE().IsNil()) << "nothing selected yet";
    struct Case {
        Value value;
        int item;
        const char* text;
    };
    const Case cases[] = {
        {Value(2), 2, "Card"},
        {Value(1.0), 1, "Cash"},  // numbers compare by value
        {Value("Voucher"), 3, "Voucher"},
        {Value(9), 0, ""},          // no item has it: nothing is selected
        {Value("voucher"), 0, ""},  // texts compare exactly
    };
    for (const auto& c : cases) {
        list.VALUE(c.value);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(list.CURRENTITEMNO(), c.item);
        EXPECT_EQ(list.TEXTVALUE(), c.text);
        EXPECT_EQ(list.VALUE(), c.item ? list.RETVALUES()[std::size_t(c.item) - 1] : Value());
    }

    list.TEXTVALUE("Card");
    EXPECT_EQ(list.VALUE(), Value(2));
    list.FILLUSING(Array{Value("Only")});
    EXPECT_EQ(list.ITEMCOUNT(), 1);
    EXPECT_EQ(list.CURRENTITEMNO(), 0) << "a new fill selects nothing";
}

TEST_F(ListBoxTest, ValuesFollowTheTextsWhereverTheyGo) {
    // A sorted list files each text in order; the return values go with it.
    LISTBOX& sorted = *dialog.sorted;
    EXPECT_EQ(sorted.ADDITEM("Pear", 0, Value(3)), 1);
    EXPECT_EQ(sorted.ADDITEM("Apple", 0, Value(1)), 1);
    EXPECT_EQ(sorted.ADDITEM("Fig", 0, Value(2)), 2);
    EXPECT_EQ(Texts(sorted), (std::vector<std::string>{"Apple", "Fig", "Pear"}));
    sorted.VALUE(Value(3));
    EXPECT_EQ(sorted.CURRENTITEM(), "Pear");

    // Items inserted at a position and removed by anyone's message.
    LISTBOX& list = *dialog.pick;
    list.FILLUSING(Array{Array{Value("a"), Value(1)}, Array{Value("c"), Value(3)}});
    EXPECT_EQ(list.ADDITEM("b", 2, Value(2)), 2);
    EXPECT_EQ(list.ADDITEM("d", 9), 4) << "a position past the end appends";
    ::SendMessageA(list.HANDLE(), LB_DELETESTRING, 0, 0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(list.RETVALUES()[0], Value(2));
    EXPECT_TRUE(list.DELETEITEM(3));
    EXPECT_FALSE(list.DELETEITEM(3)) << "no third item any more";
    EXPECT_EQ(list.RETVALUES().Size(), 2u);
    ::SendMessageA(list.HANDLE(), LB_RESETCONTENT, 0, 0);
    EXPECT_TRUE(list.RETVALUES().IsEmpty());
    EXPECT_TRUE(list.DISPLAYVALUES().IsEmpty());
}

TEST_F(ListBoxTest, MultipleSelectionCountsTheSelectedItemsInOrder) {
    LISTBOX& list = *dialog.pickMany;
    list.FILLUSING(Array{Value("one"), Value("two"), Value("three"), Value("four")});
    EXPECT_TRUE(list.SELECTITEM(4));
    EXPECT_TRUE(list.SELECTITEM(2));
    EXPECT_FALSE(list.SELECTITEM(5));
    EXPECT_EQ(list.SELECTEDCOUNT(), 2);
    EXPECT_EQ(list.FIRSTSELECTED(), 2);
    EXPECT_EQ(list.NEXTSELECTED(2), 4);
    EXPECT_EQ(list.NEXTSELECTED(4), 0);
    EXPECT_EQ(list.CURRENTITEMNO(), 2);
    EXPECT_EQ(list.VALUE(), Value("two"));

    EXPECT_TRUE(list.DESELECTITEM(2));
    EXPECT_EQ(list.FIRSTSELECTED(), 4);
    list.CURRENTITEMNO(1);  // one item only
    EXPECT_EQ(list.SELECTEDCOUNT(), 1);
    list.CLEARSELECTION();
    EXPECT_EQ(list.SELECTEDCOUNT(), 0);
    EXPECT_EQ(list.CURRENTITEMNO(), 0);

    LISTBOX& single = *dialog.pick;
    single.FILLUSING(Array{Value("x"), Value("y")});
    single.SELECTITEM(2);
    EXPECT_EQ(single.FIRSTSELECTED(), 2);
    EXPECT_EQ(single.SELECTEDCOUNT(), 1);
    single.CLEARSELECTION();
    EXPECT_EQ(single.FIRSTSELECTED(), 0);
}

TEST_F(ListBoxTest, OwnerHearsOfTheUsersSelectionOnly) {
    LISTBOX& list = *dialog.pick;
    list.FILLUSING(Array{Value("one"), Value("two")});
    list.CURRENTITEMNO(1);
    EXPECT_TRUE(dialog.selections.empty()) << "a change made by the program is not reported";

    ::SendMessageA(list.HANDLE(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.CURRENTITEMNO(), 2);
    EXPECT_EQ(dialog.selections, std::vector<int>{ID_PICK});
}

// A fill adds its items with the control's drawing held, list box and
// combo box alike, and leaves the control drawing.
TEST_F(ListBoxTest, AFillAddsItsItemsWithTheDrawingHeld) {
    for (BASELISTBOX* list : {static_cast<BASELISTBOX*>(dialog.pick), static_cast<BASELISTBOX*>(dialog.choice)}) {
        testing::DrawingWatch watch;
        list->FILLUSING(Array{Value("a"), Value("b"), Value("c")});
        EXPECT_GE(watch.RowsAdded(), 3) << list->ClassName();
        EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0) << list->ClassName();
        EXPECT_TRUE(watch.AllDrawing()) << list->ClassName();
    }
}

}  // namespace
}  // namespace brinsolate::test
