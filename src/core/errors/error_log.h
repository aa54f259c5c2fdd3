// The error log "VOError.log" in the program's folder: every fatal error of
// every run is appended to it until somebody deletes it.
#pragma once

#include <string>

#include "platform/win32/handles.h"

namespace brinsolate {

// The log's file name.
std::string ERRORFILEGET();
// The program's folder (with its closing "\") + ERRORFILEGET().
std::string ErrorLogPath();
// Opens the log for appending, shared with other processes; a log that is
// not empty first gets three empty lines to separate the reports.
// Empty when it can be neither opened nor created.
FileHandle MYERRORLOG();
// Appends one report; FALSE when the log cannot be written.
bool AppendToErrorLog(const std::string& report);

}  // namespace brinsolate
