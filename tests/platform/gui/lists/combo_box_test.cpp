// Combo boxes: a list box that shows its selection in a field; the
// drop-down kind also takes typed texts that no item has.
#include <gtest/gtest.h>

#include "lists_test_dialog.h"

namespace brinsolate::test {
namespace {

// Both combo boxes get the same two pairs of display text and return value: Cash → 1 and Card → 2.
class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        const Array payments{Array{Value("Cash"), Value(1)}, Array{Value("Card"), Value(2)}};
        dialog.choice->FILLUSING(payments);
        dialog.typed->FILLUSING(payments);
    }
    LISTSDIALOG dialog;
};

TEST_F(ComboBoxTest, SelectsByValueAndShowsTheItem) {
    COMBOBOX& choice = *dialog.choice;
    EXPECT_TRUE(choice.IsInstanceOf("LISTBOX"_sym)) << "the owners tell combo boxes from list boxes by class";
    // The plain combo box has no edit field, unlike typed.
    EXPECT_EQ(choice.EditHandle(), nullptr);
    choice.VALUE(Value(2));
    EXPECT_EQ(choice.CURRENTITEMNO(), 2);
    EXPECT_EQ(choice.CURRENTTEXT(), "Card");
    EXPECT_EQ(choice.TEXTVALUE(), "Card");
    // No item has 7, so nothing is selected: item 0, a nil value and an empty text.
    choice.VALUE(Value(7));
    EXPECT_EQ(choice.CURRENTITEMNO(), 0);
    EXPECT_TRUE(choice.VALUE().IsNil());
    EXPECT_EQ(choice.CURRENTTEXT(), "");
}

TEST_F(ComboBoxTest, TypedTextIsTheValueWhileNoItemIsSelected) {
    COMBOBOX& typed = *dialog.typed;
    ASSERT_NE(typed.EditHandle(), nullptr);
    EXPECT_TRUE(typed.VALUE().IsNil()) << "nothing selected, nothing typed";

    // A value that no item returns is shown as typed text with no item selected, and that text
    // becomes the value.
    typed.VALUE(Value("Transfer"));
    EXPECT_EQ(typed.CURRENTITEMNO(), 0);
    EXPECT_EQ(typed.CURRENTTEXT(), "Transfer");
    EXPECT_EQ(typed.VALUE(), Value("Transfer"));

    // A text matching an item selects that item, so the value is the item's return value 1. A text
    // matching none is kept as text.
    typed.TEXTVALUE("Cash");
    EXPECT_EQ(typed.VALUE(), Value(1));
    typed.TEXTVALUE("Cheque");
    EXPECT_EQ(typed.CURRENTITEMNO(), 0);
    EXPECT_EQ(typed.TEXTVALUE(), "Cheque");
}

TEST_F(ComboBoxTest, OwnerHearsOfSelectionsAndTyping) {
    // A selection made by the program is not reported; the arrow key that follows is.
    dialog.choice->CURRENTITEMNO(1);
    EXPECT_TRUE(dialog.selections.empty());
    ::SendMessageA(dialog.choice->HANDLE(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(dialog.choice->VALUE(), Value(2));
    EXPECT_EQ(dialog.selections, std::vector<int>{ID_CHOICE});

    ::SendMessageA(dialog.typed->EditHandle(), WM_CHAR, 'x', 0);
    EXPECT_EQ(dialog.edits, std::vector<int>{ID_TYPED});
    EXPECT_EQ(dialog.typed->CURRENTTEXT(), "x");
}

}  // namespace
}  // namespace brinsolate::test
