/*
 * Builds and runs the repair dialog for the "*.MC2" tables of a folder. INIT makes the controls
 * and hands on to POSTINIT, which sets the captions for the current language, picks the folder,
 * lays out the three lists and calls BTNSHOWFILES to fill the file list. BUTTONREPAIR wraps
 * BUTTONREPAIREX, which collects the ticked rows and, for each, reads the driver's values
 * (DBHEADERINFOPRE), calls RepairTable with a record-progress object and a file-operations object,
 * and writes the header, status, fields and errors back. fieldStructures_ and errorLists_ keep
 * those results by row number for SHOWFIELDS, and repaired_ keeps whether any table was replaced.
 */
#include "data/windows/repair_window.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "core/files/file_copy.h"
#include "core/files/file_erase.h"
#include "core/files/folder_listing.h"
#include "core/helpers/path_names.h"
#include "core/list_look/list_look.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "data/repair/driver_values.h"
#include "edits/single_line/single_line_edit.h"
#include "graphics/pictures/global_image_list.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/app.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/pointer.h"
#include "platform/runtime/held_fill.h"
#include "platform/runtime/text_case.h"
#include "table_functions/table_driver.h"
#include "utility/busy_windows/process_window.h"
#include "windows/helpers/english_caption.h"

namespace brinsolate {
namespace {

// How often the run lets the queue through, and writes its record line: a
// queue pass per record would cost more than the check of the record.
constexpr DWORD kRepairQueuePassMs = 10;
// The record line is rewritten at most this often, apart from the first and last record.
constexpr DWORD kRepairTextMs = 100;
// Image indexes on the file list: kImageTable marks a row not yet checked, and LVSTATUSSET swaps
// it for kImageOk or kImageError.
constexpr int kImageTable = 5, kImageOk = 1, kImageError = 4;

// The erase and copy the replacement uses, with the boxes and the message
// window the operator knows from every other file operation.
class RepairWindowFiles : public RepairFiles {
public:
    // owner_ is only the window the boxes appear over; the object never owns or closes it.
    explicit RepairWindowFiles(WINDOW* owner) : owner_(owner) {}
    // The answer of VOFERASEEX goes back to RepairTable unchanged, and attempts is passed through
    // as given.
    bool Erase(const std::string& path, int attempts) override { return VOFERASEEX(owner_, path, attempts); }
    bool Copy(const std::string& source, const std::string& target) override {
        return VOFCOPY(owner_, source, target, true, false);
    }

private:
    WINDOW* owner_;
};

// The progress window's record line and cancel button during one table's scan.
class RepairRunProgress : public RepairProgress {
public:
    // Holds a reference, so it must not outlive window; BUTTONREPAIREX declares it after the
    // progress window, so it is destroyed first.
    explicit RepairRunProgress(WINPROCESS& window) : window_(window) {}
    // Called per record of a scan, and a false answer stops that scan. For 1000 records: record 1
    // and record 1000 always get the line, and the records between get it at most every 100 ms.
    // Queue passes are at least 10 ms apart except on the last record.
    bool Record(uint32_t recno, uint32_t count) override {
        const DWORD now = ::GetTickCount();
        const bool last = recno == count;
        // DWORD subtraction of tick counts stays right when GetTickCount wraps past its maximum.
        if (last || now - lastPass_ >= kRepairQueuePassMs) {
            ApplicationExec(1);
            lastPass_ = now;
        }
        // The check comes after the queue pass, so a click on the cancel button during that pass
        // is seen on this same record.
        if (window_.LPROSESBATAL) return false;
        if (last || recno == 1 || now - lastText_ >= kRepairTextMs) {
            window_.ODCINFO2->CAPTION("Check Record : " + std::to_string(recno) + " / " + std::to_string(count));
            lastText_ = now;
        }
        return true;
    }

private:
    WINPROCESS& window_;
    // Starts at construction, so the first queue pass waits 10 ms; lastText_ starts at 0, so the
    // first record's line is written at once.
    DWORD lastPass_ = ::GetTickCount();
    DWORD lastText_ = 0;
};

// Buttons disabled while it lives.
class ButtonsHeld {
public:
    // Disables at construction and enables in the destructor, so the buttons come back on every
    // way out of the run, including break and early return. Copying is deleted so each button is
    // enabled once.
    ButtonsHeld(std::initializer_list<CONTROL*> buttons) : buttons_(buttons) {
        for (CONTROL* button : buttons_) button->DISABLE();
    }
    ~ButtonsHeld() {
        for (CONTROL* button : buttons_) button->ENABLE();
    }
    ButtonsHeld(const ButtonsHeld&) = delete;
    ButtonsHeld& operator=(const ButtonsHeld&) = delete;

private:
    std::vector<CONTROL*> buttons_;
};

// Each tuple is column symbol, caption, width and alignment; the alignment is handed to
// NEWLVCOLUMN as a Value.
void AddRepairColumns(_LISTVIEW& list, std::initializer_list<std::tuple<const char*, const char*, int, int>> columns) {
    for (const auto& [name, caption, width, alignment] : columns)
        list.NEWLVCOLUMN(Symbol(name), caption, width, Value(alignment));
}

}  // namespace

// PREINIT must come before the base INIT; when the base INIT fails, it answers false before any
// control exists. Each control is handed to OwnControl, and the class keeps only the returned
// pointer.
bool WINREPAIRDB::INIT(WINDOW* oOwner, const std::string& cFolder) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinRepairDB", true)) return false;
    oDCINFO = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdTitle));
    oDCINFO->HyperLabel(HYPERLABEL("INFO"_sym, "M E M P E R B A I K I   D A T A B A S E"));
    oDCINFO->BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
    oDCINFO->TEXTCOLOR(COLOR(1));
    oDCINFO->FONT(std::make_shared<class FONT>(8, "Courier New"));
    oDCINFO->LUSEDRAWTEXT(false);
    CAPENGLISH(*oDCINFO, "R E P A I R   D A T A B A S E");
    oDCFOLDER = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdFolder));
    oDCFOLDER->HyperLabel(HYPERLABEL("FOLDER"_sym));
    oDCLVDATABASES = OwnControl(std::make_unique<_LISTVIEW>(this, kIdFiles));
    oDCLVDATABASES->HyperLabel(HYPERLABEL("LVDATABASES"_sym));
    oDCLVFIELDS = OwnControl(std::make_unique<_LISTVIEW>(this, kIdFields));
    oDCLVFIELDS->HyperLabel(HYPERLABEL("LVFIELDS"_sym));
    oDCLVFIELDS->DISABLEIFNOLVI(true);
    oDCLVERRORS = OwnControl(std::make_unique<_LISTVIEW>(this, kIdErrors));
    oDCLVERRORS->HyperLabel(HYPERLABEL("LVERRORS"_sym));
    oDCLVERRORS->DISABLEIFNOLVI(true);
    oCCBUTTONREPAIR = OwnControl(std::make_unique<_PBREPAIR1>(this, kIdRepair));
    oCCBUTTONREPAIR->HyperLabel(HYPERLABEL("BUTTONREPAIR"_sym, "&Repair"));
    oCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    oCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Tutup"));
    CAPTION("Repair Databases");
    HyperLabel(HYPERLABEL("WINREPAIRDB"_sym, "Repair Databases", "", "10202"));
    // The owner is wrapped in a Value so the same POSTINIT serves callers that pass generic
    // values.
    POSTINIT(Value(RefTo(oOwner)), Value(cFolder));
    return true;
}

// Language 2 selects the English captions, and any other value selects the other texts. repaired_
// is reset so ISREPAIRED speaks only of this opening.
void WINREPAIRDB::POSTINIT(const Value& oOwner, const Value& cFolder) {
    const bool english = LANGUAGEGET() == 2;
    CAPTION(english ? "Repair Databases" : "Perbaiki Database");
    oDCINFO->CAPTION(english ? "R E P A I R   D A T A B A S E S" : "M E M P E R B A I K I   D A T A B A S E");
    repaired_ = false;
    // The program's own folder, where its tables lie, unless the caller names one.
    const std::string folder = cFolder.IsString() ? cFolder.AsString() : std::string();
    oDCFOLDER->VALUE(Value(folder.empty() ? ProgramFolder() : folder));

    ADD3IMAGES(*oDCLVDATABASES);
    oDCLVDATABASES->CHECKBOXES(true);
    FullRowSelect(*oDCLVDATABASES);
    // The DB columns are written by DBHEADERINFO from the file's own header, and the VO columns by
    // DBHEADERINFOPRE from the driver, so the two sets can be compared side by side.
    AddRepairColumns(*oDCLVDATABASES, {{"NAMAFILE", "File Name", 15, 1},
                                       {"DBSTATUS", "Status", 15, 1},
                                       {"DBSIGN", "Sign", 10, 1},
                                       {"DBLASTUPDATE", "LastUpd", 8, 1},
                                       {"DBLASTREC", "LastRec", 6, 3},
                                       {"DBHEADERLEN", "Header", 6, 3},
                                       {"DBRECORDLEN", "Record", 6, 3},
                                       {"DBLANGUAGE", "Language", 10, 1},
                                       {"VOLASTREC", "LastRec", 6, 3},
                                       {"VOHEADERLEN", "Header", 6, 3},
                                       {"VORECORDLEN", "Record", 6, 3}});
    FullRowSelect(*oDCLVFIELDS);
    AddRepairColumns(*oDCLVFIELDS, {{"FIELDNAME", "Field", 12, 1},
                                    {"FIELDTYPE", "Type", 4, 2},
                                    {"FIELDLEN", "Len", 4, 3},
                                    {"FIELDDEC", "Dec", 4, 3}});
    FullRowSelect(*oDCLVERRORS);
    AddRepairColumns(*oDCLVERRORS, {{"ERROR", "Error", 50, 1}});

    // The base POSTINIT runs after the lists are laid out; the file list is filled last, so the
    // dialog opens with the tables already listed.
    _DIALOGWINDOW::POSTINIT(oOwner, cFolder);
    oDCFOLDER->SETFOCUS();
    BTNSHOWFILES();
}

// Empties the list and refills it from the folder typed in the edit; the full path is joined to
// "*.MC2" exactly as VORETFULLPATH returns it.
void WINREPAIRDB::BTNSHOWFILES() {
    oDCLVDATABASES->DELETEALL(true);
    const std::string folder = VORETFULLPATH(oDCFOLDER->VALUE().AsString());
    std::vector<std::string> names;
    const Array found = ADDDIRECTORY(Array(), folder + "*.MC2", 1);
    // Upper-casing before the sort makes the order ignore the case of ASCII letters.
    for (size_t i = 0; i < found.Size(); ++i) names.push_back(UpperText(found[i].AsString()));
    std::sort(names.begin(), names.end());
    HeldFill held(oDCLVDATABASES);
    for (const std::string& name : names) {
        LISTVIEWITEM row;
        row.SETVALUE(Value(name), "NAMAFILE"_sym);
        row.SETVALUE(Value(" "), "DBSTATUS"_sym);
        row.IMAGEINDEX(kImageTable);
        // State image 2 is the value BUTTONREPAIREX reads back as ticked.
        row.STATEIMAGEINDEX(2);
        oDCLVDATABASES->ADDITEM(row);
    }
    // The control puts a new row's box unticked whatever the row says.
    oDCLVDATABASES->CHECKALL();
    // Repair stays disabled on an empty folder, so a run never starts with no rows.
    if (oDCLVDATABASES->ITEMCOUNT() > 0) oCCBUTTONREPAIR->ENABLE();
    else oCCBUTTONREPAIR->DISABLE();
}

// Both lists are emptied first, so no selection, or a row the last run did not read, leaves them
// empty. The selected row's number is then looked up in the stored pairs of the last run.
void WINREPAIRDB::SHOWFIELDS() {
    oDCLVFIELDS->DELETEALL(true);
    oDCLVERRORS->DELETEALL(true);
    const auto selected = oDCLVDATABASES->GETSELECTEDITEM();
    if (!selected) return;
    const int row = selected->ITEMINDEX();
    HeldFill heldFields(oDCLVFIELDS);
    HeldFill heldErrors(oDCLVERRORS);
    for (const auto& [index, fields] : fieldStructures_) {
        if (index != row) continue;
        for (const RepairField& field : fields) {
            LISTVIEWITEM item;
            item.SETVALUE(Value(field.name), "FIELDNAME"_sym);
            // The one-character type code becomes a one-character string for the cell.
            item.SETVALUE(Value(std::string(1, field.type)), "FIELDTYPE"_sym);
            item.SETVALUE(Value(field.length), "FIELDLEN"_sym);
            item.SETVALUE(Value(field.decimals), "FIELDDEC"_sym);
            oDCLVFIELDS->ADDITEM(item);
        }
    }
    for (const auto& [index, errors] : errorLists_) {
        if (index != row) continue;
        for (const RecordError& error : errors) {
            LISTVIEWITEM item;
            item.SETVALUE(Value(error.text), "ERROR"_sym);
            oDCLVERRORS->ADDITEM(item);
        }
    }
}

// The list is refreshed only for the file list and only once the dialog is shown, so the rows
// added during POSTINIT do not trigger it; the base handler runs in every case.
bool WINREPAIRDB::LVITEMCHECK(uint32_t nControlID, uint32_t nItem) {
    if (SHOWN() && nControlID == uint32_t(kIdFiles)) SHOWFIELDS();
    return _DIALOGWINDOW::LVITEMCHECK(nControlID, nItem);
}

// The arrow comes back even when BUTTONREPAIREX returns early because the progress window could
// not be made.
void WINREPAIRDB::BUTTONREPAIR() {
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    BUTTONREPAIREX();
    oDCLVDATABASES->SETFOCUS();
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

// Does nothing for a row number the list does not have.
void WINREPAIRDB::LVSTATUSSET(int nRow, const std::string& cStatus, bool lError) {
    auto item = oDCLVDATABASES->GETITEMATTRIBUTES(nRow);
    if (!item) return;
    item->SETVALUE(Value(cStatus), "DBSTATUS"_sym);
    item->IMAGEINDEX(lError ? kImageError : kImageOk);
    // -1: the list's own background again, for a table that was in error in an earlier run.
    oDCLVDATABASES->SETITEMATTRIBUTES(*item, Value(), Value(lError ? int(RGB(255, 0, 128)) : -1));
}

// The signature and language bytes are turned into names by SignatureName and LanguageName; the
// lengths are widened to int for the cells.
void WINREPAIRDB::DBHEADERINFO(int nRow, const DbfHeaderInfo& header) {
    auto item = oDCLVDATABASES->GETITEMATTRIBUTES(nRow);
    if (!item) return;
    item->SETVALUE(Value(SignatureName(header.signature)), "DBSIGN"_sym);
    item->SETVALUE(Value(LastUpdateText(header)), "DBLASTUPDATE"_sym);
    item->SETVALUE(Value(header.lastRec), "DBLASTREC"_sym);
    item->SETVALUE(Value(int(header.headerLength)), "DBHEADERLEN"_sym);
    item->SETVALUE(Value(int(header.recordLength)), "DBRECORDLEN"_sym);
    item->SETVALUE(Value(LanguageName(header.language)), "DBLANGUAGE"_sym);
    oDCLVDATABASES->SETITEMATTRIBUTES(*item, Value());
}

// The driver's values are returned whether or not it opened the table, and they go into the repair
// request; the row is written only when driver.opened is true.
DriverValues WINREPAIRDB::DBHEADERINFOPRE(int nRow, const std::string& cPath) {
    const DriverValues driver = ReadDriverValues(TableAreas(), cPath);
    if (auto item = oDCLVDATABASES->GETITEMATTRIBUTES(nRow); item && driver.opened) {
        item->SETVALUE(Value(driver.lastRec), "VOLASTREC"_sym);
        item->SETVALUE(Value(int(driver.headerLength)), "VOHEADERLEN"_sym);
        item->SETVALUE(Value(int(driver.recordLength)), "VORECORDLEN"_sym);
        oDCLVDATABASES->SETITEMATTRIBUTES(*item, Value());
    }
    return driver;
}

// Rows are numbered from 1. The ticked list is taken before anything changes, so ticks changed
// while the run lets the queue through do not alter this run.
void WINREPAIRDB::BUTTONREPAIREX() {
    const std::string folder = VORETFULLPATH(oDCFOLDER->VALUE().AsString());
    std::vector<std::pair<int, std::string>> ticked;  // {row, file name}
    for (int row = 1; row <= oDCLVDATABASES->ITEMCOUNT(); ++row)
        if (auto item = oDCLVDATABASES->GETITEMATTRIBUTES(row); item && item->STATEIMAGEINDEX() == 2)
            ticked.emplace_back(row, item->GETVALUE("NAMAFILE"_sym).AsString());
    // Old results are dropped before the progress window is made, so a failed INIT below still
    // leaves the field and error lists empty.
    fieldStructures_.clear();
    errorLists_.clear();

    WINPROCESS progress;
    if (!progress.INIT(this)) return;
    progress.SHOWBUTTONBATAL(true);
    progress.SHOW();
    // The run lets the queue through: another Repair would start a run inside
    // this one, Tutup would end the dialog under it.
    const ButtonsHeld held{oCCBUTTONREPAIR, oCCBUTTONTUTUP};
    RepairWindowFiles files(this);
    RepairRunProgress records(progress);
    // With no ticked rows the loop does not run, so the percentage below never divides by zero.
    const size_t count = ticked.size();
    for (size_t i = 0; i < count; ++i) {
        // A queue pass before each table lets a cancel pressed between tables stop the run; the
        // tables not yet reached keep their earlier status.
        ApplicationExec(1);
        if (progress.LPROSESBATAL) break;
        const auto& [row, name] = ticked[i];
        progress.ODCINFO1->CAPTION("Check DB : " + name);
        // The bar is set before the table is scanned: with 3 tables it shows 33, 66 and then 100
        // as the last table starts.
        progress.ODCPROGRESSBAR->POSITION(int((i + 1) * 100 / count));
        const TableRepairRequest request{folder, name, DBHEADERINFOPRE(row, folder + name), LANGUAGEGET() == 2};
        const TableRepairResult result = RepairTable(request, records, files);
        if (result.header) DBHEADERINFO(row, *result.header);
        LVSTATUSSET(row, result.status, result.error);
        // Tables whose fields were not read get no entry, so SHOWFIELDS shows nothing for them.
        if (result.fieldsRead) {
            fieldStructures_.emplace_back(row, result.fields);
            errorLists_.emplace_back(row, result.errors);
        }
        // Only ever set to true here, so a later run with nothing replaced keeps an earlier true.
        if (result.replaced) repaired_ = true;
        oDCLVDATABASES->ENSUREVISIBLE(row, false);
    }
    progress.ENDDIALOG();
}

DEFINE_CLASS(WINREPAIRDB)
DECLARE_METHODS(WINREPAIRDB, BTNSHOWFILES, SHOWFIELDS, BUTTONREPAIR, BUTTONREPAIREX)
DECLARE_ACCESSES(WINREPAIRDB, ISREPAIRED)

}  // namespace brinsolate
