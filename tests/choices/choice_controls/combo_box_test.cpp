// The framework combo box in the real dialog base and the real loop: the
// fill with none entry, exclusions and kept or remembered values; the edit
// field's typing, leaving and function keys; read-only mode; the mirror.
#include <gtest/gtest.h>

#include <functional>

#include "choice_test_windows.h"
#include "core/private_messages.h"
#include "core/registry/registry_functions.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

// Four fruit with values 2 to 5. Item numbers count from 1 and 0 means none selected, so value 3
// is item 2 and value 5 is item 4.
const Array kComboFruit = Items({{"Banana", 2}, {"Apricot", 3}, {"Apple", 4}, {"Cherry", 5}});

class ComboBoxInDialog : public ShownChoicesWindow {
protected:
    // Reads DISPLAYVALUES, the texts the box shows, so a none entry appears as its text.
    std::vector<std::string> Texts(const COMBOBOX& combo) const {
        std::vector<std::string> texts;
        for (const Value& text : combo.DISPLAYVALUES().Items()) texts.push_back(text.AsString());
        return texts;
    }
    void Type(const char* keys) {
        // Presses the unshifted virtual key of each character through the real input queue, then
        // settles so the edit field has it.
        for (const char* key = keys; *key; ++key) testing::PressKey(WORD(::VkKeyScanA(*key) & 0xFF));
        Settle();
    }
    bool Logged(const std::string& entry) const {
        // Searches the whole log, since typing and focus changes add other entries around the one
        // wanted.
        return std::find(window.log.begin(), window.log.end(), entry) != window.log.end();
    }

    TestApplicationKey key;
    RecordingServices seam;
    // Window class, a backslash, then the drop-down list's hyperlabel name.
    const std::string kindKey = "CHOICESWINDOW\\ODCKIND";
};

TEST_F(ComboBoxInDialog, FillUsingTable) {
    _COMBOBOX& box = *window.comboList;
    struct Case {
        const char* name;
        std::function<void()> fill;
        std::vector<std::string> texts;
        int selected;
    };
    const std::vector<std::string> fruit{"Banana", "Apricot", "Apple", "Cherry"};
    // The cases run in order on one box and share the registry. The arguments after the contents
    // are, as the names use them: keep, add the none entry, excluded values and a fallback value.
    const Case cases[] = {
        {"the none value excluded takes the none entry",
         [&] { box.FILLUSING(kComboFruit, false, true, Array{Value(0)}); }, fruit, 0},
        {"every item of an excluded value goes",
         [&] {
             box.FILLUSING(Items({{"A", 1}, {"B", 2}, {"C", 1}}), false, false, Array{Value(1)});
         },
         {"B"},
         0},
        {"keep with no value and stored 3: item of value 3",
         [&] {
             QZREGWRITEINT(kindKey, "Value", 3);
             // Clearing the selection leaves keep with no value, so the stored 3 picks Apricot,
             // item 2.
             box.CURRENTITEMNO(0);
             box.FILLUSING(kComboFruit, true, false);
         },
         fruit, 2},
        {"keep, stored -1, fallback 5",
         [&] {
             // -1 stores no default, so the fallback value 5 picks Cherry, item 4.
             QZREGWRITEINT(kindKey, "Value", -1);
             box.CURRENTITEMNO(0);
             box.FILLUSING(kComboFruit, true, false, {}, Value(5));
         },
         fruit, 4},
        {"keep with neither: the none entry",
         [&] {
             // The -1 written by the case before is still stored, so neither a value nor a default
             // exists. The none entry then comes first and is chosen as item 1.
             box.CURRENTITEMNO(0);
             box.FILLUSING(kComboFruit, true, true);
         },
         {"---", "Banana", "Apricot", "Apple", "Cherry"},
         1},
        {"keep with neither and no none entry: item 1",
         [&] {
             box.CURRENTITEMNO(0);
             box.FILLUSING(kComboFruit, true, false);
         },
         fruit, 1},
        {"a stored value naming no item: item 1",
         [&] {
             // 99 is no item's value, so the fill chooses item 1, as with no default.
             QZREGWRITEINT(kindKey, "Value", 99);
             box.CURRENTITEMNO(0);
             box.FILLUSING(kComboFruit, true, false);
         },
         fruit, 1},
    };
    for (const auto& c : cases) {
        c.fill();
        EXPECT_EQ(Texts(box), c.texts) << c.name;
        EXPECT_EQ(box.CURRENTITEMNO(), c.selected) << c.name;
    }
}

TEST_F(ComboBoxInDialog, KeepWhileTheValueIsATypedTextRestoresAndChoosesNothing) {
    window.combo->FILLUSING(kComboFruit);
    window.combo->VALUE(Value("typed"));
    ASSERT_EQ(window.combo->VALUE(), Value("typed"));
    // "typed" is no item's value, so keeping finds no item and nothing is selected, even with the
    // none entry added.
    window.combo->FILLUSING(kComboFruit, true, true);
    EXPECT_EQ(window.combo->CURRENTITEMNO(), 0);
}

TEST_F(ComboBoxInDialog, TypedPrefixThenTabSelectsTheFirstMatchingItemAsAUsersChoice) {
    window.combo->FILLUSING(kComboFruit);
    window.combo->VALUE(Value(5));
    ASSERT_NE(window.combo->EditChild(), nullptr);
    EXPECT_EQ(::GetWindowLongPtrA(window.combo->EditChild(), GWLP_USERDATA), LONG_PTR(msg::kComboEditFieldMarker));
    ::SetFocus(window.combo->EditChild());
    ::SendMessageA(window.combo->EditChild(), EM_SETSEL, 0, -1);
    window.log.clear();
    // "ap" begins both Apricot and Apple. Tab takes the first in list order, Apricot.
    Type("ap");
    EXPECT_TRUE(window.combo->ISDROPPEDDOWN()) << "typing drops the list";
    testing::PressKey(VK_TAB);
    Settle();
    EXPECT_EQ(window.combo->CURRENTITEMNO(), 2) << "Apricot, the first item beginning with \"ap\"";
    EXPECT_TRUE(Logged("EVENT_COMBOBOX 131"));

    // Letters that begin no item select nothing of their own: the typed text stays.
    ::SetFocus(window.combo->EditChild());
    ::SendMessageA(window.combo->EditChild(), EM_SETSEL, 0, -1);
    window.log.clear();
    Type("zq");
    testing::PressKey(VK_TAB);
    Settle();
    EXPECT_EQ(window.combo->CURRENTTEXT(), "zq");
    EXPECT_FALSE(Logged("EVENT_COMBOBOX 131"));
}

TEST_F(ComboBoxInDialog, UpAndDownInADroppedListStayInTheList) {
    window.combo->FILLUSING(kComboFruit);
    window.combo->CURRENTITEMNO(1);
    ::SetFocus(window.combo->EditChild());
    window.combo->SHOWDROPDOWN(true);
    Settle();
    // From item 1, two Downs reach item 3 while the list is dropped. The focus stays on a child of
    // the combo box instead of moving to the next control.
    testing::PressKey(VK_DOWN);
    testing::PressKey(VK_DOWN);
    Settle();
    EXPECT_EQ(::GetParent(::GetFocus()), window.combo->HANDLE()) << "the focus stayed in the combo box";
    EXPECT_EQ(window.combo->CURRENTITEMNO(), 3);
    testing::PressKey(VK_UP);
    Settle();
    EXPECT_EQ(window.combo->CURRENTITEMNO(), 2);
    EXPECT_EQ(::GetParent(::GetFocus()), window.combo->HANDLE());
}

TEST_F(ComboBoxInDialog, CtrlShiftF8InTheEditFieldStoresTheDefaultAndResetWritesMinusOne) {
    window.combo->FILLUSING(kComboFruit);
    // Value 4 is Apple, whose text ends the confirmation.
    window.combo->VALUE(Value(4));
    ::SetFocus(window.combo->EditChild());
    testing::PressKey(VK_F8, true, true);
    Settle();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "ComboBox");
    EXPECT_EQ(seam.messageBoxes[0].text, "COMBOBOX: Fruit\r\nCurrent Value set as default !\r\nApple");
    EXPECT_EQ(QZREGGETINT("CHOICESWINDOW\\ODCFRUIT", "Value"), 4);

    // Resets the other box: its key gets -1, and reading it back gives -1.
    window.comboList->RESETDEFAULTVALUE();
    EXPECT_EQ(QZREGGETINT(kindKey, "Value"), -1);
    EXPECT_EQ(window.comboList->GETVALUEONREGISTRY(-1), -1);
}

TEST_F(ComboBoxInDialog, TheMenuRefusesToStoreAValueThatIsNoNumber) {
    // Bare texts have no numeric values, so setting a default from the menu is refused with a
    // message.
    window.comboList->FILLUSING(Array{Value("first"), Value("second")});
    window.comboList->CURRENTITEMNO(1);
    window.comboList->COMBOBOXMENUEVENT(int(msg::kCmdSetDefault));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find("Tidak bisa set as default"), std::string::npos);
    // The fallback 77 comes back, so no value was written.
    EXPECT_EQ(QZREGGETINTEX(kindKey, "Value", 77), 77) << "nothing stored";
}

TEST_F(ComboBoxInDialog, ReadOnlyTakesTheFocusButNeitherDropsNorChanges) {
    window.comboList->FILLUSING(kComboFruit);
    window.comboList->CURRENTITEMNO(1);
    window.comboList->READONLY(true);
    ::SetFocus(window.check->HANDLE());
    testing::ClickWindow(window.comboList->HANDLE());
    Settle();
    EXPECT_EQ(::GetFocus(), window.comboList->HANDLE());
    EXPECT_FALSE(window.comboList->ISDROPPEDDOWN());
    testing::PressKey(VK_DOWN);
    testing::PressKey(VK_F8, true, true);
    Settle();
    EXPECT_EQ(window.comboList->CURRENTITEMNO(), 1);
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(ComboBoxInDialog, SelectNextItemWrapsAndTheMirrorFollows) {
    window.comboList->FILLUSING(kComboFruit);
    window.combo->FILLUSING(kComboFruit);
    // Mirrors comboList into combo, so setting comboList to 5 sets combo to 5 too.
    window.comboList->CBDUPLICATE(window.combo);
    window.comboList->VALUE(Value(5));
    EXPECT_EQ(window.combo->VALUE(), Value(5));
    // From Cherry, the last item, the next item wraps to item 1.
    window.comboList->SELECTNEXTITEM();
    EXPECT_EQ(window.comboList->CURRENTITEMNO(), 1);
    window.comboList->FILLUSING(Array());
    // On an empty box the next item leaves nothing selected.
    window.comboList->SELECTNEXTITEM();
    EXPECT_EQ(window.comboList->CURRENTITEMNO(), 0);
}

}  // namespace
}  // namespace brinsolate::test
