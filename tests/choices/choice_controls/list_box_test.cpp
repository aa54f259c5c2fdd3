// The framework list box in the real dialog base: the owner hears of every
// selection change at once and of every deletion afterwards, a right click
// selects first, and the fill and first selection follow the none entry,
// the exclusions and the remembered default.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "choice_test_windows.h"
#include "core/registry/registry_functions.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

// The values 3, 5 and 7 differ from the positions 1 to 3, so a test can tell a position from a
// value.
const Array kListFruit = Items({{"Apple", 3}, {"Banana", 5}, {"Cherry", 7}});

class ListBoxInDialog : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(window.Create());
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        window.list->FILLUSING(kListFruit);
        // Settling before clearing the log drops the fill's notifications as well.
        Settle();
        window.log.clear();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // A press of the right or left button over item `item` (1-based) of the list.
    void PressOn(_LISTBOX& list, int item, bool right) {
        RECT rect{};
        ::SendMessageA(list.HANDLE(), LB_GETITEMRECT, WPARAM(item - 1), reinterpret_cast<LPARAM>(&rect));
        RECT window{};
        ::GetClientRect(list.HANDLE(), &window);
        // The pointer is placed as an offset from the client centre: an item spanning y 16 to 32
        // in a client 100 high gives 24 - 50 = -26.
        testing::MovePointerTo(list.HANDLE(), (rect.left + rect.right) / 2 - (window.right / 2),
                               (rect.top + rect.bottom) / 2 - (window.bottom / 2));
        right ? testing::RightButton(true) : testing::LeftButton(true);
        right ? testing::RightButton(false) : testing::LeftButton(false);
        Settle();
        ::SendMessageA(list.HANDLE(), WM_CANCELMODE, 0, 0);  // closes a context menu, if any
    }
    // Counts exact matches only.
    int Count(const std::string& entry) const { return int(std::count(window.log.begin(), window.log.end(), entry)); }

    TestApplicationKey key;
    _APP app;
    CHOICESWINDOW window;
};

TEST_F(ListBoxInDialog, ARightClickSelectsAndTellsTheOwnerBeforeTheMouseHook) {
    PressOn(*window.list, 2, true);
    EXPECT_EQ(window.list->CURRENTITEMNO(), 2);
    ASSERT_GE(window.log.size(), 2u);
    // The owner hears of the new selection before the mouse hook entry is logged.
    EXPECT_EQ(window.log[0], "0x9014 121");
    EXPECT_EQ(window.log[1], "LISTBOXMOUSEBUTTONDOWN right 121");
}

TEST_F(ListBoxInDialog, ReadOnlyOnlyTakesTheFocusButARightClickStillSelects) {
    window.list->CURRENTITEMNO(1);
    window.list->READONLY(true);
    window.log.clear();
    // A left click on a read-only list only takes the focus; item 1 stays selected.
    PressOn(*window.list, 3, false);
    EXPECT_EQ(::GetFocus(), window.list->HANDLE());
    EXPECT_EQ(window.list->CURRENTITEMNO(), 1);
    testing::PressKey(VK_DOWN);
    Settle();
    // Neither the down key nor the click logged anything.
    EXPECT_EQ(window.list->CURRENTITEMNO(), 1);
    EXPECT_TRUE(window.log.empty());
    // A right click still changes the selection, even while read-only.
    PressOn(*window.list, 3, true);
    EXPECT_EQ(window.list->CURRENTITEMNO(), 3);
}

TEST_F(ListBoxInDialog, SelectionChangesAreSentAtOnceAndDeletionsPostedOnce) {
    // Value 5 is Banana, item 2.
    window.list->VALUE(Value(5));
    EXPECT_EQ(window.log, Log{"0x9014 121"}) << "sent before the assign returns";
    EXPECT_EQ(window.list->CURRENTITEMNO(), 2);
    window.log.clear();
    // Deleting an absent value still returns true, but nothing is posted.
    EXPECT_TRUE(window.list->DELETEITEMBYVALUE(Value(99)));
    Settle();
    EXPECT_TRUE(window.log.empty()) << "nothing to delete, nothing posted";
    // Value 3 is Apple; its notification is posted and arrives only at the next Settle.
    EXPECT_TRUE(window.list->DELETEITEMBYVALUE(Value(3)));
    EXPECT_TRUE(window.log.empty()) << "posted, so it comes after the deletion";
    Settle();
    EXPECT_EQ(window.log, Log{"0x9014 121"});
    EXPECT_EQ(window.list->ITEMCOUNT(), 2);
}

TEST_F(ListBoxInDialog, LostFocusNoSelectionClearsTheSelectionAsTheFocusGoes) {
    window.list->LOSTFOCUSNOSELECTION(true);
    window.list->CURRENTITEMNO(0);
    // The single notification so far comes from this clearing.
    EXPECT_EQ(Count("0x9014 121"), 1);
    window.list->SETFOCUS();
    window.list->CURRENTITEMNO(2);
    window.log.clear();
    ::SetFocus(window.check->HANDLE());
    Settle();
    // Moving the focus to the check box cleared the selection of item 2.
    EXPECT_EQ(window.list->CURRENTITEMNO(), 0);
    // Exactly one notification, the one for clearing the selection as the focus left.
    EXPECT_EQ(Count("0x9014 121"), 1);
}

TEST_F(ListBoxInDialog, FillUsingTable) {
    // Registry key from which the list's remembered value is read.
    const std::string listKey = "CHOICESWINDOW\\ODCLIST";
    struct Case {
        const char* name;
        std::function<void(_LISTBOX&)> fill;
        std::vector<std::string> texts;
        int selected;
    };
    // The second FILLUSING argument keeps the selection and the third adds the none entry; all
    // cases run one after another on the same list.
    const Case cases[] = {
        {"none entry and keep on an empty registry: the none entry",
         [](_LISTBOX& l) { l.FILLUSING(kListFruit, true, true); },
         {"---", "Apple", "Banana", "Cherry"},
         1},
        {"excluded values go",
         [](_LISTBOX& l) {
             // Excluding 3 and 7 leaves only Banana, with nothing selected.
             l.FILLUSING(kListFruit, false, false, Array{Value(3), Value(7)});
         },
         {"Banana"},
         0},
        {"an excluded none value takes the none entry too",
         [](_LISTBOX& l) { l.FILLUSING(kListFruit, false, true, Array{Value(0)}); },
         {"Apple", "Banana", "Cherry"},
         0},
        {"keep restores the current number",
         [](_LISTBOX& l) {
             l.FILLUSING(kListFruit);
             l.VALUE(Value(7));
             // Cherry, value 7, was item 3 and becomes item 4 behind the inserted none entry.
             l.FILLUSING(kListFruit, true, true);
         },
         {"---", "Apple", "Banana", "Cherry"},
         4},
        {"keep without a current value takes the fallback",
         [](_LISTBOX& l) {
             l.CURRENTITEMNO(0);
             // With nothing current, the fallback value 5 selects Banana, item 2.
             l.FILLUSING(kListFruit, true, false, {}, Value(5));
         },
         {"Apple", "Banana", "Cherry"},
         2},
        {"keep without value or fallback: the remembered default",
         [&](_LISTBOX& l) {
             // This value stays in the registry for the next case, which overwrites it.
             QZREGWRITEINT(listKey, "Value", 7);
             l.CURRENTITEMNO(0);
             // The remembered 7 selects Cherry, item 3.
             l.FILLUSING(kListFruit, true, false);
         },
         {"Apple", "Banana", "Cherry"},
         3},
        {"a remembered text is no default: item 1",
         [&](_LISTBOX& l) {
             // The same 7 written as text is not taken as a default, so item 1 is selected.
             QZREGWRITESTRING(listKey, "Value", "7");
             l.CURRENTITEMNO(0);
             l.FILLUSING(kListFruit, true, false);
         },
         {"Apple", "Banana", "Cherry"},
         1},
        {"an added empty text shows as one blank",
         [](_LISTBOX& l) {
             l.FILLUSING(Array());
             // An empty text is shown as one space.
             l.ADDITEM("", 0, Value(1));
         },
         {" "},
         0},
        {"own none text and value, kept for later fills",
         [](_LISTBOX& l) { l.FILLUSING(kListFruit, true, true, {}, Value(), std::string("(none)"), 5); },
         {"(none)", "Apple", "Banana", "Cherry"},
         1},
    };
    for (const auto& c : cases) {
        c.fill(*window.list);
        std::vector<std::string> texts;
        for (const Value& text : window.list->DISPLAYVALUES().Items()) texts.push_back(text.AsString());
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(window.list->CURRENTITEMNO(), c.selected) << c.name;
    }
}

TEST_F(ListBoxInDialog, ValueIsZeroWhileHiddenAndItemFocusGoesByPosition) {
    // Values 10, 1 and 2 differ from the positions, so a value cannot pass for a position.
    window.list->FILLUSING(Items({{"Ten", 10}, {"One", 1}, {"Two", 2}}));
    window.list->CURRENTITEMNO(2);
    window.list->HIDE();
    // A hidden list reports 0 although item 2 is still selected.
    EXPECT_EQ(window.list->VALUE(), Value(0));
    window.list->SHOW();
    // Shown again, it reports item 2's value, 1.
    EXPECT_EQ(window.list->VALUE(), Value(1));
    window.list->SETFOCUSONSELECTEDITEM();
    EXPECT_EQ(window.list->CURRENTITEMNO(), 2) << "item 2 stays, not the item whose value is 2";
    EXPECT_EQ(::GetFocus(), window.list->HANDLE());
    EXPECT_TRUE(window.list->ISMATCHEDITEMVALUE());
    // Argument 0 gives the current item's text, "One"; 3 gives item 3's text, "Two".
    EXPECT_EQ(window.list->GETITEMTEXTVALUE(0), "One");
    EXPECT_EQ(window.list->GETITEMTEXTVALUE(3), "Two");
}

}  // namespace
}  // namespace brinsolate::test
