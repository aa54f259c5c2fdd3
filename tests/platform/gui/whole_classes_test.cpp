// The GUI layer's classes are whole in their own library: every member the
// framework asks of them is defined here, so this program, which links the
// GUI layer alone, links. The test's worth is in its link; each address
// taken below is a member that once lived in a layer above.
#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/tab_control.h"
#include "platform/gui/custom_control.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/edit.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/gui/lists/list_box.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/menu.h"
#include "platform/gui/standard_dialogs.h"
#include "platform/gui/text_control.h"
#include "platform/gui/window.h"

namespace brinsolate::test {
namespace {

template <class... Members>
int CountLinked(Members... members) {
    return (0 + ... + (members != nullptr ? 1 : 0));
}

TEST(WholeClasses, TheFrameworksMembersOfTheGuiClassesLinkWithTheGuiLayerAlone) {
    const int windows =
        CountLinked(&WINDOW::GOTFOCUS, &WINDOW::HASSTYLE, &WINDOW::TRANSPARENTSET, &WINDOW::TRANSPARENTRESET,
                    &WINDOW::MOVETOTOP, &WINDOW::MOVETOLEFTBOTTOM, &WINDOW::MOVETORIGHTBOTTOM, &WINDOW::MOVETORIGHTTOP,
                    &WINDOW::UPDATEALIGN, &DIALOGWINDOW::ISSYSMENUENABLE, &DIALOGWINDOW::ENABLESYSMENU,
                    &DIALOGWINDOW::DISABLESYSMENU, &DIALOGWINDOW::GOTONEXTCONTROL);
    const int controls = CountLinked(
        &CONTROL::CHANGEPOSITION, &CONTROL::SHOWORHIDE, &CONTROL::OWNEROK, &CONTROL::REDRAWCONTROL,
        &CONTROL::ISGOTFOCUS, &CONTROL::HASSTYLE, &CONTROL::HASSTYLEEX, &CONTROL::ISENABLE, &CONTROL::VALUEONSTATE,
        &CONTROL::VALUEONSTATEEX, &CONTROL::DRAWTEXTCONTROL, &CONTROL::DRAWTEXTDISABLE, &TEXTCONTROL::STVENABLE,
        &TEXTCONTROL::STVDISABLE, &CUSTOMCONTROL::CCVISIBLE, &EDIT::CURRENTTEXTEX, &EDIT::VALUENEX, &EDIT::VALUEDEX,
        &EDIT::FOCUSNSELECT, &SINGLELINEEDIT::VALIDATEZERO, &FIXEDTEXT::PRINTLINE, &FIXEDTEXT::CLEARTEXT,
        &TABCONTROL::GOTOPREVTAB, &TABCONTROL::GOTONEXTTAB, &TABCONTROL::GETTABCAPTION, &TABCONTROL::SETTABSYMBOL,
        &TABCONTROL::SETTABCAPTION);
    const int others = CountLinked(&MENU::CHECKSEPARATOR, &MENU::RESTRUCTURE, &MENU::GETMENUITEMID,
                                   &MENU::ENDISABLEITEM, &MENU::CLEARITEM, &STANDARDCOLORDIALOG::COLORRED,
                                   &STANDARDCOLORDIALOG::COLORGREEN, &STANDARDCOLORDIALOG::COLORBLUE);
    const int lists = CountLinked(
        &LISTVIEW::SETFOCUSONITEM, &LISTVIEW::SETFOCUSONFIRSTITEM, &LISTVIEW::SETFOCUSONSELECTEDITEM,
        &LISTVIEW::CHECKALL, &LISTVIEW::UNCHECKALL, &LISTVIEW::ISCHECKED, &LISTVIEW::SETCOLUMNWIDTH,
        &LISTVIEW::SETCOLUMNCAPTION, &LISTVIEW::DELETECOLUMNEX, &LISTVIEW::DELRECNOCOLUMN, &LISTVIEW::DELENTRYCOLUMN,
        &LISTVIEW::DELEDITCOLUMN, &LISTVIEW::DELDELETECOLUMN, &LISTVIEW::DELETEALLCOLUMN, &LISTVIEW::COPYALLCOLUMNS,
        &LISTVIEW::MAXLVCOLUMNWIDTH, &LISTVIEW::MENUCONTEXTENABLE, &LISTVIEW::MENUCONTEXTDISABLE,
        &LISTVIEW::MENUCONTEXTDELETE, &LISTVIEW::LISTVIEWSORT, &LISTVIEWITEM::TEXTCOLORRGB, &LISTVIEWITEM::BKCOLORRGB);
    const int choices = CountLinked(
        static_cast<void (CHECKBOX::*)()>(&CHECKBOX::SETINDETERMINATE),
        static_cast<void (CHECKBOX::*)(const Array&)>(&CHECKBOX::SETINDETERMINATE), &COMBOBOX::SELECTNEXTITEM,
        &LISTBOX::VALUEEX, &LISTBOX::SETITEMHEIGHT, &LISTBOX::SETFOCUSONSELECTEDITEM, &LISTBOX::SETFOCUSONITEM,
        &LISTBOX::SETFOCUSONFIRSTITEM, &LISTBOX::ISVALUEEXIST, &LISTBOX::ISMATCHEDITEMVALUE, &LISTBOX::GETITEMTEXTVALUE,
        &LISTBOX::FILLSET_FOCUS, &LISTBOX::DELETEITEMBYVALUE, &LISTBOX::ASSIGNTABS);
    EXPECT_EQ(windows + controls + others + lists + choices, 13 + 27 + 8 + 22 + 14);
}

}  // namespace
}  // namespace brinsolate::test
