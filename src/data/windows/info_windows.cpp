/*
 * Two dialogs that list what the table driver currently holds. WINDBINFO lists each occupied work
 * area's alias, number and path; WINAPPINFO lists the record locks of areas 1 to 128 and then the
 * clipboard text. Each INIT creates its controls and labels and then calls POSTINIT, which fills
 * the lists behind a searching window and shows each area number in the main info line while it
 * scans. InstallDatabaseInfoWindow registers a call that opens the database dialog with no owner.
 */
#include "data/windows/info_windows.h"

#include <memory>
#include <string>

#include "choices/buttons/ready_made_buttons.h"
#include "core/list_look/list_look.h"
#include "core/system/clipboard.h"
#include "graphics/pictures/global_image_list.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/app.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/held_fill.h"
#include "table_functions/table_driver.h"
#include "utility/busy_windows/searching_window.h"
#include "windows/app/database_info_key.h"
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

constexpr int kTableAreas = 250;  // every work area the driver has
// Only areas 1 to 128 are scanned for locks, fewer than the 250 the database list scans.
constexpr int kLockAreas = 128;

// The searching window in front of a fill, ended when the fill is done.
class SearchingWhileFilling {
public:
    explicit SearchingWhileFilling(WINDOW* owner) {
        // The window is shown only when INIT succeeds, but ENDDIALOG runs in the destructor in
        // either case.
        if (window_.INIT(owner)) window_.SHOW();
    }
    ~SearchingWhileFilling() { window_.ENDDIALOG(); }

private:
    WINSEARCHING window_;
};

void ShowCheckingArea(int area) {
    // Called once per area number, before that area is looked up, so the info line names the area
    // being checked even when it is empty.
    ApplicationExec(1);
    MAININFOSHOW("Checking WorkArea #" + std::to_string(area) + "...");
}

void AddInfoRow(LISTVIEW& list, const std::string& info1, const std::string& info2) {
    LISTVIEWITEM row;
    row.SETVALUE(Value(info1), "INFO1"_sym);
    // The MARK column always shows ":" between the two texts.
    row.SETVALUE(Value(":"), "MARK"_sym);
    row.SETVALUE(Value(info2), "INFO2"_sym);
    list.ADDITEM(row);
}

}  // namespace

bool WINDBINFO::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinDBInfo", true)) return false;
    oCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    oCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    oDCLVINFO = OwnControl(std::make_unique<_LISTVIEW>(this, kIdTables));
    oDCLVINFO->HyperLabel(HYPERLABEL("LVINFO"_sym));
    oDCLVINFO->DISABLEIFNOLVI(true);
    CAPTION("Database Info");
    HyperLabel(HYPERLABEL("WINDBINFO"_sym, "Database Info"));
    // The owner is passed on as a reference value, with an empty extra value.
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WINDBINFO::POSTINIT(const Value& oOwner, const Value& uExtra) {
    {
        // The searching window lives only to the end of this block, so it is ended before the base
        // POSTINIT runs.
        SearchingWhileFilling searching(this);
        oDCLVINFO->NEWLVCOLUMN("ALIAS"_sym, "Alias", 13, Value(1));
        oDCLVINFO->NEWLVCOLUMN("WORKAREA"_sym, "Area", 5, Value(3));
        oDCLVINFO->NEWLVCOLUMN("PATH"_sym, "Path", 25, Value(1));
        FullRowSelect(*oDCLVINFO);
        ADD3IMAGES(*oDCLVINFO);
        // The held fill spans every row addition and ends with the block.
        HeldFill held(oDCLVINFO);
        for (int number = 1; number <= kTableAreas; ++number) {
            ShowCheckingArea(number);
            const tables::WorkArea* area = TableAreas().Area(number);
            // Unoccupied areas get no row, so the area numbers in the list can skip.
            if (!area) continue;
            LISTVIEWITEM row;
            row.SETVALUE(Value(area->Alias()), "ALIAS"_sym);
            row.SETVALUE(Value(number), "WORKAREA"_sym);
            row.SETVALUE(Value(area->Path()), "PATH"_sym);
            oDCLVINFO->ADDITEM(row);
        }
        // Clears the text the last area number left in the info line.
        MAININFOCLEAR();
    }
    _DIALOGWINDOW::POSTINIT(oOwner, uExtra);
}

bool WINAPPINFO::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinAppInfo", true)) return false;
    oDCLVINFO1 = OwnControl(std::make_unique<LISTVIEW>(this, kIdLocks));
    oDCLVINFO1->HyperLabel(HYPERLABEL("LVINFO1"_sym));
    oCCBUTTONTUTUP = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdClose));
    oCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    oDCLVINFO2 = OwnControl(std::make_unique<LISTVIEW>(this, kIdSecond));
    oDCLVINFO2->HyperLabel(HYPERLABEL("LVINFO2"_sym));
    CAPTION("Application Info");
    HyperLabel(HYPERLABEL("WINAPPINFO"_sym, "Application Info"));
    POSTINIT();
    return true;
}

void WINAPPINFO::POSTINIT() {
    // Held through a pointer so it can be ended explicitly after the base POSTINIT, where
    // WINDBINFO ends its window before.
    auto searching = std::make_unique<SearchingWhileFilling>(this);
    oDCLVINFO1->NEWLVCOLUMN("INFO1"_sym, "Info1", 25, Value(1));
    oDCLVINFO1->NEWLVCOLUMN("MARK"_sym, "", 3, Value(2));
    oDCLVINFO1->NEWLVCOLUMN("INFO2"_sym, "Info2", 100, Value(1));
    const std::pair<const char*, const char*> second[] = {{"CREATEDBY", "Created By"},     {"DYNADDR", "Dyn.Addr."},
                                                          {"VARTYPE", "VarType"},          {"SIZE", "Size"},
                                                          {"REFERENCE", "Reference"},      {"VALUE", "Value"},
                                                          {"LASTVARTYPE", "Last VarType"}, {"LASTSIZE", "Last Size"}};
    // One width for each entry of second, in the same order.
    const int widths[] = {10, 8, 10, 8, 8, 20, 10, 20};
    for (size_t i = 0; i < std::size(second); ++i)
        oDCLVINFO2->NEWLVCOLUMN(Symbol(second[i].first), second[i].second, widths[i], Value(1));
    for (LISTVIEW* list : {oDCLVINFO1, oDCLVINFO2}) {
        FullRowSelect(*list);
        ADD3IMAGES(*list);
    }
    // Only the lock list is held; the second list gets its columns but no rows here.
    HeldFill held(oDCLVINFO1);
    for (int number = 1; number <= kLockAreas; ++number) {
        ShowCheckingArea(number);
        const tables::WorkArea* area = TableAreas().Area(number);
        if (!area) continue;
        const std::vector<uint32_t> locks = area->LockList();
        for (size_t i = 0; i < locks.size(); ++i) {
            // ApplicationExec runs between one area's lock rows; the first row needs none, because
            // ShowCheckingArea has just run it.
            if (i > 0) ApplicationExec(1);
            // Only an area's first lock row names the table, as "DB: " and the alias; the later
            // rows show "..." instead.
            AddInfoRow(*oDCLVINFO1, i == 0 ? "DB: " + area->Alias() : "...", "RLock: " + std::to_string(locks[i]));
        }
    }
    // The core's reading leads with "1" when it found text, "0" when none.
    const std::string clipboard = VOCLIPBOARDGET().substr(1);
    // An empty clipboard text is shown as one blank, so the row still holds a value in INFO2.
    AddInfoRow(*oDCLVINFO1, "Clipboard", clipboard.empty() ? " " : clipboard);
    MAININFOCLEAR();
    DIALOGWINDOW::POSTINIT();
    // The searching window ends only after the base POSTINIT has run.
    searching.reset();
}

void InstallDatabaseInfoWindow() {
    // Each call builds a new WINDBINFO on the stack and shows it only when INIT succeeds.
    SetDatabaseInfoWindow([] {
        WINDBINFO info;
        if (info.INIT(nullptr)) info.SHOW();
    });
}

DEFINE_CLASS(WINDBINFO)
DEFINE_CLASS(WINAPPINFO)
DECLARE_METHODS(WINAPPINFO, BUTTONTUTUP)

}  // namespace brinsolate
