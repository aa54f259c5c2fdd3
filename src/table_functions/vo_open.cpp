/*
 * Opens a table with its index files and chooses its controlling order. VOOPEN2 takes the
 * directory from the file name when one is given and derives the matching .CDX path. It refuses a
 * missing table and hands an existing zero-byte .CDX to VOOPENFAILED, which ends the program. It
 * then records the path through LASTOPENDBSET, opens the table through the driver, adds each
 * listed index with VOSETINDEX and selects order 1.
 */
#include "table_functions/vo_open.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/files/file_erase.h"
#include "core/helpers/system_error.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/value_text.h"
#include "table_functions/table_driver.h"

namespace brinsolate {

// Stores the path in CLASTOPENDB and returns the stored text.
std::string LASTOPENDBSET(const std::string& cPath) { return CLASTOPENDB = cPath; }

bool VOOPEN(const std::string& cFile, const std::string& cAlias, const Array& aIndex, const std::string& cDir,
            bool lShared) {
    return VOOPEN2(cFile, cAlias, aIndex, cDir, lShared, false);
}

bool VOOPEN2(const std::string& cFile, const std::string& cAlias, const Array& aIndex, const std::string& cDir,
             bool lShared, bool lReadOnly) {
    BRI_FRAME("VOOPEN2", "Func  Database");
    std::string file = cFile, dir = cDir;
    // A directory inside cFile replaces cDir entirely: "D:\A\CUST.DBF" with cDir "E:\B" opens from
    // "D:\A\".
    if (const size_t slash = file.rfind('\\'); slash != std::string::npos) {
        dir = file.substr(0, slash + 1);
        file = file.substr(slash + 1);
    }
    // Ensures one trailing backslash; an empty dir becomes "\".
    if (dir.empty() || dir.back() != '\\') dir += '\\';
    const size_t dot = file.rfind('.');
    // The index shares the table's base name in the same directory, so "CUST.DBF" gives
    // "CUST.CDX".
    const std::string index = dir + (dot == std::string::npos ? file : file.substr(0, dot)) + ".CDX";
    const std::string path = dir + file;
    if (!VOFILE(path)) {
        BOXERROR(nullptr, "Missing file : " + path + " !" + CALLSTACK(1));
        return false;
    }
    // Only an index that exists and is empty is treated as damaged; a missing one is left to the
    // index list below.
    if (VOFILE(index) && VOFILESIZE(index) == 0) return VOOPENFAILED(index, true, "");
    LASTOPENDBSET(path);
    // A failed open goes to the error block, which retries it or ends the program;
    // should the block let it stand, the open gives up instead of repeating forever.
    if (!DriverCall("Open", [&] { TableAreas().Use(path, cAlias, lShared, lReadOnly); })) return false;
    // With no index files listed, the table stays in natural order and no order is set.
    if (aIndex.Size() == 0) return true;
    for (const Value& name : aIndex.Items()) {
        // Each listed name is joined to dir exactly as it stands.
        if (!VOSETINDEX(dir + name.AsString())) {
            // A failed index closes the table just opened, so no half-opened area stays current.
            TableAreas().Close(TableAreas().Current());
            return false;
        }
    }
    VOSETORDER(Value(1));
    return true;
}

bool VOOPENFAILED(const std::string& cIndex, bool lEraseAll, const std::string& cExtra) {
    BRI_FRAME("VOOPENFAILED", "Func  Database");
    BOXERROR(nullptr, "Invalid File Index \"" + cIndex +
                          "\"\r\nPlease re-open this application...\r\n"
                          "System will automatically run \"File Index Creating...\"\r\n" +
                          cExtra + CALLSTACK(1));
    // Every table is closed before the erases.
    DriverCall("Close", [] { TableAreas().CloseAll(); });
    VOFERASE(nullptr, cIndex);
    // With lEraseAll, every name from INDEXFILESGET is erased as name.CDX in the database
    // directory, matching the box's promise that indexes are created again.
    if (lEraseAll)
        for (const Value& name : INDEXFILESGET().Items())
            VOFERASE(nullptr, RET_DIR_DB() + "\\" + name.AsString() + ".CDX");
    VOQUIT();
}

bool VOSETINDEX(const std::string& cIndex) {
    return DriverCall("OrdListAdd", [&] {
        tables::WorkArea* area = CurrentTable();
        if (!area)
            throw tables::TableError(tables::TableErrorCode::BadAlias, "No table in the current work area", cIndex);
        // An empty path clears the order list instead of adding a file.
        cIndex.empty() ? area->OrdListClear() : area->OrdListAdd(cIndex);
    });
}

bool VOSETORDER(const Value& uOrder) {
    BRI_FRAME("VOSETORDER", "Func  Database");
    const std::string alias = CurrentAlias();
    const std::string order = ValueText(uOrder);
    // An empty alias means no table is current, so the order is left untouched.
    if (alias.empty()) {
        RaiseSystemError("Cannot set order to \"" + order + "\", empty alias name !");
        return false;
    }
    if (uOrder.IsString() && uOrder.AsString().empty()) {
        RaiseSystemError("Cannot set order to \"\", alias " + alias + ", empty order name");
        return false;
    }
    tables::WorkArea& area = *CurrentTable();
    // A text selects the order by name; any other value selects it by number through AsLong.
    if (uOrder.IsString() ? area.SetOrder(uOrder.AsString()) : area.SetOrder(uOrder.AsLong())) return true;
    RaiseSystemError("Cannot set order to \"" + order + "\", alias " + alias + ", please run Create Indexes");
    return false;
}

}  // namespace brinsolate
