#include "data/grid/cell_editor_classes.h"

#include <unordered_map>

#include "choices/buttons/custom_draw_button.h"
#include "choices/buttons/framework_push_button.h"
#include "choices/check_box/framework_check_box.h"
#include "choices/combo_box/data_bound_combo_boxes.h"
#include "choices/combo_box/framework_combo_box.h"
#include "choices/icon_list_box/data_bound_list_boxes.h"
#include "choices/jpeg/bitmap_jpeg.h"
#include "choices/jpeg/jpeg_picture.h"
#include "choices/jpeg/jpeg_slide_show.h"
#include "choices/list_box/framework_list_box.h"
#include "choices/radio_button/framework_radio_button.h"
#include "data/grid/grid_combo_edit.h"
#include "data/grid/paged_browser.h"
#include "edits/combo_edit/combo_edit.h"
#include "edits/date_combos/date_combo_boxes.h"
#include "edits/date_edits/date_entry.h"
#include "edits/date_edits/dated_texts.h"
#include "edits/day_month_edits/day_month_edits.h"
#include "edits/fixed_texts/blinking_text.h"
#include "edits/fixed_texts/clickable_text.h"
#include "edits/fixed_texts/colorful_text.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "edits/fixed_texts/font_setting_text.h"
#include "edits/fixed_texts/hover_text.h"
#include "edits/fixed_texts/hyperlink_text.h"
#include "edits/fixed_texts/moving_text.h"
#include "edits/fixed_texts/on_screen_key.h"
#include "edits/fixed_texts/running_clock.h"
#include "edits/fixed_texts/text_with_ending.h"
#include "edits/multi_line/multi_line_edits.h"
#include "edits/rich_edit/rich_edit_menu.h"
#include "edits/single_line/single_line_edit.h"
#include "edits/time_edits/time_edits.h"
#include "edits/typed/dependent_edit.h"
#include "edits/typed/hexadecimal_edit.h"
#include "edits/typed/id_edit.h"
#include "edits/typed/percentage_edit.h"
#include "edits/typed/phone_edit.h"
#include "graphics/pictures/fixed_picture.h"
#include "listviews/grouping/lv_grouping_lb.h"
#include "listviews/list_view/list_view.h"
#include "listviews/record_child/lv_child.h"
#include "platform/gui/controls/group_box.h"
#include "platform/gui/controls/month_calendar.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/controls/radio_button.h"
#include "platform/gui/controls/radio_button_group.h"
#include "platform/gui/controls/tab_control.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/lists/list_box.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/tree_view.h"
#include "windows/controls/filled_group_box.h"
#include "windows/controls/framework_spinner.h"
#include "windows/controls/framework_tab_control.h"

namespace brinsolate {
namespace {

using Known = std::unordered_map<Symbol, CellEditorClass>;

template <class... T>
struct ClassList {};

// Every control class of the platform and of the framework below the grid
// that a program can make in code, so that a column can name any of them.
// The bases of kinds (CONTROL, TEXTCONTROL, BUTTON, EDIT, CUSTOMCONTROL) are
// no controls of their own, and a grid makes no grid. A control class added
// to the framework is added here too (the cell editors' test makes each).
using PlatformEditors = ClassList<CHECKBOX, BCHECKBOX, COMBOBOX, RICHEDIT, MULTILINEEDIT, SINGLELINEEDIT,
                                  VERTICALSPINNER, PUSHBUTTON, RADIOBUTTON, RADIOBUTTONGROUP, GROUPBOX, FIXEDTEXT,
                                  LISTBOX, LISTVIEW, TREEVIEW, MONTHCALENDAR, PROGRESSBAR, TABCONTROL>;
using FrameworkEditors =
    ClassList<_CHECKBOX, _COMBOBOX, _COMBOBOXEDIT, _COMBOBOXLISTDB, _CBDAY, _CBMONTHYEAR, _CBDATE, _RICHEDIT,
              _MULTILINEEDIT, _MLEFIXEDTEXT, _SINGLELINEEDIT, BCOMBOEDIT, _BCOMBOEDIT, _BCOMBOEDIT2, _SLEDATEENTRY,
              _SLETANGGAL, _SLETANGGALSEARCH, _SLEFROMTO, _SLEWEEK, _SLEDAY, _SLEMONTHYEAR, _SLETIME1, _SLETIME24,
              _SLETIME24RUNNING, _SLEHEXADECIMAL, _SLEPERCENTAGE, _SLEPHONE, _SLEONLYASTERIK, _SLEID, _SLEDEPEND,
              _SLEDEPENDPHONE, _VERTICALSPINNER, _PUSHBUTTON, _PUSHBUTTONCUSTOMDRAW, _PUSHBUTTONBROWSER, _RADIOBUTTON,
              _GROUPBOX, _GBFILLED, _FIXEDTEXT, _FIXEDTEXTSETFONT, _FIXEDTEXTSETFONT1, _FIXEDTEXTSETFONT2,
              FIXEDTEXTSPECIAL, FIXEDTEXTPB, FIXEDTEXTHYPERLINK, FIXEDTEXTBLINKING, FIXEDTEXTCOLORFULL, FIXEDTEXTEX,
              FIXEDTEXTMOVING, KEYTOUCH, _FTTIME24RUNNING, _LISTBOX, _LISTBOXEDIT, _LISTVIEW, _LVCHILD, _LVGROUPINGLB,
              _MONTHCALENDAR, _TABCONTROL, _FIXEDBITMAP, _FIXEDBITMAPJPEG, BITMAPJPEG, _BITMAPJPEG, _BITMAPJPEGSHOW,
              _BITMAPJPEGSLIDESHOW>;

template <class... T>
void AddAll(ClassList<T...>) {
    (CellEditorClasses::Add<T>(), ...);
}

Known& Table() {
    static Known known;
    return known;
}

Known& KnownClasses() {
    static const bool filled = (AddAll(PlatformEditors{}), AddAll(FrameworkEditors{}), true);
    (void)filled;
    return Table();
}

}  // namespace

const CellEditorClass* CellEditorClasses::Find(Symbol name) {
    const Known& known = KnownClasses();
    const auto found = known.find(name);
    return found == known.end() ? nullptr : &found->second;
}

void CellEditorClasses::Enter(Symbol name, CellEditorClass entry) { Table()[name] = entry; }

DWORD CellEditorClasses::ComboKind(const Value& kind) {
    switch (kind.IsNil() ? 2 : kind.AsLong()) {
        case 1: return CBS_SIMPLE;
        case 3: return CBS_DROPDOWNLIST;
        default: return CBS_DROPDOWN;
    }
}

void CellEditorClasses::KeepButtonType(CONTROL& box, DWORD style) {
    ::SendMessageA(box.HANDLE(), BM_SETSTYLE, style & ~DWORD(WS_CHILD), TRUE);
}

}  // namespace brinsolate
