/*
 * Builds an index order on the current work area through the table driver, and shows a record
 * counter and a progress bar while the driver works. VOCREATEORDEREX writes to the caller's
 * controls when it is given the first two caption controls; otherwise it opens its own progress
 * window and uses that window's controls. VOCREATEORDER first selects the alias's area through
 * InArea and runs VOCREATEORDEREX there. The error remark holds the condition only while the
 * driver call runs.
 */
#include "data/tables/vo_create_order.h"

#include <cctype>

#include "core/settings/global_settings.h"
#include "data/tables/index_progress_ui.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "data/tables/table_driver.h"
#include "platform/runtime/frame_stack.h"

namespace brinsolate {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

uint32_t StepFor(uint32_t records) {
    // The driver reports progress every this many records: 250000 records give 250, 50000 give 500
    // and 5000 give 500.
    if (records > 100000) return records / 1000;
    if (records > 10000) return records / 100;
    return records / 10;
}

}  // namespace

bool MYINDEXPROGRESS(VOBJECT* oCounter, VOBJECT* oProgressBar, uint32_t nRecord, uint32_t nCount) {
    IndexProgressUi& ui = ProgressUi();
    if (oCounter) ui.SetCaption(oCounter, "Record : " + std::to_string(nRecord) + " / " + std::to_string(nCount));
    // The 64-bit product cannot overflow, and a count of 0 is divided as 1. Record 50 of 200 gives
    // 25.
    if (oProgressBar) ui.SetPosition(oProgressBar, int(uint64_t(nRecord) * 100 / (nCount ? nCount : 1)));
    ui.ProcessQueuedMessages();
    // Always TRUE, so the progress step never cancels the build.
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
    // Tables of 100 records or fewer are built with no progress display and no step.
    if (area && area->LastRec() > 100) {
        IndexProgressUi& ui = ProgressUi();
        const std::string fileLine = "Create file : " + Lower(cIndexFile), tagLine = cTag + ",  " + cKey;
        VOBJECT* counter = oThird;
        VOBJECT* bar = oProgressBar;
        // When the progress window cannot be opened, counter and bar stay the caller's oThird and
        // oProgressBar.
        if (oFirst && oSecond) {
            ui.SetCaption(oFirst, fileLine);
            ui.SetCaption(oSecond, tagLine);
        } else if ((window = ui.OpenProgressWindow(oFirst))) {
            window->SetCaption(fileLine);
            ui.SetCaption(window->Info1(), tagLine);
            counter = window->Info2();
            bar = window->ProgressBar();
        }
        progress.every = StepFor(area->LastRec());
        // The step copies the two control pointers, which may belong to the window. The window is
        // only reset after the driver call returns.
        progress.step = [=](uint32_t recno, uint32_t count) { return MYINDEXPROGRESS(counter, bar, recno, count); };
    }
    DriverCall("OrdCreate", [&] {
        // With no table in the current area, a BadAlias TableError is thrown inside DriverCall
        // instead of using a null area.
        if (!area)
            throw tables::TableError(tables::TableErrorCode::BadAlias, "No table in the current work area", cIndexFile);
        area->CreateOrder(cIndexFile, {cTag, cKey, cFor, lDescending}, progress);
    });
    // Closes this function's own progress window before any error box can appear.
    window.reset();
    ERRORREMARKSET("");
    // Success is judged by whether the index file exists afterwards, not by the driver call.
    if (!VOFILE(cIndexFile)) {
        BOXERROR(oFirst, "Alias: " + alias + ", Error creating index file: " + cIndexFile + " !\r\n");
        return false;
    }
    // The caller's bar is set to full only on success.
    if (oProgressBar) ProgressUi().SetPosition(oProgressBar, 100);
    return true;
}

bool VOCREATEORDER(VOBJECT* oFirst, VOBJECT* oSecond, VOBJECT* oThird, VOBJECT* oProgressBar, const std::string& cAlias,
                   const std::string& cKey, const std::string& cTag, const std::string& cIndexFile,
                   const std::string& cFor, bool lDescending) {
    bool created = false;
    // created stays FALSE unless InArea runs the body.
    InArea(cAlias, [&](tables::WorkArea&) {
        created = VOCREATEORDEREX(oFirst, oSecond, oThird, oProgressBar, cKey, cTag, cIndexFile, cFor, lDescending);
    });
    return created;
}

}  // namespace brinsolate
