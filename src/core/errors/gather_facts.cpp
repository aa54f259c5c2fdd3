/*
 * Fills one FatalErrorFacts from several sources: the machine (build, runtime and Windows
 * versions, computer name, local time), the caller's error, message and call stack, the table
 * driver's current work area, and the global settings' last opened table and remark. The result is
 * a plain value that the log writer and the error window then read.
 */
#include "core/errors/gather_facts.h"

#include <cstdio>

#include "core/errors/table_driver_link.h"
#include "core/settings/global_settings.h"
#include "core/system/machine_info.h"
#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"

namespace brinsolate {

namespace {

std::string NowText() {
    const LocalTime now = Services().Now();
    char time[16];
    // The time part " HH:MM:SS" is nine characters, so 16 bytes hold it with its terminator; the
    // leading blank separates it from the date.
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", now.hour, now.minute, now.second);
    return DateToText(now.date) + time;
}

}  // namespace

FatalErrorFacts GatherFatalErrorFacts(const ERROR* error, const std::string& message,
                                      std::vector<Activation> callStack) {
    FatalErrorFacts facts;
    facts.build = RET_BUILD();
    facts.runtimeVersion = RuntimeVersionText();
    facts.computerName = VOGETCOMPUTERNAME();
    facts.windowsVersion = VOGETWINDOWSVER();
    facts.dateTime = NowText();
    facts.error = error;
    // Without an error object there is no OS code to look up, so the text stays empty.
    facts.osErrorText = error ? OsErrorText(error->OSCODE) : std::string();
    facts.message = message;
    // Answers the empty work area when no table driver link is installed.
    facts.workArea = CurrentWorkArea();
    facts.callStack = std::move(callStack);
    facts.lastOpenedTable = LASTOPENDBGET();
    facts.remark = ERRORREMARKGET();
    return facts;
}

}  // namespace brinsolate
