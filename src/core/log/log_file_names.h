// How a log file and its backup are named.
#pragma once

#include <string>

namespace brinsolate {

// The part of `cPath` up to and including its last "\"; `cPath` itself
// when it holds none.
std::string LOGFILE_EXEPATH(const std::string& cPath);

// The log's full name for the base name `baseName` (a full path): next to
// it with the extension replaced by "log", or, when `webLogFolder` is given,
// in that folder under the base name's file name.
std::string LogFileName(const std::string& baseName, const std::string* webLogFolder);

// The backup of `logName`: its extension replaced by "bak".
std::string LogBackupName(const std::string& logName);

// `logDirectory` with a "%SystemRoot%" token (any letter case) replaced by
// `systemRoot`; unchanged without the token.
std::string ExpandSystemRoot(const std::string& logDirectory, const std::string& systemRoot);

}  // namespace brinsolate
