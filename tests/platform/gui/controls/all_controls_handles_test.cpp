// Closing a dialog with one of each control class (buttons and the small
// controls, edits and texts, lists) frees every window, tip window and
// picture its controls made: after a round the thread has no more windows
// than before, and each handle of the round is gone.
#include <gtest/gtest.h>

#include "controls_test_ids.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/month_calendar.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/controls/radio_button_group.h"
#include "platform/gui/controls/status_bar.h"
#include "platform/gui/controls/tab_control.h"
#include "platform/gui/controls/toolbar.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/custom_control.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/icon.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/tree_view.h"
#include "platform/gui/testing/modal_script.h"

namespace brinsolate::test {
namespace {

// A dialog class made known through the class macros. DECLARE_METHODS lists BUTTONOK, so the OK
// button named BUTTONOK below reaches it on a click and ends the modal dialog with 1.
class ALLCONTROLSDIALOG : public DIALOGWINDOW {
    DECLARE_CLASS(ALLCONTROLSDIALOG, DIALOGWINDOW)
    void BUTTONOK() { ENDDIALOG(1); }
};
DEFINE_CLASS(ALLCONTROLSDIALOG)
DECLARE_METHODS(ALLCONTROLSDIALOG, BUTTONOK)

// Every window of the GUI thread: top-level ones (dialogs, tip windows) and their children.
std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    // The LPARAM carries the vector's address, and returning TRUE keeps the enumeration going.
    const auto add = [](HWND window, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&windows));
    // The top-level count is taken before any children are appended, so the loop walks only
    // top-level windows. EnumChildWindows already reaches every descendant; walking the appended
    // children too would count the grandchildren twice.
    const size_t topLevel = windows.size();
    for (size_t i = 0; i < topLevel; ++i) ::EnumChildWindows(windows[i], add, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Handles from one round, kept after the dialog is gone so each can be checked as invalid.
struct MadeHandles {
    std::vector<HWND> windows;
    std::vector<HGDIOBJ> pictures;
    HICON icon = nullptr;
};

MadeHandles OpenAndCloseDialog() {
    MadeHandles made;
    ALLCONTROLSDIALOG dialog;
    // Opened modal from a named template; every control below attaches to a template item by id
    // before SHOW runs.
    EXPECT_TRUE(dialog.INIT(nullptr, "AllControlsDialog", true));
    dialog.OwnControl(std::make_unique<PUSHBUTTON>(&dialog, ID_ALL_OK))->NAMESYM("BUTTONOK"_sym);
    auto* save = dialog.OwnControl(std::make_unique<PUSHBUTTON>(&dialog, ID_ALL_PUSH));
    auto* active = dialog.OwnControl(std::make_unique<CHECKBOX>(&dialog, ID_ALL_CHECK));
    auto* cash = dialog.OwnControl(std::make_unique<RADIOBUTTON>(&dialog, ID_ALL_RADIO));
    // The group maps its one radio button to the value 1.
    dialog.OwnControl(std::make_unique<RADIOBUTTONGROUP>(&dialog, ID_ALL_GROUP))->FILLUSING({{cash, Value(1)}});
    auto* tabs = dialog.OwnControl(std::make_unique<TABCONTROL>(&dialog, ID_ALL_TABS));
    // The spinner takes the save button as its client.
    dialog.OwnControl(std::make_unique<VERTICALSPINNER>(&dialog, ID_ALL_SPIN))->CLIENT(save);
    dialog.OwnControl(std::make_unique<MONTHCALENDAR>(&dialog, ID_ALL_CALENDAR));
    dialog.OwnControl(std::make_unique<PROGRESSBAR>(&dialog, ID_ALL_PROGRESS))->POSITION(50);
    dialog.OwnControl(std::make_unique<GROUPBOX>(&dialog, ID_ALL_FRAME));
    auto* status = dialog.OwnControl(std::make_unique<STATUSBAR>(&dialog));
    auto* toolbar = dialog.OwnControl(std::make_unique<TOOLBAR>(&dialog));
    dialog.OwnControl(std::make_unique<SINGLELINEEDIT>(&dialog, ID_ALL_SINGLE))->VALUE(Value("text"));
    dialog.OwnControl(std::make_unique<MULTILINEEDIT>(&dialog, ID_ALL_MULTI));
    dialog.OwnControl(std::make_unique<FIXEDTEXT>(&dialog, ID_ALL_FIXED));
    // The rich edit and the custom control have no template item and are made in code with ids 220
    // and 221.
    dialog.OwnControl(std::make_unique<RICHEDIT>(&dialog, 220, POINT{5, 5}, DIMENSION{40, 20}));
    dialog.OwnControl(std::make_unique<CUSTOMCONTROL>(&dialog, 221, POINT{50, 5}, DIMENSION{20, 20}));
    dialog.OwnControl(std::make_unique<LISTBOX>(&dialog, ID_ALL_LIST))->FILLUSING(Array{Value("one")});
    dialog.OwnControl(std::make_unique<COMBOBOX>(&dialog, ID_ALL_COMBO))->FILLUSING(Array{Value("one")});
    auto* rows = dialog.OwnControl(std::make_unique<LISTVIEW>(&dialog, ID_ALL_ROWS));
    auto* tree = dialog.OwnControl(std::make_unique<TREEVIEW>(&dialog, ID_ALL_TREE));

    // The pictures are shared between these pointers and the controls; their handles are saved
    // before the dialog closes, and the pointers here go when the function returns.
    auto glyph = std::make_shared<BITMAP>("BMPOK", LR_LOADMAP3DCOLORS);
    save->IMAGE(glyph);
    save->TOOLTIPTEXT("Save");
    auto icon = std::make_shared<ICON>("ICON_MONEY", DIMENSION{16, 16});
    active->IMAGE(icon);
    // One image list is shared by the tab control, the list view and the tree view.
    auto images = std::make_shared<IMAGELIST>(1, DIMENSION{16, 16});
    images->ADD(ICON("ICON_BOOK"));
    tabs->IMAGELIST(images);
    tabs->APPENDTAB("ONE"_sym, "One", nullptr, 1);
    tabs->CHANGETIPTEXT("ONE"_sym, "The first tab");
    status->ADDITEM(STATUSBARITEM("INFO"_sym, 100));
    status->DISPLAYTIME();
    auto strip = std::make_shared<BITMAP>("BMPCLOSE", LR_LOADMAP3DCOLORS);
    toolbar->BITMAP(strip);
    toolbar->IMAGECOUNT(1);
    toolbar->APPENDITEM(1, 58001, "Close");
    rows->CHECKBOXES(true);  // the list view makes its own check-box pictures
    rows->SMALLIMAGELIST(images);
    rows->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(10, "Name", "NAME"_sym));
    LISTVIEWITEM row;
    row.SETVALUE(Value("Ann"), "NAME"_sym);
    rows->ADDITEM(row);
    tree->IMAGELIST(images);
    TREEVIEWITEM node("ROOT"_sym, "Root");
    tree->ADDITEM(Symbol(), node);

    // Taken while the dialog is still open: both bitmaps, the icon, and every child control's
    // window plus the dialog's own.
    made.pictures = {glyph->HANDLE(), strip->HANDLE()};
    made.icon = icon->HANDLE();
    for (const CONTROL* control : dialog.GETALLCHILDREN()) made.windows.push_back(control->HANDLE());
    made.windows.push_back(dialog.HANDLE());
    // Once the modal loop runs, the script clicks OK, which ends the dialog so that SHOW returns.
    testing::ModalScript script({[&] { return testing::ClickControl(dialog.HANDLE(), ID_ALL_OK); }});
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    return made;
}

TEST(AllControlsHandles, ClosingADialogWithOneOfEachControlLeavesNoHandle) {
    OpenAndCloseDialog();  // the first round loads what Windows keeps for the process (classes, fonts)
    // The baselines are taken after the warm-up round, so any handle the second round makes and
    // keeps shows up as a difference.
    const size_t windowsBefore = ThreadWindows().size();
    const DWORD gdiBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    const DWORD userBefore = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
    const MadeHandles made = OpenAndCloseDialog();
    EXPECT_EQ(ThreadWindows().size(), windowsBefore) << "tip windows went with their controls";
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore);
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS), userBefore);

    // A lower bound, so an empty or partly filled list cannot pass the loop below trivially.
    EXPECT_GE(made.windows.size(), 20u);
    for (HWND window : made.windows) EXPECT_FALSE(::IsWindow(window)) << window;
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    for (HGDIOBJ picture : made.pictures) EXPECT_EQ(::GetObjectType(picture), 0u) << picture;
    ICONINFO info{};
    // GetIconInfo fails once the icon has been destroyed.
    EXPECT_FALSE(::GetIconInfo(made.icon, &info));
}

}  // namespace
}  // namespace brinsolate::test
