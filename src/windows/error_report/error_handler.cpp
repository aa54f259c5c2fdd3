/*
 * Decides what a runtime error does. MYERRORHANDLER, installed as the error block, offers a retry
 * for a failed open or a write-protected disk. It erases the index files on a damaged index, quits
 * on a lost network page, and hands anything else to MYERRORHANDLEREX. MYERRORHANDLEREX logs the
 * facts, shows ERRORWINDOW, erases an index under construction and quits; SYSTEMERROR reaches it
 * without an error object.
 */
#include "windows/error_report/error_handler.h"

#include <algorithm>
#include <cctype>

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/errors/error_log.h"
#include "core/errors/error_report.h"
#include "core/errors/gather_facts.h"
#include "core/errors/table_driver_link.h"
#include "core/files/file_erase.h"
#include "core/helpers/path_names.h"
#include "core/helpers/system_error.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"
#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/text_case.h"
#include "windows/error_report/erase_tries.h"
#include "windows/error_report/error_window.h"

namespace brinsolate {

namespace {

const char* const kModule = "Core Error Handler";

// Yes repeats the failed operation; No ends the program.
void RetryOrQuit(ERROR& error, const std::string& question) {
    // Answering No never returns; Yes leaves kRetry in the error's CHOICE for the code that raised
    // it.
    if (!BOXASK(nullptr, question, 1)) VOQUIT();
    error.CHOICE = ERROR::kRetry;
}

// The index files are built again from their definitions at the next start.
[[noreturn]] void EraseIndexesAndQuit() {
    // Tables are closed first, so their .CDX files are not held open while they are erased.
    CloseAllTables();
    BOXERROR(nullptr,
             "Assertion Failed...\r\n\r\nPlease re-open this application...\r\n"
             "System will automatically run \"File Index Creating...\"");
    const Array indexNames = INDEXFILESGET();
    for (const Value& name : indexNames.Items())
        VOFERASEEX(nullptr, RET_DIR_DB() + "\\" + name.AsString() + ".CDX", kEraseTries);
    const std::string lastTable = LASTOPENDBGET();
    // The last opened table's own index sits beside it, under the same name with the CDX
    // extension.
    if (!lastTable.empty()) VOFERASEEX(nullptr, VOCHANGEEXTFILE(lastTable, "CDX"), kEraseTries);
    VOQUIT();
}

}  // namespace

void MYERRORHANDLER(ERROR& error) {
    BRI_FRAME("MYERRORHANDLER", kModule);
    // Only a retryable open failure gets the question; any other open failure falls through to the
    // checks below.
    if (error.SUBCODE == error_subcode::kOpenFailed && error.CANRETRY) {
        RetryOrQuit(error, "Cannot open file : " + error.FILENAME + ", try again ?\r\nError Message: " +
                               error.DESCRIPTION + "\r\nDOS Error: " + OsErrorText(error.OSCODE) + CALLSTACK(1));
        return;
    }
    // This call never returns, because EraseIndexesAndQuit ends the program.
    if (error.SUBCODE == error_subcode::kIndexDamaged) EraseIndexesAndQuit();
    // The description is compared uppercased, so any casing of the text matches.
    if (UpperText(error.DESCRIPTION) == "IN PAGE ERROR") {
        BOXERROR(nullptr, "In Page Error...\r\nNetwork Connection was lost/failed !!!");
        VOQUIT();
    }
    if (error.SUBCODE == error_subcode::kWriteProtected && error.CANRETRY) {
        RetryOrQuit(error, "Write protected disk/diskette !!!\r\n" + error.FILENAME +
                               "\r\nDOS Error: " + OsErrorText(error.OSCODE) + "\r\nTry again ?");
        return;
    }
    MYERRORHANDLEREX(&error, "", 2);
}

void MYERRORHANDLEREX(const ERROR* error, const std::string& message, std::uint32_t level) {
    BRI_FRAME("MYERRORHANDLEREX", kModule);
    GLOBALERRORSET(true);
    // The log is written before the window shows, so it already exists when the dialog's buttons
    // open, copy or mail it.
    AppendToErrorLog(ErrorReportText(GatherFatalErrorFacts(error, message, ActivationsFrom(level))));
    // The level is raised by one because ERRORWINDOW runs one frame deeper than this function.
    ERRORWINDOW(error, message, level + 1);
    // No half-built index may survive the end of the program.
    const std::string indexUnderConstruction = INDEXCREATEDGET();
    // INDEXCREATEDGET is empty when no index build was under way.
    if (!indexUnderConstruction.empty()) {
        CloseAllTables();
        VOFERASEEX(nullptr, indexUnderConstruction, kEraseTries);
    }
    VOQUIT();
}

void SYSTEMERROR(const std::string& message, std::uint16_t level) {
    BRI_FRAME("SYSTEMERROR", kModule);
    // With no error object, the report holds only the message and the call stack.
    MYERRORHANDLEREX(nullptr, message, level);
}

void InstallErrorHandler() {
    InstallErrorBlock([](ERROR& error) { MYERRORHANDLER(error); });
    // System errors pass level 2, the same level MYERRORHANDLER passes for errors it does not
    // handle itself.
    SetSystemErrorHandler([](const std::string& message) { SYSTEMERROR(message, 2); });
}

}  // namespace brinsolate
