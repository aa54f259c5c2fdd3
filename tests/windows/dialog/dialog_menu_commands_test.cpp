// The dialog base's menu commands: the pick hooks through BUTTONSCLICK,
// ticking all rows, and the commands of the framework's list views, grids,
// combo boxes, check boxes, fixed texts and rich edits, and the help calls.
#include <gtest/gtest.h>

#include "core/private_messages.h"
#include "dialog_test_ids.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/menu.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

// A framework control as the commands reach it: it notes every call.
class NotingControl : public CONTROL {
    DECLARE_CLASS(NotingControl, CONTROL)
    NotingControl(WINDOW* owner, int id, Log& log) : CONTROL(owner, id), log_(log) {}
    void Note(const std::string& call) { log_.push_back(ClassName() + " " + call); }

private:
    Log& log_;
};

class FakeListView : public NotingControl {
    BRI_DECLARE_CLASS_NAMED(FakeListView, "_LISTVIEW", NotingControl)
    using NotingControl::NotingControl;
    void LVMENUEVENT(int id) { Note("LVMENUEVENT " + std::to_string(id)); }
};
DECLARE_METHODS(FakeListView, LVMENUEVENT)

class FakeGrid : public NotingControl {
    BRI_DECLARE_CLASS_NAMED(FakeGrid, "_BBROWSER", NotingControl)
    using NotingControl::NotingControl;
    void MENUEVENT(int id) { Note("MENUEVENT " + std::to_string(id)); }
    void CHECKALL() { Note("CHECKALL"); }
    void UNCHECKALL() { Note("UNCHECKALL"); }
};
DECLARE_METHODS(FakeGrid, MENUEVENT, CHECKALL, UNCHECKALL)

class FakeFontText : public NotingControl {
    BRI_DECLARE_CLASS_NAMED(FakeFontText, "_FIXEDTEXTSETFONT", NotingControl)
    using NotingControl::NotingControl;
    void MENUEVENT(int id) { Note("MENUEVENT " + std::to_string(id)); }
};
DECLARE_METHODS(FakeFontText, MENUEVENT)

class FakeComboBox : public NotingControl {
    BRI_DECLARE_CLASS_NAMED(FakeComboBox, "_COMBOBOX", NotingControl)
    using NotingControl::NotingControl;
    void COMBOBOXMENUEVENT(int id) { Note("COMBOBOXMENUEVENT " + std::to_string(id)); }
};
DECLARE_METHODS(FakeComboBox, COMBOBOXMENUEVENT)

class FakeCheckBox : public NotingControl {
    BRI_DECLARE_CLASS_NAMED(FakeCheckBox, "_CHECKBOX", NotingControl)
    using NotingControl::NotingControl;
    void SETDEFAULTVALUE() { Note("SETDEFAULTVALUE"); }
    void RESETDEFAULTVALUE() { Note("RESETDEFAULTVALUE"); }
};
DECLARE_METHODS(FakeCheckBox, SETDEFAULTVALUE, RESETDEFAULTVALUE)

class FakeRichEdit : public NotingControl {
    BRI_DECLARE_CLASS_NAMED(FakeRichEdit, "_RICHEDIT", NotingControl)
    using NotingControl::NotingControl;
    void MENUSETFONT() { Note("MENUSETFONT"); }
    void MENUSETTEXTCOLOR() { Note("MENUSETTEXTCOLOR"); }
    void MENUALIGNLEFT() { Note("MENUALIGNLEFT"); }
    void MENUALIGNCENTER() { Note("MENUALIGNCENTER"); }
    void MENUALIGNRIGHT() { Note("MENUALIGNRIGHT"); }
    void MENUPASTE() { Note("MENUPASTE"); }
};
DECLARE_METHODS(FakeRichEdit, MENUSETFONT, MENUSETTEXTCOLOR, MENUALIGNLEFT, MENUALIGNCENTER, MENUALIGNRIGHT, MENUPASTE)

// A list view that is also a combo box: every row of a command is tried.
class FakeComboListView : public FakeListView {
    BRI_DECLARE_CLASS_NAMED(FakeComboListView, "_COMBOBOX", FakeListView)
    using FakeListView::FakeListView;
    void COMBOBOXMENUEVENT(int id) { Note("COMBOBOXMENUEVENT " + std::to_string(id)); }
};
DECLARE_METHODS(FakeComboListView, COMBOBOXMENUEVENT)

class MENUDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(MENUDIALOG, _DIALOGWINDOW)
    Value BUTTONSCLICK(Symbol name, const Value& control) override {
        log.push_back("BUTTONSCLICK " + name.Name() + " " + control.AsSymbol().Name());
        return Value();
    }
    void BUTTONTAMBAHPILIHAN(Symbol control) { log.push_back("BUTTONTAMBAHPILIHAN " + control.Name()); }
    void BTNHAPUSPILIHAN(Symbol control) { log.push_back("BTNHAPUSPILIHAN " + control.Name()); }
    void BUTTONHELPCALL(int id) { log.push_back("BUTTONHELPCALL " + std::to_string(id)); }
    void ContextControl(Symbol name) { SYMCONTEXTCONTROL = name; }
    Log log;
};
DECLARE_METHODS(MENUDIALOG, BUTTONTAMBAHPILIHAN, BTNHAPUSPILIHAN, BUTTONHELPCALL)

class DialogMenuCommands : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.INIT(nullptr, "BaseDialog", false)); }
    // The command `id` chosen on the context menu of `control` (none: the dialog's own menu).
    Log Choose(int id, CONTROL* control = nullptr) {
        dialog.log.clear();
        EVENT command(dialog.HANDLE(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        MENUCOMMANDEVENT e(command, nullptr, control);
        dialog.MENUCOMMAND(e);
        return dialog.log;
    }
    template <class Fake>
    Fake* Make(int id) {
        return dialog.OwnControl(std::make_unique<Fake>(&dialog, id, dialog.log));
    }
    MENUDIALOG dialog;
};

TEST_F(DialogMenuCommands, ControlCommandsReachTheControlTheMenuWasOpenedOn) {
    auto* list = Make<FakeListView>(901);
    auto* grid = Make<FakeGrid>(902);
    auto* fontText = Make<FakeFontText>(903);
    auto* combo = Make<FakeComboBox>(904);
    auto* check = Make<FakeCheckBox>(905);
    auto* richEdit = Make<FakeRichEdit>(906);
    auto* comboList = Make<FakeComboListView>(907);
    const struct { int id; CONTROL* control; Log calls; } cases[] = {
        {8005, list, {"_LISTVIEW LVMENUEVENT 8005"}},
        {8014, grid, {"_BBROWSER MENUEVENT 8014"}},
        {8001, fontText, {"_FIXEDTEXTSETFONT MENUEVENT 8001"}},
        {8001, combo, {"_COMBOBOX COMBOBOXMENUEVENT 8001"}},
        {8002, combo, {"_COMBOBOX COMBOBOXMENUEVENT 8002"}},
        {8003, combo, {}},
        {8001, check, {"_CHECKBOX SETDEFAULTVALUE"}},
        {8002, check, {"_CHECKBOX RESETDEFAULTVALUE"}},
        {8001, comboList, {"_COMBOBOX LVMENUEVENT 8001", "_COMBOBOX COMBOBOXMENUEVENT 8001"}},
        {8015, list, {}},
        {9201, richEdit, {"_RICHEDIT MENUSETFONT"}},
        {9202, richEdit, {"_RICHEDIT MENUSETTEXTCOLOR"}},
        {9203, richEdit, {"_RICHEDIT MENUALIGNLEFT"}},
        {9204, richEdit, {"_RICHEDIT MENUALIGNCENTER"}},
        {9205, richEdit, {"_RICHEDIT MENUALIGNRIGHT"}},
        {9206, richEdit, {"_RICHEDIT MENUPASTE"}},
        {9201, combo, {}},
        {15152, grid, {"_BBROWSER CHECKALL"}},
        {15153, grid, {"_BBROWSER UNCHECKALL"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Choose(c.id, c.control), c.calls) << c.id << " on " << c.control->ClassName();
}

TEST_F(DialogMenuCommands, PickCommandsGoThroughButtonsClickThenTheHooksTheDialogHas) {
    dialog.ContextControl("CHOICES"_sym);
    EXPECT_EQ(Choose(msg::kCmdAddChoice), (Log{"BUTTONSCLICK BUTTONTAMBAHPILIHAN CHOICES",
                                                "BUTTONSCLICK BTNTAMBAHPILIHAN CHOICES", "BUTTONTAMBAHPILIHAN CHOICES"}));
    EXPECT_EQ(Choose(msg::kCmdRemoveChoice), (Log{"BUTTONSCLICK BUTTONHAPUSPILIHAN CHOICES",
                                                   "BUTTONSCLICK BTNHAPUSPILIHAN CHOICES", "BTNHAPUSPILIHAN CHOICES"}));
}

TEST_F(DialogMenuCommands, HelpCallsCoverTheirRangeOnly) {
    for (int id : {58000, 58022}) EXPECT_TRUE(Choose(id).empty()) << id;
    for (int id : {58001, 58021}) EXPECT_EQ(Choose(id), Log{"BUTTONHELPCALL " + std::to_string(id)});
}

TEST_F(DialogMenuCommands, TickAllOnAListViewWithoutTheFrameworksTicksDoesNothing) {
    auto* list = dialog.OwnControl(std::make_unique<LISTVIEW>(&dialog, 908, POINT{0, 0}, DIMENSION{100, 50}));
    LISTVIEWITEM row;
    list->CHECKBOXES(true);
    list->ADDITEM(row);
    EXPECT_TRUE(Choose(msg::kCmdTickAll, list).empty());
    EXPECT_NE(list->GETITEMATTRIBUTES(1)->STATEIMAGEINDEX(), 2);
}

TEST_F(DialogMenuCommands, AChoiceOnARealContextMenuReachesTheControl) {
    auto* combo = Make<FakeComboBox>(ID_EDIT_B);
    auto menu = std::make_shared<class MENU>();
    auto popup = std::make_shared<class MENU>();
    popup->APPENDITEM(msg::kCmdSetDefault, "Set As Default");
    popup->APPENDITEM(msg::kCmdResetDefault, "Reset Default");
    menu->APPENDITEM(popup, "Context");
    combo->CONTEXTMENU(menu);
    dialog.SHOW();
    testing::ModalScript script({
        [] { return testing::PressKey(VK_DOWN); },
        [] { return testing::PressKey(VK_DOWN); },
        [] { return testing::PressKey(VK_RETURN); },
    });
    RECT rect{};
    ::GetWindowRect(combo->HANDLE(), &rect);
    ::SendMessageA(combo->HANDLE(), WM_CONTEXTMENU, WPARAM(combo->HANDLE()), MAKELPARAM(rect.left + 2, rect.top + 2));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.log, Log{"_COMBOBOX COMBOBOXMENUEVENT 8002"});
}

}  // namespace
}  // namespace brinsolate::test
