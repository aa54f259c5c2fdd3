// The list controls' own focus and double-click hooks, which classes made
// on them override: each hears the focus arrive and leave, a combo box also
// through its edit field.
#include <gtest/gtest.h>

#include "lists_test_dialog.h"

namespace brinsolate::test {
namespace {

template <class List>
class FocusRecorder : public List {
public:
    using List::List;
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override { changes.push_back(e.GOTFOCUS()); }
    std::vector<bool> changes;
};

class DoubleClickRecorder : public FocusRecorder<LISTVIEW> {
public:
    using FocusRecorder<LISTVIEW>::FocusRecorder;
    void MOUSEBUTTONDOUBLECLICK(EVENT&) override { ++doubleClicks; }
    int doubleClicks = 0;
};

TEST(ListFocus, EachListControlHearsTheFocusComeAndGo) {
    LISTSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    FocusRecorder<LISTBOX> list(&dialog, 901, {5, 5}, {60, 40});
    FocusRecorder<COMBOBOX> typed(&dialog, 902, {70, 5}, {60, 80}, CBS_DROPDOWN);
    DoubleClickRecorder rows(&dialog, 903, {135, 5}, {80, 40});
    ASSERT_NE(typed.EditHandle(), nullptr);

    for (HWND target : {list.HANDLE(), typed.EditHandle(), rows.HANDLE(), dialog.pick->HANDLE()}) ::SetFocus(target);
    const std::vector<bool> cameAndWent{true, false};
    EXPECT_EQ(list.changes, cameAndWent);
    EXPECT_EQ(typed.changes, cameAndWent) << "the edit field's focus is the combo box's";
    EXPECT_EQ(rows.changes, cameAndWent);

    ::SendMessageA(rows.HANDLE(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(rows.doubleClicks, 1);
}

}  // namespace
}  // namespace brinsolate::test
