/*
 * Prepares one report form for the external designer. CETAKSETUP checks the form and the
 * dictionary name. RP3SETUP then makes the DIC folder, lets the operator edit copies and target in
 * WINPRINTSETUP, writes a dictionary listing the form's tables against the data folder, and starts
 * the designer on the dictionary and the form. The dictionary text comes from loading the form in
 * the embedded runtime and walking its main table, children and grandchildren, to the same depth
 * the report bridge re-points.
 */
#include "members/reports/report_setup.h"

#include <fstream>

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/files/file_erase.h"
#include "core/files/folder_make.h"
#include "core/helpers/path_names.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"
#include "core/system/program_path.h"
#include "members/reports/external_program.h"
#include "members/reports/report_bridge.h"
#include "members/reports/report_set_dialog.h"
#include "platform/report/report_form.h"
#include "platform/report/rp3_runtime.h"
#include "platform/runtime/frame_stack.h"

namespace brinsolate {
namespace {

constexpr int kDictionarySection = 1;
constexpr size_t kDictionaryNameLength = 12;  // eight characters + ".DIC"

std::vector<std::string> DictionaryChildren(const RP3RUNTIME& runtime, const std::string& table) {
    return report::SplitTableList(runtime.GETTABLESTRINGATTRIBUTE(kDictionarySection, table, RP3RUNTIME::kChildTables));
}

// Asks the operator for the copies and the target; stores them on Ok.
void AskPrintSettings(WINDOW* owner, const std::string& reportFile) {
    const std::string key = ReportRegistryKey(reportFile);
    WINPRINTSETUP dialog;
    // The registry values come in with the defaults 1 copy and target 0, the "---" line; a failed
    // INIT skips the dialog and leaves the registry as it was.
    if (!dialog.INIT(owner, QZREGGETWORDEX(key, "NumberCopies", 1), QZREGGETWORDEX(key, "PrintTo", 0))) return;
    dialog.SHOW();
    // Any result other than Ok leaves both stored values untouched.
    if (dialog.RESULT() != 1) return;
    QZREGWRITEWORD(key, "NumberCopies", dialog.NUMBERCOPIES());
    QZREGWRITEWORD(key, "PrintTo", dialog.PRINTTO());
}

}  // namespace

std::string ReportDictionaryText(WINDOW* owner, const std::string& reportFile, const std::string& dataFolder) {
    // The header is a comment line naming the application, a blank line, then "[TABLES]".
    std::string text = ";Created by: " + APPLICATIONNAMEGET() + "\r\n\r\n[TABLES]\r\n";
    RP3RUNTIME runtime(owner);
    runtime.HyperLabel(HYPERLABEL("RP3RUNTIME"_sym, "rp3Runtime"));
    runtime.CREATEEMBEDDING(RP3RUNTIME::kProgId);
    runtime.LOADREPORT(reportFile);
    if (runtime.ISVALID()) {
        int number = 0;
        // number runs on across the main table, the children and the grandchildren, so every RDD
        // number is unique in the file.
        auto line = [&](const std::string& table) {
            const std::string file = runtime.GETTABLESTRINGATTRIBUTE(kDictionarySection, table, RP3RUNTIME::kDataFile);
            // Each line holds the alias, an empty field, the data folder joined to the table's
            // file name, and the DBFCDX driver; e.g. the third table PAYMUT gives RDD3=PAYMUT,,
            // <folder>PAYMUT.DBF, DBFCDX.
            text += "RDD" + std::to_string(++number) + "=" + table + ",, " + dataFolder + VORETFILENAME(file) +
                    ", DBFCDX\r\n";
        };
        const std::string main = runtime.GETSECTIONSTRINGATTRIBUTE(kDictionarySection, RP3RUNTIME::kMainTable);
        line(main);
        for (const std::string& child : DictionaryChildren(runtime, main)) {
            line(child);
            for (const std::string& grandchild : DictionaryChildren(runtime, child)) line(grandchild);
        }
    }
    // The runtime is closed on both branches, so a form that cannot load still yields the header
    // and the closing lines.
    runtime.CLOSE();
    return text + "\r\n\r\n";
}

bool RP3SETUP(WINDOW* oOwner, const std::string& cDicFile, const std::string& cReportFile,
              const std::string& cDataFolder) {
    BRI_FRAME("RP3SETUP", "Func  Report");
    const std::string dicFolder = ProgramFolder() + "DIC";
    // The DIC folder is made when missing; if that fails, the setup ends before the dialog shows.
    if (!DIRMAKE_NOEXIST(oOwner, dicFolder, false)) return false;
    // The settings dialog comes before the dictionary, and its outcome never stops the rest.
    AskPrintSettings(oOwner, cReportFile);

    const std::string dictionary = dicFolder + "\\" + cDicFile;
    // The old dictionary is erased first, so the new one is written from scratch.
    VOFERASE(oOwner, dictionary);
    std::ofstream file(dictionary, std::ios::binary);
    // The text is written in binary mode, so its CR LF pairs reach the disk unchanged.
    if (file) file << ReportDictionaryText(oOwner, cReportFile, VORETFULLPATH(cDataFolder)) << std::flush;
    // The stream is checked after both the open and the write, so either failure gives the box and
    // FALSE.
    if (!file) {
        BOXERROR(oOwner, (LANGUAGEGET() == 2 ? "Failed creating file : " : "Gagal membuat file : ") + cDicFile);
        return false;
    }
    file.close();
    // The designer's command line joins, with no separators, the launch token, the language code,
    // the bare dictionary name and the full form path.
    const std::string commandLine =
        std::string(kReportLaunchToken) + std::to_string(LANGUAGEGET()) + cDicFile + cReportFile;
    return StartReportProgram(oOwner, ProgramFolder() + kReportDesigner, commandLine);
}

void CETAKSETUP(WINDOW* oOwner, const std::string& cDicName, const std::string& cReportName) {
    BRI_FRAME("CETAKSETUP", "Func  Report");
    // The form must lie in the report folder; a missing form returns with no box.
    const std::string reportFile = RET_DIR_REPORT() + "\\" + cReportName + ".rp3";
    if (!VOFILE(reportFile)) return;
    std::string dicName = cDicName;
    // The test looks for ".DIC" anywhere and is case-sensitive; e.g. MEMBTOPU becomes
    // MEMBTOPU.DIC, 12 characters, while a name ending in lower-case ".dic" gets ".DIC" added and
    // grows to 16.
    if (dicName.find(".DIC") == std::string::npos) dicName += ".DIC";
    if (dicName.size() != kDictionaryNameLength) {
        BOXERROR(oOwner, "Invalid argument CetakSetup(): DICFile Invalid: " + dicName + " !" + CALLSTACK(1));
        VOQUIT();
    }
    // The data folder here is the same report data folder the receipts write their work tables to
    // and RP3CETAK points the forms at.
    RP3SETUP(oOwner, dicName, reportFile, RET_DIR_REPDB());
}

}  // namespace brinsolate
