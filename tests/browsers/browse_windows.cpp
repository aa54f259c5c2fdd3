/*
 * Test support for the browse dialogs. LoggingBrowser adds its own controls to each browser base,
 * along with row and tick helpers and a button-state string. BROWSEHOST holds a browse edit.
 * BrowseTest sets the language and application object, builds a MEMBER table and opens dialogs in
 * the order PREINIT, INIT, controls, POSTINIT, SHOW.
 */
#include "browse_windows.h"

#include "core/settings/global_settings.h"
#include "edits/combo_edit/combo_edit.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/testing/pointer_input.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"

namespace brinsolate::test {

// Builds a log line from a hook name and a control's symbol name, with "-" for a nil control; for
// example, ("EVENT_X", nil) gives "EVENT_X -".
std::string BrowseHookEntry(const char* hook, const Value& uControl) {
    return std::string(hook) + " " + (uControl.IsNil() ? std::string("-") : uControl.AsSymbol().Name());
}

template <class Browser>
bool LoggingBrowser<Browser>::GETDATA(bool) {
    const long record = long(TableAreas().Find(this->CACTALIAS)->RecNo());
    LISTVIEWITEM item;
    item.SETVALUE(Value("Member " + std::to_string(record)), "NAME"_sym);
    item.SETVALUE(Value(record), "RECNO"_sym);
    this->ODATALISTVIEW->ADDITEM(item);
    return true;
}

template <class Browser>
void LoggingBrowser<Browser>::AddControls() {
    // Gives each control to the window to own and sets its NAMESYM.
    auto own = [this](auto control, const char* name) {
        auto* made = this->OwnControl(std::move(control));
        made->NAMESYM(Symbol(name));
        return made;
    };
    this->ODATALISTVIEW = own(std::make_unique<_LISTVIEW>(this, ID_BROWSE_LIST), "ROWS");
    // Columns are added only when missing, so a base that already made NAME or RECNO keeps its
    // own.
    if (!this->ODATALISTVIEW->GETCOLUMN("NAME"_sym))
        this->ODATALISTVIEW->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(20, "Name", "NAME"_sym));
    if (!this->ODATALISTVIEW->GETCOLUMN("RECNO"_sym))
        this->ODATALISTVIEW->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(8, "Record", "RECNO"_sym));
    this->ODATALISTBOX = own(std::make_unique<_LISTBOX>(this, ID_BROWSE_BOX), "ENTRIES");
    // nodes is this class's own member; the others are fields of the browser base.
    nodes = own(std::make_unique<TREEVIEW>(this, ID_BROWSE_TREE), "NODES");
    this->OBUTTONPILIH = own(std::make_unique<PUSHBUTTON>(this, ID_BROWSE_PILIH), "BUTTONPILIH");
    this->OBUTTONTAMBAH = own(std::make_unique<PUSHBUTTON>(this, ID_BROWSE_TAMBAH), "BUTTONTAMBAH");
    this->OBUTTONKOREKSI = own(std::make_unique<PUSHBUTTON>(this, ID_BROWSE_KOREKSI), "BUTTONKOREKSI");
    this->OBUTTONHAPUS = own(std::make_unique<PUSHBUTTON>(this, ID_BROWSE_HAPUS), "BUTTONHAPUS");
    this->OBUTTONCETAK = own(std::make_unique<PUSHBUTTON>(this, ID_BROWSE_CETAK), "BUTTONCETAK");
}

template <class Browser>
void LoggingBrowser<Browser>::AddRows(int count) {
    // Rows are numbered from 1 and go to both the list view and the list box, with the row number
    // as value; AddRows(2) adds "Row 1" and "Row 2".
    for (int row = 1; row <= count; ++row) {
        LISTVIEWITEM item;
        item.SETVALUE(Value("Row " + std::to_string(row)), "NAME"_sym);
        item.SETVALUE(Value(long(row)), "RECNO"_sym);
        this->ODATALISTVIEW->ADDITEM(item);
        this->ODATALISTBOX->ADDITEM("Row " + std::to_string(row), 0, Value(long(row)));
    }
}

template <class Browser>
void LoggingBrowser<Browser>::Select(std::initializer_list<int> rows) {
    // Rows are given 1-based and converted to the list view's 0-based index.
    for (int row : rows) ListView_SetItemState(this->ODATALISTVIEW->HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
}

template <class Browser>
void LoggingBrowser<Browser>::Tick(std::initializer_list<int> rows) {
    // The check state is set on the native control, so the list view raises its own item-change
    // notification for each tick.
    for (int row : rows) ListView_SetCheckState(this->ODATALISTVIEW->HANDLE(), row - 1, TRUE);
}

template <class Browser>
std::string LoggingBrowser<Browser>::ButtonStates() const {
    std::string states;
    for (const PUSHBUTTON* button :
         {this->OBUTTONPILIH, this->OBUTTONTAMBAH, this->OBUTTONKOREKSI, this->OBUTTONHAPUS, this->OBUTTONCETAK})
        states += ::IsWindowEnabled(button->HANDLE()) ? '1' : '0';
    return states;
}

// Explicit instantiations for the three browser bases, as the member templates are defined in this
// file.
template class LoggingBrowser<_DWBROWSER>;
template class LoggingBrowser<_DWDATABROWSER>;
template class LoggingBrowser<_DWBROWSERPILIH>;

bool BROWSEHOST::Open() {
    PREINIT();
    // A failed INIT returns before the edit is made; the edit exists before POSTINIT runs.
    if (!INIT(nullptr, "BrowseHost", false)) return false;
    edit = OwnControl(std::make_unique<BROWSEEDIT>(this, ID_BROWSE_EDIT));
    POSTINIT();
    SHOW();
    return true;
}

void BrowseTest::SetUp() {
    // The ready-made menus hold their items in the languages the program speaks.
    previousLanguage_ = LANGUAGEGET();
    LANGUAGESET(2);
    SetAppObject_(&app);
}

void BrowseTest::TearDown() {
    // Closing all areas drops the MEMBER table between tests; the app object is cleared before the
    // language is restored.
    TableAreas().CloseAll();
    SetAppObject_(nullptr);
    LANGUAGESET(static_cast<unsigned short>(previousLanguage_));
}

void BrowseTest::CreateMembers(int count) {
    // MEMBER has a numeric NO and a date TGL_HAPUS. Each appended record gets NO equal to its
    // record number, so CreateMembers(3) gives NO 1, 2, 3.
    ASSERT_TRUE(VOCREATE(nullptr, dir_ + "MEMBER.DBF", Array{Array{"NO", "N", 6, 0}, Array{"TGL_HAPUS", "D", 8, 0}}));
    ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(VOAPPEND(nullptr, true, false));
        CurrentTable()->Put(1, double(CurrentTable()->RecNo()));
    }
    TableAreas().Find("MEMBER")->GoTo(1);
}

void BrowseTest::OpenDialog(BROWSETEST& dialog, bool fill) {
    dialog.PREINIT();
    // Controls are added after INIT and before POSTINIT, and CACTALIAS is set before any fill
    // reads it.
    ASSERT_TRUE(dialog.INIT(nullptr, "BrowseTest", false));
    dialog.AddControls();
    dialog.CACTALIAS = "MEMBER";
    dialog.POSTINIT();
    dialog.SHOW();
    // With fill, the list is loaded through LVSHOWALLDATA with an empty order.
    if (fill) dialog.LVSHOWALLDATA("");
}

DEFINE_CLASS(BROWSEHOST)

}  // namespace brinsolate::test
