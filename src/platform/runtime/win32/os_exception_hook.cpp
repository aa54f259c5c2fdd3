/*
 * Installs a process-wide unhandled-exception filter. The filter fills an ERROR from the Windows
 * exception record and hands it to RaiseError, then ends the program with code 1.
 */
#include "platform/runtime/win32/os_exception_hook.h"

#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/program_end.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

LONG WINAPI RaiseOsException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    ERROR error;
    error.SUBSYSTEM = "BASE";
    error.GENCODE = EG_EXCEPTION;
    error.OSCODE = record.ExceptionCode;
    error.DESCRIPTION = ExceptionText(record.ExceptionCode);
    error.OPERATION = "Exception";
    error.FUNCPTR = record.ExceptionAddress;
    // The error block may end the program here; otherwise EndProgram(1) follows.
    RaiseError(error);
    EndProgram(1);
}

}  // namespace

void InstallOsExceptionHook() { ::SetUnhandledExceptionFilter(RaiseOsException); }

}  // namespace brinsolate
