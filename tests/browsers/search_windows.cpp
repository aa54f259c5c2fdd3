/*
 * Builds the search dialogs the browse tests drive and the tables they search.
 * SearchDialogFor::Open initialises the dialog through the INIT form its base takes. It then gives
 * the dialog its owned controls and a list view with NAME and RECNO columns, sets the MEMBER alias
 * and TGL order, and runs POSTINIT and SHOW. During a search, GETDATA appends one row per record,
 * DATASEARCHEX logs each walk number before searching MEMBER by NAME, and Names reads the rows
 * back. SearchTest::SetUp and TearDown swap the application name, HKCU registry object and app
 * object in and out, and CreateTables builds MEMBER, GRP and CITY with their orders in the scratch
 * folder.
 */
#include "search_windows.h"

#include "core/registry/registry.h"
#include "core/settings/global_settings.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"

namespace brinsolate::test {

template <class Search>
bool SearchDialogFor<Search>::Open(const char* resource, CONTROL* at) {
    // Only the branch matching the base compiles, so each instantiation needs only its own INIT
    // form: a data window gets no owner, a combo-edit choice opens at `at`, and any other base
    // runs PREINIT first and passes false as INIT's third argument.
    if constexpr (std::is_base_of_v<_DATAWINDOW, Search>) {
        if (!this->INIT(nullptr, resource)) return false;
    } else if constexpr (std::is_base_of_v<_BCOMBOEDITCHOICE, Search>) {
        if (!this->INIT(at, resource)) return false;
    } else {
        this->PREINIT();
        if (!this->INIT(nullptr, resource, false)) return false;
    }
    // OwnControl hands back the control the dialog keeps, so `name` points at the dialog's own
    // edit, whose caption DATASEARCHEX reads.
    name = this->OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_SEARCH_NAME));
    name->NAMESYM("NAMEFIELD"_sym);
    this->OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_SEARCH_OTHER))->NAMESYM("OTHERFIELD"_sym);
    this->OSEMUADATA = this->OwnControl(std::make_unique<CHECKBOX>(this, ID_SEARCH_ALL));
    this->OBUTTONHENTICARI = this->OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, ID_SEARCH_STOP));
    this->OBUTTONHENTICARI->NAMESYM("BUTTONHENTICARI"_sym);
    this->OBUTTONHAPUSSLE = this->OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, ID_SEARCH_CLEAR));
    this->OBUTTONHAPUSSLE->NAMESYM("BUTTONHAPUSSLE"_sym);
    this->ODATALISTVIEW = this->OwnControl(std::make_unique<_LISTVIEW>(this, ID_BROWSE_LIST));
    // A column is added only when the list has none with that symbol, so it never gets a second
    // NAME or RECNO column; the widths are 20 and 8.
    if (!this->ODATALISTVIEW->GETCOLUMN("NAME"_sym))
        this->ODATALISTVIEW->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(20, "Name", "NAME"_sym));
    if (!this->ODATALISTVIEW->GETCOLUMN("RECNO"_sym))
        this->ODATALISTVIEW->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(8, "Record", "RECNO"_sym));
    // The alias and search order are set before POSTINIT and SHOW run.
    this->CACTALIAS = "MEMBER";
    this->CSEARCHTGLORDER = "TGL";
    this->POSTINIT();
    this->SHOW();
    return true;
}

template <class Search>
bool SearchDialogFor<Search>::GETDATA(bool) {
    // Reads whichever table is current rather than MEMBER by name, so any table with a NAME field
    // can fill rows; the bool argument is ignored. onRow gets the count after the add, so the
    // first row reports 1.
    tables::WorkArea& area = *CurrentTable();
    LISTVIEWITEM item;
    item.SETVALUE(Value(FieldValueOf(area, area.FieldPos("NAME")).AsString()), "NAME"_sym);
    item.SETVALUE(Value(long(area.RecNo())), "RECNO"_sym);
    this->ODATALISTVIEW->ADDITEM(item);
    if (onRow) onRow(this->ODATALISTVIEW->ITEMCOUNT());
    return true;
}

template <class Search>
bool SearchDialogFor<Search>::DATASEARCHEX(const Value& nCode, const Value&, uint16_t wProcessID) {
    // The walk number is logged before the empty-text check, so searches also counts calls that
    // never search.
    searches.push_back(wProcessID);
    const std::string text = name->CAPTION();
    // An empty name field short-circuits to false without calling DATASEARCH1.
    return !text.empty() && this->DATASEARCH1("MEMBER", "NAME", Value(text), wProcessID);
}

template <class Search>
std::vector<std::string> SearchDialogFor<Search>::Names() const {
    std::vector<std::string> names;
    for (int row = 1; row <= this->ODATALISTVIEW->ITEMCOUNT(); ++row) {
        std::string text = this->ODATALISTVIEW->GETITEMATTRIBUTES(row)->GETVALUE("NAME"_sym).AsString();
        // Trims trailing blanks, so a padded "AA0001    " becomes "AA0001"; for an all-blank value
        // npos + 1 wraps to 0 and the whole string is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        names.push_back(text);
    }
    return names;
}

// Explicit instantiations for the three bases the test classes derive from.
template class SearchDialogFor<_DWBROWSERSEARCH>;
template class SearchDialogFor<_DWDATASEARCH>;
template class SearchDialogFor<_DWBROWSERSEARCHPILIH>;

DEFINE_CLASS(SEARCHTEST)
DEFINE_CLASS(DATASEARCHTEST)
DEFINE_CLASS(POPUPSEARCHTEST)

void SearchTest::SetUp() {
    // The old name is saved for TearDown. The HKCU registry object is made after the rename, and
    // TearDown deletes the key named after the same test name.
    previousName_ = APPLICATIONNAMEGET();
    APPLICATIONNAMESET("BrinsolateBrowseSearchTest");
    OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    SetAppObject_(&app);
}

void SearchTest::TearDown() {
    // TearDown undoes SetUp in reverse: tables closed, app detached, key deleted, registry object
    // dropped, name restored.
    TableAreas().CloseAll();
    SetAppObject_(nullptr);
    ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Morvek\\BrinsolateBrowseSearchTest");
    OREGISTRYHKCU.reset();
    APPLICATIONNAMESET(previousName_);
}

void SearchTest::CreateTables(int members) {
    auto order = [](const char* alias, const char* name, const char* key) {
        tables::WorkArea& area = *TableAreas().Find(alias);
        area.CreateOrder(tables::WorkArea::StructuralBagPath(area.Path()), {name, key, "", false});
    };
    // Zero-pads to two digits: 7 gives "07", 12 gives "12".
    auto text2 = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    ASSERT_TRUE(VOCREATE(
        nullptr, dir_ + "MEMBER.DBF",
        Array{Array{"ID", "N", 6, 0}, Array{"NAME", "C", 10, 0}, Array{"GRP", "C", 3, 0}, Array{"TGL", "D", 8, 0}}));
    ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
    for (int i = 0; i < members; ++i) {
        ASSERT_TRUE(VOAPPEND(nullptr, true, false));
        tables::WorkArea& area = *CurrentTable();
        // The first letter cycles A to E by i % 5 and the second by (i / 5) % 5, so prefixes
        // repeat every 25 members. For i = 7 this gives 'C','B', and digits is "10007" without its
        // first character, "0007", so NAME is "CB0007".
        const std::string prefix{char('A' + i % 5), char('A' + (i / 5) % 5)};
        std::string digits = std::to_string(10000 + i).substr(1);
        // Field positions follow the create array: 1 ID (i + 1), 2 NAME, 3 GRP (i % 20), 4 TGL
        // (day 1 + i % 10, so i = 13 gives day 4).
        area.Put(1, double(i + 1));
        area.Put(2, prefix + digits);
        area.Put(3, "G" + text2(i % 20));
        area.Put(4, tables::DbfDate::FromYmd(2026, 1, 1 + i % 10));
    }
    for (const char* tag : {"ID", "NAME", "GRP", "TGL"}) order("MEMBER", tag, tag);
    ASSERT_TRUE(VOCREATE(nullptr, dir_ + "GRP.DBF",
                         Array{Array{"CODE", "C", 3, 0}, Array{"NAME", "C", 10, 0}, Array{"CITY", "C", 2, 0}}));
    ASSERT_TRUE(VOOPEN("GRP.DBF", "GRP", Array(), dir_, false));
    // Twenty codes G00 to G19, each written twice with names such as "GR07A" and "GR07B", so GRP
    // has 40 records. CITY is "C" + g % 5, so groups 4, 9, 14 and 19 point at C4.
    for (int g = 0; g < 20; ++g) {
        for (const char* half : {"A", "B"}) {
            ASSERT_TRUE(VOAPPEND(nullptr, true, false));
            CurrentTable()->Put(1, "G" + text2(g));
            CurrentTable()->Put(2, "GR" + text2(g) + half);
            CurrentTable()->Put(3, "C" + std::to_string(g % 5));
        }
    }
    order("GRP", "CODE", "CODE");
    ASSERT_TRUE(VOCREATE(nullptr, dir_ + "CITY.DBF", Array{Array{"CODE", "C", 2, 0}, Array{"NAME", "C", 10, 0}}));
    ASSERT_TRUE(VOOPEN("CITY.DBF", "CITY", Array(), dir_, false));
    for (int c = 0; c < 4; ++c) {  // no city C4
        ASSERT_TRUE(VOAPPEND(nullptr, true, false));
        CurrentTable()->Put(1, "C" + std::to_string(c));
        CurrentTable()->Put(2, "CITY" + std::to_string(c));
    }
    order("CITY", "CODE", "CODE");
}

}  // namespace brinsolate::test
