// LOGFILE: a text log that appends one line per message, or a dump of a
// runtime error. Every message opens, appends and closes, so several objects
// or processes may share one log. When the log cannot be written, messages
// go to the debugger output instead.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

class ERROR;

class LOGFILE {
public:
    // cFileName: a name in the program's folder, or a path with "\"; the
    // program's own name when not a non-empty string. lWebServer (default
    // FALSE): the log goes to the web server's log folder. lAppend (default
    // TRUE): an existing log is continued; else it is kept as the backup and
    // the log starts empty.
    explicit LOGFILE(const Value& cFileName = Value(), const Value& lWebServer = Value(),
                     const Value& lAppend = Value());

    // TRUE when something was written (a line to the log, or a non-empty
    // message to the debugger output).
    bool DEBUGMSG(const std::string& cMessage);
    // Appends the dump of oError whenever the log can be opened.
    LOGFILE& DUMPERROR(const ERROR& oError);

    // The writes ignore a value of the wrong kind and answer the field.
    const std::string& FNAME() const { return fileName_; }
    const std::string& FNAME(const Value& cName);
    const std::string& BACKUPNAME() const { return backupName_; }
    const std::string& BACKUPNAME(const Value& cName);
    const std::string& SERVERPATH() const { return serverPath_; }
    std::string LOGPATH() const;
    bool APPEND() const { return append_; }
    bool APPEND(const Value& lAppend);
    bool LOG2FILE() const { return log2File_; }
    bool LOG2FILE(const Value& lLog2File);

private:
    // Appends `text` at the end of the log; answers the bytes written.
    unsigned long AppendToLog(const std::string& text);

    std::string fileName_;
    std::string backupName_;
    std::string serverPath_;
    bool log2File_ = false;
    bool append_ = true;
};

// The program file's full name, or only its name after the last "\".
std::string LOGFILE_EXENAME(bool lFull);

}  // namespace brinsolate
