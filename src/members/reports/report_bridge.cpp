/*
 * Runs one report form. RP3CETAK checks the files, settles the print target from the caller or the
 * registry, and turns it into a mode through the Preview? question. It then hands a preview to the
 * external viewer or loads the form into the embedded runtime, re-points its tables at the data
 * folder, and prints or previews. Message texts follow the language setting, and the busy pointer
 * covers the run but not the question.
 */
#include "members/reports/report_bridge.h"

#include <algorithm>
#include <cctype>

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/helpers/path_names.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "listviews/list_view/owner_pointer.h"
#include "members/reports/external_program.h"
#include "members/reports/report_file_location.h"
#include "platform/gui/window.h"
#include "platform/report/rp3_runtime.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {
namespace {

constexpr int kReportLanguageEnglish = 2;
constexpr int kReportLanguageIndonesian = 1;

// Language code 2 gives English texts; the runtime additionally loads an Indonesian library for
// code 1 and no library for any other code.
bool ReportTextsInEnglish() { return LANGUAGEGET() == kReportLanguageEnglish; }

std::uint16_t ReportFileMissing(WINDOW* owner, const std::string& file) {
    BOXERROR(owner, "Missing file : " + file + " !");
    // Every missing-file path answers kReportFailed after its box, the same code a load failure
    // gives.
    return kReportFailed;
}

// Asks "Preview?" for the targets 0 to 3; answers the mode, or kReportCancelled.
std::uint16_t ReportModeOf(WINDOW* owner, std::uint16_t printTo) {
    // A direct print skips the question; so does any target above 3 other than 4, e.g. 5 or 7,
    // which previews.
    if (printTo == kReportPrint) return kReportPrint;
    if (printTo > 3) return kReportPreview;
    // Target 2 makes No the default and 3 makes Cancel the default; 0 and 1 both default to button
    // 1, Yes.
    const std::uint16_t defaultButton = printTo == 2 ? 2 : printTo == 3 ? 3 : 1;
    const char* question = ReportTextsInEnglish() ? "Do you want to preview the report ?"
                                                  : "Apakah anda ingin menampilkan laporan tersebut di layar monitor ?";
    // Any reply other than Cancel or No, Yes included, previews.
    switch (BOXASKEX(owner, "Preview?", question, kBoxYesNoCancel, defaultButton)) {
        case box_reply::kCancel: return kReportCancelled;
        case box_reply::kNo: return kReportPrint;
        default: return kReportPreview;
    }
}

std::uint16_t RunReportInRuntime(WINDOW* owner, const std::string& reportFile, const std::string& title,
                                 const std::string& dataFolder, const std::string& key, std::uint16_t mode) {
    // A fresh runtime is made per call and closed on both branches, so no report stays loaded
    // between runs.
    RP3RUNTIME runtime(owner);
    runtime.HyperLabel(HYPERLABEL("RP3RUNTIME"_sym, "rp3Runtime"));
    runtime.CREATEEMBEDDING(RP3RUNTIME::kProgId);
    runtime.LOADREPORT(reportFile);
    // On success the chosen mode is returned as it is; the outcome of the print or preview itself
    // is not examined.
    std::uint16_t result = mode;
    if (runtime.ISVALID()) {
        runtime.PRINTCAPTION(title);
        runtime.PRINTMESSAGE(ReportTextsInEnglish() ? "In Progress..." : "Sedang proses...");
        runtime.SETREPORTSTRINGATTRIBUTE(RP3RUNTIME::kPrintWithoutAsking, "Y");
        if (LANGUAGEGET() == kReportLanguageIndonesian) runtime.SETLANGUAGEDLL(ProgramFolder() + "RPIND309.DLL");
        // The tables are re-pointed after the load and before the run, so the form reads the
        // freshly written work tables instead of the folders stored in it.
        SETFILELOCATION(runtime, dataFolder);
        if (mode == kReportPrint) {
            // Copies come from the form's registry key and count only for a direct print; a stored
            // 0 is raised to 1, so NumberCopies 0 prints one copy.
            runtime.SETREPORTINTATTRIBUTE(RP3RUNTIME::kCopies,
                                          std::max<int>(1, QZREGGETWORDEX(key, "NumberCopies", 1)));
            runtime.PRINTREPORT();
        } else {
            runtime.PREVIEWREPORT();
        }
    } else {
        BOXERROR(owner, reportFile + "\r\n" +
                            (mode == kReportPrint ? "System failed sending document to printer, Please Try Again !"
                                                  : "System failed opening document for preview, Please Try Again !") +
                            CALLSTACK(1));
        result = kReportFailed;
    }
    runtime.CLOSE();
    return result;
}

std::uint16_t RunReportInViewer(WINDOW* owner, const std::string& reportFile, const std::string& title,
                                const std::string& dataFolder) {
    // The command line joins, with no spaces, the launch token, the language code, the report
    // file, "/L" and the data folder, then "/T" and the title.
    const std::string commandLine =
        std::string(kReportLaunchToken) + std::to_string(LANGUAGEGET()) + reportFile + "/L" + dataFolder + "/T" + title;
    // A viewer that starts answers kReportPreview; one that cannot start gives kReportFailed.
    return StartReportProgram(owner, ProgramFolder() + kReportViewer, commandLine) ? kReportPreview : kReportFailed;
}

}  // namespace

// Only the file name counts, upper-cased, so two forms of the same name in different folders share
// one key.
std::string ReportRegistryKey(const std::string& cFile) { return "RP3\\" + UpperText(VORETFILENAME(cFile)); }

std::uint16_t RP3CETAK(WINDOW* oOwner, const std::string& cReportFile, const std::string& cTitle,
                       const std::string& cDataFolder, std::uint16_t nPrintTo, const std::string& cAltFile,
                       bool lUseRuntime, bool lReadRegistry) {
    BRI_FRAME("RP3CETAK", "Func  Report");
    // Both files are checked before anything is asked, so a missing file never reaches the
    // Preview? question.
    if (!VOFILE(cReportFile)) return ReportFileMissing(oOwner, cReportFile);
    if (!cAltFile.empty() && !VOFILE(cAltFile)) return ReportFileMissing(oOwner, cAltFile);
    const std::string key = ReportRegistryKey(cAltFile.empty() ? cReportFile : cAltFile);
    // The caller's target serves as the default when the key holds no PrintTo, and it is the only
    // target when the registry is not read.
    if (lReadRegistry) nPrintTo = QZREGGETWORDEX(key, "PrintTo", nPrintTo);
    const std::uint16_t mode = ReportModeOf(oOwner, nPrintTo);
    // Cancel ends the call here, before the busy pointer and the runtime.
    if (mode == kReportCancelled) return mode;

    OwnerPointer busy(oOwner);
    const std::string folder = VORETFULLPATH(cDataFolder);
    // Only a preview without the runtime goes to the viewer; a print always uses the runtime,
    // whatever lUseRuntime says.
    if (mode == kReportPreview && !lUseRuntime) return RunReportInViewer(oOwner, cReportFile, cTitle, folder);
    return RunReportInRuntime(oOwner, cReportFile, cTitle, folder, key, mode);
}

std::uint16_t RP3CETAKDEFAULT(WINDOW* oOwner, const std::string& cReportFile, const std::string& cTitle,
                              const std::string& cDataFolder, std::uint16_t nPrintTo) {
    // An empty alternate file lets the report file itself name the registry key.
    return RP3CETAK(oOwner, cReportFile, cTitle, cDataFolder, nPrintTo, "", true, true);
}

}  // namespace brinsolate
