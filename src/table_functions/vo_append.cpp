/*
 * Appends a blank record to the current work area through the driver, showing a box for each
 * failure and retrying when asked. It then checks that the new record is the next one and blank,
 * fills its DBF_VLD and IMP_OWNID fields, and locks it when locks are kept. TryAppend counts both
 * a failed driver call and a raised net-error flag as failure, so VOAPPEND clears that flag before
 * every attempt.
 */
#include "table_functions/vo_append.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/frame_stack.h"
#include "table_functions/table_driver.h"

namespace brinsolate {
namespace {

// Written into DBF_VLD of each new record whose table has that field.
constexpr const char* kValidationStamp = "MTST";
constexpr int kImportOwnerId = 0;  // nothing in this program imports on behalf of another owner

// One append attempt. A missing area throws inside DriverCall, which leaves appended false, and a
// false result raises the net-error flag, so either signal gives FALSE.
bool TryAppend(tables::WorkArea* area, bool releaseLocks) {
    bool appended = false;
    DriverCall("Append", [&] {
        if (!area) throw tables::TableError(tables::TableErrorCode::BadAlias, "No table in the current work area");
        appended = area->Append(releaseLocks);
    });
    if (!appended) TableAreas().SetNetErr(true);
    return appended && !TableAreas().NetErr();
}

std::string FailureText() {
    const std::string file = CurrentAlias() + ".DBF !";
    return LANGUAGEGET() == 2 ? "System failed adding new record to file " + file
                              : "Sistem gagal menambah record baru pada file " + file;
}

}  // namespace

bool VOAPPEND(VOBJECT* oOwner, bool lReleaseLocks, bool lRetry) {
    BRI_FRAME("VOAPPEND", "Func  Database");
    tables::WorkArea* area = CurrentTable();
    // Taken before any attempt: an append that works on 120 records yields record 121, which the
    // check below expects.
    const uint32_t lastRec = area ? area->LastRec() : 0;
    TableAreas().SetNetErr(false);
    // tries counts from 1, so the first box reads "Tries: 1 times"; without lRetry the first
    // failure returns FALSE.
    for (uint16_t tries = 1; !TryAppend(area, lReleaseLocks); ++tries) {
        std::string text = FailureText();
        if (lRetry) text += "\r\nTries: " + std::to_string(tries) + " times";
        BOXERROR(oOwner, text);
        // With kAppendTries at 5, the fifth failure returns FALSE after its box.
        if (!lRetry || tries >= kAppendTries) return false;
        TableAreas().SetNetErr(false);
    }
    const uint32_t recno = area->RecNo();
    // A first field that already holds a value, or a number other than lastRec + 1, means the
    // current record is not the fresh blank one.
    if (!FieldValueOf(*area, 1).Empty() || recno != lastRec + 1) {
        // Another program appended meanwhile: the caller would fill a record it did not count on.
        const std::string number = std::to_string(recno);
        BOXERROR(oOwner,
                 FailureText() + (LANGUAGEGET() == 2
                                      ? "\r\nThe new record #" + number + " is not the next one or not blank"
                                      : "\r\nRecord baru #" + number + " bukan record berikutnya atau tidak kosong"));
        return false;
    }
    DriverCall("Put", [&] {
        // FieldPos gives 0 for an absent field, so tables without these fields are left as they
        // are.
        if (const int pos = area->FieldPos("DBF_VLD")) area->Put(pos, std::string(kValidationStamp));
        if (const int pos = area->FieldPos("IMP_OWNID")) area->Put(pos, double(kImportOwnerId));
    });
    // Locks only when locks are kept and neither this record nor the whole file is already held;
    // the loop makes at most 52 lock attempts (failed 0 through 51).
    if (!lReleaseLocks && !area->HoldsRecord(recno) && !area->HoldsFile()) {
        // A lock held elsewhere may clear within a few attempts; the answer does not depend on it.
        for (int failed = 0; !area->LockRecord(recno) && failed <= 50; ++failed) {}
    }
    return true;
}

}  // namespace brinsolate
