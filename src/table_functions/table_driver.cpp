/*
 * Connects the table engine to the runtime through one static WorkAreas object, field conversions,
 * and DriverCall. DriverCall turns a thrown TableError into the runtime's ERROR and retries
 * through RetryUntilDone. InArea builds on DriverCall to run code in another alias's area and then
 * reselect the caller's area. TableAreas also registers, once, the callbacks the error handling
 * uses to close tables and to describe the current area.
 */
#include "table_functions/table_driver.h"

#include <cmath>

#include "core/errors/table_driver_link.h"
#include "platform/grid/field_values.h"
#include "platform/runtime/error.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

using tables::TableErrorCode;

// Maps engine error codes to the runtime's general codes. Any code not listed, BadAlias and
// NoSuchField among them, becomes EG_ARG.
uint32_t GenCodeOf(TableErrorCode code) {
    switch (code) {
        case TableErrorCode::OpenFailed:
        case TableErrorCode::ShareConflict: return EG_OPEN;
        case TableErrorCode::CreateFailed: return EG_CREATE;
        case TableErrorCode::WriteFailed:
        case TableErrorCode::ReadOnly: return EG_WRITE;
        case TableErrorCode::CorruptTable:
        case TableErrorCode::CorruptIndex: return EG_CORRUPTION;
        case TableErrorCode::UnlockedRecord: return EG_LOCK;
        case TableErrorCode::DataWidth: return EG_NUMERR;
        default: return EG_ARG;
    }
}

// Only open, share, damaged-index and read-only failures get a subcode; all others get 0.
uint32_t SubCodeOf(TableErrorCode code) {
    switch (code) {
        case TableErrorCode::OpenFailed:
        case TableErrorCode::ShareConflict: return error_subcode::kOpenFailed;
        case TableErrorCode::CorruptIndex: return error_subcode::kIndexDamaged;
        case TableErrorCode::ReadOnly: return error_subcode::kWriteProtected;
        default: return 0;
    }
}

}  // namespace

tables::WorkAreas& TableAreas() {
    static tables::WorkAreas areas;
    // The program's end closes the tables, the error handling closes them before it erases index files and
    // names the work area in its report.
    static const bool linked = [] {
        SetTableDriverLink(
            {[] {
                 try {
                     areas.CloseAll();
                 } catch (const tables::TableError&) {
                     // Already on the way out through a fatal error: every table is closed all the same.
                 }
             },
             [] {
                 const tables::WorkArea* area = areas.CurrentArea();
                 // With no table in the current area, the report gets a default WorkAreaState.
                 return area ? WorkAreaState{area->Alias(), area->RecNo(), area->LastRec()} : WorkAreaState{};
             },
             [] { DriverCall("Close", [] { areas.CloseAll(); }); }});
        return true;
    }();
    (void)linked;
    return areas;
}

tables::WorkArea* CurrentTable() { return TableAreas().CurrentArea(); }

std::string CurrentAlias() {
    const tables::WorkArea* area = CurrentTable();
    return area ? area->Alias() : std::string();
}

Value FieldValueOf(const tables::WorkArea& area, int pos) { return ValueOfField(area.Field(pos), area.Get(pos)); }

tables::FieldValue ToFieldValue(const Value& value) { return brinsolate::FieldValueOf(value); }

bool DriverCall(const char* operation, const std::function<void()>& call) {
    // One ERROR serves every attempt: each failure overwrites its fields before RetryUntilDone
    // decides what happens next. Exceptions other than TableError are not caught here.
    ERROR error;
    error.SUBSYSTEM = "DBFCDX";
    error.OPERATION = operation;
    return RetryUntilDone(error, [&](ERROR& e) {
        try {
            call();
            return true;
        } catch (const tables::TableError& failure) {
            e.GENCODE = GenCodeOf(failure.Code());
            e.SUBCODE = SubCodeOf(failure.Code());
            e.CANRETRY = failure.CanRetry();
            e.DESCRIPTION = failure.what();
            e.FILENAME = failure.Path();
            e.OSCODE = uint32_t(failure.OsError());
            return false;
        }
    });
}

bool InArea(const std::string& alias, const std::function<void(tables::WorkArea&)>& call) {
    tables::WorkAreas& areas = TableAreas();
    const int previous = areas.Current();
    bool ran = false;
    DriverCall("Select", [&] {
        tables::WorkArea* area = areas.Find(alias);
        if (!area) throw tables::TableError(tables::TableErrorCode::BadAlias, "Alias does not exist: " + alias);
        areas.Select(area->Number());
        call(*area);
        ran = true;
    });
    // This runs whether or not the call ran, because DriverCall returns rather than throws on
    // engine errors. ran stays FALSE when the alias is missing or the call failed.
    areas.Select(previous);
    return ran;
}

}  // namespace brinsolate
