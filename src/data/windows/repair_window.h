// WINREPAIRDB: checks and repairs the "*.MC2" tables of a folder. The file
// list shows every table with a tick; Repair runs the byte-level repair
// (data/repair) over the ticked ones under a progress window with a cancel
// button, and writes each table's header values and status into its row.
// Selecting a table shows its fields and its bad records.
//
//   WINREPAIRDB repair;
//   if (repair.INIT(owner, folder)) repair.SHOW();
//   if (repair.ISREPAIRED()) ...  // at least one table was replaced
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/repair/table_repair.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _LISTVIEW;
class _SINGLELINEEDIT;
class _PBREPAIR1;
class _PBCLOSE1;

class WINREPAIRDB : public _DIALOGWINDOW {
    DECLARE_CLASS(WINREPAIRDB, _DIALOGWINDOW)
    static constexpr int kIdFrame = 100;
    static constexpr int kIdTitle = 101;
    static constexpr int kIdFolder = 103;
    static constexpr int kIdFiles = 104;
    static constexpr int kIdFields = 105;
    static constexpr int kIdErrors = 106;
    static constexpr int kIdRepair = 107;
    static constexpr int kIdClose = 108;

    // The modal dialog over oOwner, hidden, with the tables of cFolder (""
    // for the program's folder) listed; FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, const std::string& cFolder = "");
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& cFolder) override;

    // Lists folder + "*.MC2", upper-cased, sorted without case, all ticked.
    void BTNSHOWFILES();
    // The fields and bad records the last run found for the selected table.
    void SHOWFIELDS();
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override;
    // Busy pointer, the run, the focus back on the file list.
    void BUTTONREPAIR();
    // The run over the ticked tables, under WINPROCESS.
    void BUTTONREPAIREX();
    // The status of row nRow: image 4 on pink for an error, image 1 otherwise.
    void LVSTATUSSET(int nRow, const std::string& cStatus, bool lError);
    // The header columns of row nRow.
    void DBHEADERINFO(int nRow, const DbfHeaderInfo& header);
    // The driver's record count and lengths of the table, into row nRow.
    DriverValues DBHEADERINFOPRE(int nRow, const std::string& cPath);
    // TRUE once a run replaced a table.
    bool ISREPAIRED() const { return repaired_; }

protected:
    FIXEDTEXT* oDCINFO = nullptr;
    _SINGLELINEEDIT* oDCFOLDER = nullptr;
    _LISTVIEW* oDCLVDATABASES = nullptr;
    _LISTVIEW* oDCLVFIELDS = nullptr;
    _LISTVIEW* oDCLVERRORS = nullptr;
    _PBREPAIR1* oCCBUTTONREPAIR = nullptr;
    _PBCLOSE1* oCCBUTTONTUTUP = nullptr;

private:
    // Per file row of the last run.
    std::vector<std::pair<int, std::vector<RepairField>>> fieldStructures_;
    std::vector<std::pair<int, std::vector<RecordError>>> errorLists_;
    bool repaired_ = false;
};

}  // namespace brinsolate
