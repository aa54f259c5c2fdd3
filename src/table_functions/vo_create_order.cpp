/*
 * Builds one index order in the current work area and shows progress while it runs. For tables of
 * more than 100 records, VOCREATEORDEREX either writes the file and tag lines into two given
 * controls or opens a window through the installed progress UI. It then gives the driver a step
 * callback that calls MYINDEXPROGRESS every StepFor records. A smaller table only gets the elapsed
 * time shown when oFirst is an IndexElapsedWindow. Success is judged by the index file existing
 * after the build, and VOCREATEORDER does the same in the work area of a named alias.
 */
#include "table_functions/vo_create_order.h"

#include <cctype>

#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/services.h"
#include "platform/win32/windows_api.h"
#include "table_functions/index_progress_ui.h"
#include "table_functions/table_driver.h"

namespace brinsolate {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

// Progress interval: 250000 records step every 250, 50000 every 500, 5000 every 500. Any table of
// more than 100 records gets a step of at least 10.
uint32_t StepFor(uint32_t records) {
    if (records > 100000) return records / 1000;
    if (records > 10000) return records / 100;
    return records / 10;
}

// Parts that are missing or not read stay 0, so "01:30" gives 5400.
int SecondsOf(const std::string& hhmmss) {
    int h = 0, m = 0, s = 0;
    std::sscanf(hhmmss.c_str(), "%d:%d:%d", &h, &m, &s);
    return h * 3600 + m * 60 + s;
}

// The time from `start` ("hh:mm:ss") to now, across midnight as well.
std::string ElapsedSince(const std::string& start) {
    const LocalTime now = Services().Now();
    // A start of 23:59:50 read at 00:00:05 gives -86385; adding 86400 makes 15 seconds.
    int seconds = now.hour * 3600 + now.minute * 60 + now.second - SecondsOf(start);
    if (seconds < 0) seconds += 24 * 3600;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Writes nothing when the window has no such text control.
void ShowElapsed(const IndexElapsedWindow& window, VOBJECT* text, const std::string& prefix) {
    if (text) ProgressUi().SetCaption(text, prefix + ElapsedSince(window.STARTTIME()));
}

}  // namespace

bool MYINDEXPROGRESS(VOBJECT* oWindow, VOBJECT* oCounter, VOBJECT* oProgressBar, const std::string&, uint32_t nRecord,
                     uint32_t nCount) {
    IndexProgressUi& ui = ProgressUi();
    if (oCounter) ui.SetCaption(oCounter, "Record : " + std::to_string(nRecord) + " / " + std::to_string(nCount));
    // The product is formed in 64 bits so nRecord * 100 cannot overflow, and a zero count counts
    // as 1. Record 37 of 5000 gives 0, and 2500 of 5000 gives 50.
    if (oProgressBar) ui.SetPosition(oProgressBar, int(uint64_t(nRecord) * 100 / (nCount ? nCount : 1)));
    // Only an IndexElapsedWindow gets its elapsed time updated; any other window is left as it is.
    if (const auto* elapsed = dynamic_cast<const IndexElapsedWindow*>(oWindow))
        ShowElapsed(*elapsed, elapsed->ODCELAPSEDINFO(), "");
    // Lets queued window messages through at each step so that the counter and bar repaint during
    // the build.
    ui.ProcessQueuedMessages();
    return true;
}

bool VOCREATEORDEREX(VOBJECT* oFirst, VOBJECT* oSecond, VOBJECT* oThird, VOBJECT* oProgressBar, const std::string& cKey,
                     const std::string& cTag, const std::string& cIndexFile, const std::string& cFor,
                     bool lDescending) {
    BRI_FRAME("VOCREATEORDEREX", "Func  Database");
    tables::WorkArea* area = CurrentTable();
    const std::string alias = CurrentAlias();
    // The remark names the condition in the error report should the build fail on it.
    ERRORREMARKSET(cFor);
    tables::IndexProgress progress;
    std::unique_ptr<IndexProgressWindow> window;
    // A missing area, or a table of 100 records or fewer, skips the progress setup and hands the
    // driver a default-constructed progress.
    if (area && area->LastRec() > 100) {
        IndexProgressUi& ui = ProgressUi();
        const std::string fileLine = "Create file : " + Lower(cIndexFile), tagLine = cTag + ",  " + cKey;
        VOBJECT* shownIn = oFirst;
        VOBJECT* counter = oThird;
        VOBJECT* bar = oProgressBar;
        // With both controls given, they take the two lines. Otherwise a window is opened and its
        // own controls replace the window, counter and bar passed in. If no window opens, the
        // lines are not shown and the given oFirst, oThird and oProgressBar serve the callback.
        if (oFirst && oSecond) {
            ui.SetCaption(oFirst, fileLine);
            ui.SetCaption(oSecond, tagLine);
        } else if ((window = ui.OpenProgressWindow(oFirst))) {
            window->SetCaption(fileLine);
            shownIn = window->Window();
            ui.SetCaption(window->Info1(), tagLine);
            counter = window->Info2();
            bar = window->ProgressBar();
        }
        progress.every = StepFor(area->LastRec());
        // Captures copies, cIndexFile included. The window's controls stay usable because `window`
        // is released only after the build.
        progress.step = [=](uint32_t recno, uint32_t count) {
            return MYINDEXPROGRESS(shownIn, counter, bar, cIndexFile, recno, count);
        };
    } else if (const auto* elapsed = dynamic_cast<const IndexElapsedWindow*>(oFirst)) {
        ShowElapsed(*elapsed, elapsed->ODCELAPSEDTIME(), "Elapsed Time: ");
    }
    // A missing area throws inside DriverCall, so no build runs and the file check below reports
    // the failure.
    DriverCall("OrdCreate", [&] {
        if (!area)
            throw tables::TableError(tables::TableErrorCode::BadAlias, "No table in the current work area", cIndexFile);
        area->CreateOrder(cIndexFile, {cTag, cKey, cFor, lDescending}, progress);
    });
    // Read right after the build, before the window is destroyed and the remark is reset, since
    // later API calls may overwrite the last error.
    const DWORD osError = ::GetLastError();
    window.reset();
    ERRORREMARKSET("");
    // The result of DriverCall is not used here; only the index file existing on disk counts as
    // success.
    if (!VOFILE(cIndexFile)) {
        BOXERROR(oFirst,
                 "Alias: " + alias + ", Error creating index file: " + cIndexFile + " !\r\n" + OsErrorText(osError));
        return false;
    }
    // The bar is set to 100 even when the steps stopped short of it.
    if (oProgressBar) ProgressUi().SetPosition(oProgressBar, 100);
    return true;
}

bool VOCREATEORDER(VOBJECT* oFirst, VOBJECT* oSecond, VOBJECT* oThird, VOBJECT* oProgressBar, const std::string& cAlias,
                   const std::string& cKey, const std::string& cTag, const std::string& cIndexFile,
                   const std::string& cFor, bool lDescending) {
    bool created = false;
    // InArea makes the alias's area current for the call, and VOCREATEORDEREX finds it through
    // CurrentTable.
    InArea(cAlias, [&](tables::WorkArea&) {
        created = VOCREATEORDEREX(oFirst, oSecond, oThird, oProgressBar, cKey, cTag, cIndexFile, cFor, lDescending);
    });
    return created;
}

}  // namespace brinsolate
