/*
 * Assembles the fatal-error report from FatalErrorFacts. A header with the build, runtime version,
 * computer, Windows version and time comes first. Then follow the error object's fields, the
 * message, the work area, the call stack, the retry facts and the remarks. Detail aligns each
 * labelled line and CallStackLines aligns the module names, so the log reads as columns.
 */
#include "core/errors/error_report.h"

#include "core/errors/error_object_fields.h"
#include "platform/runtime/error.h"

namespace brinsolate {

namespace {

// A detail line: the name padded to 17 characters, ": " and the value.
std::string Detail(std::string name, const std::string& value) {
    // resize also cuts names longer than 17 characters; "Can Retry" becomes "Can Retry        :
    // Yes".
    name.resize(17, ' ');
    return name + ": " + value + kCrlf;
}

std::string YesNo(bool value) { return value ? "Yes" : "No"; }

std::string ErrorObjectLines(const ERROR& error, const std::string& osErrorText) {
    std::string lines;
    for (const ErrorObjectField& field : ErrorObjectFields(error, osErrorText))
        lines += Detail(field.label, field.value);
    return lines;
}

std::string CallStackLines(const std::vector<Activation>& callStack) {
    std::string lines;
    for (const Activation& activation : callStack) {
        std::string module = activation.module;
        // Module names of 30 characters or more are kept whole.
        if (module.size() < 30) module.resize(30, ' ');
        lines +=
            "   - " + module + ": " + activation.routine + " (Line: " + std::to_string(activation.line) + ")" + kCrlf;
    }
    return lines;
}

}  // namespace

std::string ErrorReportText(const FatalErrorFacts& facts) {
    const std::string stars(25, '*');
    std::string report = stars + " ERROR " + stars + kCrlf;
    report += facts.build + kCrlf;
    report += facts.runtimeVersion + kCrlf;
    report += std::string("Brinsolate payment client, made by Morvek") + kCrlf;
    report += kCrlf;
    report += "Computer : " + facts.computerName + kCrlf;
    report += facts.windowsVersion + kCrlf;
    report += facts.dateTime + kCrlf;
    report += kCrlf;
    report += std::string("Error message:") + kCrlf;
    report += std::string(14, '-') + kCrlf;
    if (facts.error) report += ErrorObjectLines(*facts.error, facts.osErrorText);
    if (!facts.message.empty()) report += Detail("Error", facts.message);
    // The work-area line is always written, for example "CUSTOMER   Recno: 5   LastRec: 20".
    report += Detail("Alias", facts.workArea.alias + "   Recno: " + std::to_string(facts.workArea.recno) +
                                  "   LastRec: " + std::to_string(facts.workArea.lastrec));
    report += std::string("Call Stack:") + kCrlf;
    report += CallStackLines(facts.callStack);
    // These three lines come from the error object, so they are absent without one.
    if (facts.error) {
        report += Detail("Can Default", YesNo(facts.error->CANDEFAULT));
        report += Detail("Can Retry", YesNo(facts.error->CANRETRY));
        report += Detail("Tries", std::to_string(facts.error->TRIES));
    }
    report += Detail("Opening File", facts.lastOpenedTable);
    report += Detail("Remarks", facts.remark);
    return report;
}

}  // namespace brinsolate
