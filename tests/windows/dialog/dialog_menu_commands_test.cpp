// The dialog base's menu commands: the pick hooks through BUTTONSCLICK,
// ticking all rows, and the commands of the framework's list views, grids,
// combo boxes, check boxes, fixed texts and rich edits, and the help calls.
#include <gtest/gtest.h>

#include "choices/check_box/framework_check_box.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/private_messages.h"
#include "data/grid/framework_browser.h"
#include "platform/grid/array_server.h"
#include "dialog_test_ids.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/menu.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

// A framework control as the commands reach it: it notes every call.
class NotingControl : public CONTROL {
    // Every call is noted as the class name plus the call, pushed onto the log passed in. The
    // tests pass the dialog's own log, so control calls and dialog hooks interleave in one order.
    DECLARE_CLASS(NotingControl, CONTROL)
    NotingControl(WINDOW* owner, int id, Log& log) : CONTROL(owner, id), log_(log) {}
    void Note(const std::string& call) { log_.push_back(ClassName() + " " + call); }

private:
    // Held by reference, so the log must outlive the control. Here it is the dialog's log, and the
    // dialog owns the controls.
    Log& log_;
};
DEFINE_CLASS(NotingControl)

class FakeListView : public NotingControl, public ListViewHooks {
    // Reports "_LISTVIEW" as its class name, and that name appears in the notes and the expected
    // logs.
    BRI_DECLARE_CLASS_NAMED(FakeListView, "_LISTVIEW", NotingControl)
    using NotingControl::NotingControl;
    void LVMENUEVENT(int id) override { Note("LVMENUEVENT " + std::to_string(id)); }
    void SORTING(Symbol, std::optional<int>) override {}
    int FINDVALUEEX(const Value&, const Value&, bool) override { return 0; }
    void ITEMSTATECHANGED(int, int) override {}
    bool DISABLEITEMFOCUS() const override { return false; }
};
DEFINE_CLASS(FakeListView)

class FakeGrid : public NotingControl, public GridMenuHooks, public TickAllRows {
    // Answers both the grid's menu commands and the commands that tick or untick all rows.
    BRI_DECLARE_CLASS_NAMED(FakeGrid, "_BBROWSER", NotingControl)
    using NotingControl::NotingControl;
    void MENUEVENT(int id) override { Note("MENUEVENT " + std::to_string(id)); }
    void CHECKALL() override { Note("CHECKALL"); }
    void UNCHECKALL() override { Note("UNCHECKALL"); }
};
DEFINE_CLASS(FakeGrid)

class FakeFontText : public NotingControl, public FontTextMenuHooks {
    // Named "_FIXEDTEXTSETFONT", so it takes the menu commands meant for that framework text.
    BRI_DECLARE_CLASS_NAMED(FakeFontText, "_FIXEDTEXTSETFONT", NotingControl)
    using NotingControl::NotingControl;
    void MENUEVENT(int id) override { Note("MENUEVENT " + std::to_string(id)); }
};
DEFINE_CLASS(FakeFontText)

class FakeComboBox : public NotingControl, public ComboBoxMenuHooks {
    BRI_DECLARE_CLASS_NAMED(FakeComboBox, "_COMBOBOX", NotingControl)
    using NotingControl::NotingControl;
    void COMBOBOXMENUEVENT(int id) override { Note("COMBOBOXMENUEVENT " + std::to_string(id)); }
};
DEFINE_CLASS(FakeComboBox)

class FakeCheckBox : public NotingControl, public DefaultValueHooks {
    // Named "_CHECKBOX": the set-default and reset-default commands reach these two hooks.
    BRI_DECLARE_CLASS_NAMED(FakeCheckBox, "_CHECKBOX", NotingControl)
    using NotingControl::NotingControl;
    void SETDEFAULTVALUE() override { Note("SETDEFAULTVALUE"); }
    void RESETDEFAULTVALUE() override { Note("RESETDEFAULTVALUE"); }
};
DEFINE_CLASS(FakeCheckBox)

class FakeRichEdit : public NotingControl, public RichEditMenuHooks {
    // Each rich edit command has its own hook here, so the log shows which command arrived.
    BRI_DECLARE_CLASS_NAMED(FakeRichEdit, "_RICHEDIT", NotingControl)
    using NotingControl::NotingControl;
    void MENUSETFONT() override { Note("MENUSETFONT"); }
    void MENUSETTEXTCOLOR() override { Note("MENUSETTEXTCOLOR"); }
    void MENUALIGNLEFT() override { Note("MENUALIGNLEFT"); }
    void MENUALIGNCENTER() override { Note("MENUALIGNCENTER"); }
    void MENUALIGNRIGHT() override { Note("MENUALIGNRIGHT"); }
    void MENUPASTE() override { Note("MENUPASTE"); }
};
DEFINE_CLASS(FakeRichEdit)

// A list view that is also a combo box: every row of a command is tried.
class FakeComboListView : public FakeListView, public ComboBoxMenuHooks {
    // Named "_COMBOBOX" yet derived from the list view fake, so a command is offered to both sets
    // of hooks. The expected log puts the list view's call first.
    BRI_DECLARE_CLASS_NAMED(FakeComboListView, "_COMBOBOX", FakeListView)
    using FakeListView::FakeListView;
    void COMBOBOXMENUEVENT(int id) override { Note("COMBOBOXMENUEVENT " + std::to_string(id)); }
};
DEFINE_CLASS(FakeComboListView)

class MENUDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(MENUDIALOG, _DIALOGWINDOW)
    Value BUTTONSCLICK(Symbol name, const Value& control) override {
        log.push_back("BUTTONSCLICK " + name.Name() + " " + control.AsSymbol().Name());
        return Value();
    }
    // Only these names are declared as methods, so of each pair of names the base tries, only the
    // declared one runs.
    void BUTTONTAMBAHPILIHAN(Symbol control) { log.push_back("BUTTONTAMBAHPILIHAN " + control.Name()); }
    void BTNHAPUSPILIHAN(Symbol control) { log.push_back("BTNHAPUSPILIHAN " + control.Name()); }
    void BUTTONHELPCALL(int id) { log.push_back("BUTTONHELPCALL " + std::to_string(id)); }
    // Sets the control symbol the pick commands pass on.
    void ContextControl(Symbol name) { SYMCONTEXTCONTROL = name; }
    Log log;
};
DEFINE_CLASS(MENUDIALOG)
DECLARE_METHODS(MENUDIALOG, BUTTONTAMBAHPILIHAN, BTNHAPUSPILIHAN, BUTTONHELPCALL)

class DialogMenuCommands : public ::testing::Test {
protected:
    // Only INIT runs, and each test adds the controls it needs.
    void SetUp() override { ASSERT_TRUE(dialog.INIT(nullptr, "BaseDialog", false)); }
    // The command `id` chosen on the context menu of `control` (none: the dialog's own menu).
    Log Choose(int id, CONTROL* control = nullptr) {
        // The log is cleared first, so the returned log holds only this command's calls.
        dialog.log.clear();
        // The command id goes in the low word of wParam with notification 0. The control is
        // attached directly as the one the menu was opened on, so no real menu is needed.
        EVENT command(dialog.HANDLE(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        MENUCOMMANDEVENT e(command, nullptr, control);
        // MENUCOMMAND is called directly, not through the window's message handling.
        dialog.MENUCOMMAND(e);
        return dialog.log;
    }
    template <class Fake>
    Fake* Make(int id) {
        // Each fake is given the dialog's log and is owned by the dialog, which keeps it alive for
        // the whole test.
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
    // Each case holds a command id, the control the menu was opened on and the calls expected in
    // order. An empty list means the command reaches nothing on that control.
    const struct {
        int id;
        CONTROL* control;
        Log calls;
    } cases[] = {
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
    // Choose clears the log each time, so each case is checked on its own.
    for (const auto& c : cases) EXPECT_EQ(Choose(c.id, c.control), c.calls) << c.id << " on " << c.control->ClassName();
}

TEST_F(DialogMenuCommands, PickCommandsGoThroughButtonsClickThenTheHooksTheDialogHas) {
    // The pick commands carry this symbol as their control.
    dialog.ContextControl("CHOICES"_sym);
    // Each pick command asks BUTTONSCLICK under two names, then calls whichever of those names the
    // dialog declares.
    EXPECT_EQ(Choose(msg::kCmdAddChoice),
              (Log{"BUTTONSCLICK BUTTONTAMBAHPILIHAN CHOICES", "BUTTONSCLICK BTNTAMBAHPILIHAN CHOICES",
                   "BUTTONTAMBAHPILIHAN CHOICES"}));
    EXPECT_EQ(Choose(msg::kCmdRemoveChoice), (Log{"BUTTONSCLICK BUTTONHAPUSPILIHAN CHOICES",
                                                  "BUTTONSCLICK BTNHAPUSPILIHAN CHOICES", "BTNHAPUSPILIHAN CHOICES"}));
}

TEST_F(DialogMenuCommands, HelpCallsCoverTheirRangeOnly) {
    // The help range is inclusive: its first and last ids reach BUTTONHELPCALL with the id itself,
    // and the ids just outside reach nothing.
    for (int id : {58000, 58022}) EXPECT_TRUE(Choose(id).empty()) << id;
    for (int id : {58001, 58021}) EXPECT_EQ(Choose(id), Log{"BUTTONHELPCALL " + std::to_string(id)});
}

TEST_F(DialogMenuCommands, TickAllOnAListViewWithoutTheFrameworksTicksDoesNothing) {
    // A plain LISTVIEW, not the framework's, so it has no tick-all hook.
    auto* list = dialog.OwnControl(std::make_unique<LISTVIEW>(&dialog, 908, POINT{0, 0}, DIMENSION{100, 50}));
    LISTVIEWITEM row;
    list->CHECKBOXES(true);
    list->ADDITEM(row);
    EXPECT_TRUE(Choose(msg::kCmdTickAll, list).empty());
    // Row 1's state image is still not 2, the ticked image, so no tick happened outside the log
    // either.
    EXPECT_NE(list->GETITEMATTRIBUTES(1)->STATEIMAGEINDEX(), 2);
}

TEST_F(DialogMenuCommands, AChoiceOnARealContextMenuReachesTheControl) {
    // Bound at ID_EDIT_B, so the fake takes over that control of the template and has a window to
    // open a menu on.
    auto* combo = Make<FakeComboBox>(ID_EDIT_B);
    auto menu = std::make_shared<class MENU>();
    auto popup = std::make_shared<class MENU>();
    popup->APPENDITEM(msg::kCmdSetDefault, "Set As Default");
    popup->APPENDITEM(msg::kCmdResetDefault, "Reset Default");
    menu->APPENDITEM(popup, "Context");
    // The combo gets this menu as its context menu.
    combo->CONTEXTMENU(menu);
    dialog.SHOW();
    // The script drives the popup's modal loop: it moves to the first item, then to the second,
    // then presses Enter to choose it.
    testing::ModalScript script({
        testing::MenuDownTo(popup->HANDLE(), 0),
        testing::MenuDownTo(popup->HANDLE(), 1),
        [] { return testing::PressKey(VK_RETURN); },
    });
    RECT rect{};
    ::GetWindowRect(combo->HANDLE(), &rect);
    ::SendMessageA(combo->HANDLE(), WM_CONTEXTMENU, WPARAM(combo->HANDLE()), MAKELPARAM(rect.left + 2, rect.top + 2));
    // SendMessage returns only after the menu loop ends, so by now the script has run out and the
    // choice has been routed to the combo's hook.
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.log, Log{"_COMBOBOX COMBOBOXMENUEVENT 8002"});
}

TEST_F(DialogMenuCommands, TheRealGridTicksFromItsOwnContextMenuAndSortsBack) {
    // A record source with one field, NAME, filled with three rows out of order so that sorting
    // changes it.
    auto rows = std::make_shared<BARRAYSERVER>(Array{Array{"NAME", "C", 10, 0}});
    for (const char* name : {"cc", "aa", "bb"}) {
        rows->APPEND();
        rows->FIELDPUT("NAME", name);
    }
    auto* grid = dialog.OwnControl(std::make_unique<_BBROWSER>(&dialog, 960, POINT{10, 10}, DIMENSION{200, 120}));
    grid->USE(rows);
    grid->ENABLESORTMAKER();
    grid->SETCHECKBOXES(true, 1);
    grid->SHOW();
    dialog.SHOW();
    // One popup: "Return to Original Sorting", a separator, "Select All", "Unselect All".
    testing::ModalScript script({
        [] { return testing::PressKey(VK_DOWN); },
        [] { return testing::PressKey(VK_DOWN); },
        [] { return testing::PressKey(VK_RETURN); },
    });
    // Opens the grid's own context menu just inside its lower-left corner, in screen coordinates.
    RECT rect{};
    ::GetWindowRect(grid->HANDLE(), &rect);
    ::SendMessageA(grid->HANDLE(), WM_CONTEXTMENU, WPARAM(grid->HANDLE()), MAKELPARAM(rect.left + 5, rect.bottom - 5));
    EXPECT_TRUE(script.Finished());
    // Select All ticked all three rows: the first Down lands on the first item and the second
    // skips the separator.
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 3u);
    // Untick all reaches the real grid through the same command route as the fake's.
    Choose(msg::kCmdUntickAll, grid);
    EXPECT_EQ(grid->CHECKBOXESSELECTEDCOUNT(), 0u);
    // A caption click sorts on that column, and the source then reports order 1.
    grid->CAPTIONCLICK(grid->GETOPENCOLUMN(2));
    EXPECT_EQ(rows->ORDERINFO(order_info::kNumber), Value(1));
    Choose(msg::kCmdListFirst, grid);  // "Return to Original Sorting"
    EXPECT_EQ(rows->ORDERINFO(order_info::kNumber), Value(0));
}

TEST_F(DialogMenuCommands, TheRealCheckBoxAndComboBoxTakeTheirDefaultValueCommands) {
    // Collects the message boxes the default-value commands raise, for the check below.
    RecordingServices seam;
    auto* check = dialog.OwnControl(
        std::make_unique<::brinsolate::_CHECKBOX>(&dialog, 951, POINT{10, 10}, DIMENSION{80, 14}, "Member"));
    auto* combo =
        dialog.OwnControl(std::make_unique<::brinsolate::_COMBOBOX>(&dialog, 952, POINT{10, 30}, DIMENSION{80, 80}));
    // The label supplies the "Kind" text that the box names.
    combo->HyperLabel(HYPERLABEL("ODCKIND"_sym, "Kind"));
    combo->FILLUSING(Array{Value(Array{Value("One"), Value(1)})});
    combo->CURRENTITEMNO(1);
    Choose(msg::kCmdSetDefault, check);
    Choose(msg::kCmdResetDefault, check);
    Choose(msg::kCmdSetDefault, combo);
    Choose(msg::kCmdResetDefault, combo);
    std::vector<std::string> shown;
    // Only the text up to the first carriage return is kept. If there is none, find gives npos and
    // the whole text is kept.
    for (const auto& box : seam.messageBoxes) shown.push_back(box.text.substr(0, box.text.find('\r')));
    // Each of the four commands raised one box, naming the control's kind and its label.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"CHECKBOX: Member", "CHECKBOX: Member", "COMBOBOX: Kind", "COMBOBOX: Kind"}));
}

}  // namespace
}  // namespace brinsolate::test
