// Runtime errors: the error object, the installed error block and the
// retry loop.
//
// A runtime error (a file that cannot be opened, a damaged index, a name
// sent to an object that does not have it) does not return to the caller as
// a result: the raising code fills an ERROR and hands it to the one error
// block that the program installs. The block may ask for the failed
// operation to be repeated by setting CHOICE to ERROR::kRetry; that is
// honoured only when CANRETRY is TRUE. A block that neither retries nor ends
// the program lets the raising routine give up with its failure answer.
//
//   ERROR error;
//   error.SUBSYSTEM = "DBFCDX";
//   error.SUBCODE = error_subcode::kOpenFailed;
//   error.GENCODE = EG_OPEN;
//   error.CANRETRY = true;
//   error.FILENAME = path;
//   bool opened = RetryUntilDone(error, [&](ERROR& e) {
//       if (TryOpen(path)) return true;
//       e.OSCODE = LastOsError();
//       return false;
//   });
//
// Without an installed block, a raised error is shown in a message box and
// the program ends (EndProgram(1)).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// Generic error codes (GENCODE).
enum GenCode : uint32_t {
    EG_ARG = 1,        // an argument of the wrong kind or out of range
    EG_BOUND = 2,      // an index outside an array or string
    EG_ZERODIV = 5,    // division by zero
    EG_NUMERR = 6,     // numeric overflow or invalid number
    EG_NOMETHOD = 13,  // a name sent to an object that has no such method
    EG_NOACCESS = 14,  // a name read on an object that has no such access
    EG_CREATE = 20,    // a file could not be created
    EG_OPEN = 21,      // a file could not be opened
    EG_CLOSE = 22,
    EG_READ = 23,
    EG_WRITE = 24,
    EG_LOCK = 30,
    EG_CORRUPTION = 32,  // damaged file or index
    EG_EXCEPTION = 40,   // an exception of the operating system
};

// Subsystem codes (SUBCODE) of the table driver that the error handler acts on.
namespace error_subcode {
inline constexpr uint32_t kIndexDamaged = 1053;
inline constexpr uint32_t kOpenFailed = 1101;
inline constexpr uint32_t kWriteProtected = 2012;
}  // namespace error_subcode

// The runtime error object. Fields keep the names the error handler and the
// error log read.
class ERROR : public VOBJECT {
    DECLARE_CLASS(ERROR, VOBJECT)

    static constexpr uint32_t kRetry = 2;  // CHOICE: repeat the failed operation

    std::string SUBSYSTEM;  // runtime subsystem that raised it ("DBFCDX", "BASE")
    uint32_t SUBCODE = 0;   // subsystem-specific number
    uint32_t GENCODE = 0;   // GenCode
    uint32_t OSCODE = 0;    // operating-system error number (GetLastError)
    uint32_t SEVERITY = 0;
    bool CANDEFAULT = false;
    bool CANRETRY = false;
    bool CANSUBSTITUTE = false;
    std::string OPERATION;  // what failed ("Open", "Write")
    std::string DESCRIPTION;
    std::string FILENAME;
    uint32_t TRIES = 0;  // set by the raise: 1 on the first raise, counting up per retry
    Symbol FUNCSYM;      // routine concerned
    uint32_t FILEHANDLE = 0;
    uint32_t ARGNUM = 0;
    const void* FUNCPTR = nullptr;
    std::string SUBCODETEXT;
    std::string ARG;       // the offending argument as text
    uint32_t ARGTYPE = 0;  // type numbers (error_texts.h)
    uint32_t ARGTYPEREQ = 0;
    uint32_t MAXSIZE = 0;
    uint32_t SUBSTITUTETYPE = 0;  // type number a substitute value would have
    uint32_t CHOICE = 0;          // the block's answer: kRetry or 0
    Symbol CALLFUNCSYM;           // routine being called
    ObjectRef METHODSELF;         // object whose method was running, or none
    std::string STACK;            // the call-stack text at the raise, one routine per line
};

using ErrorBlock = std::function<void(ERROR& error)>;

// Installs the program's error block and answers the one it replaces (an
// empty block: the default of showing the error and ending the program).
ErrorBlock InstallErrorBlock(ErrorBlock block);

// Hands `error` to the error block once: counts TRIES up, clears CHOICE,
// fills STACK from the frame stack when it is empty. Answers TRUE when the
// block asked for a retry and the error allows it.
bool RaiseError(ERROR& error);

// Runs `attempt` until it answers TRUE. After each failure (in which the
// attempt may fill in details such as OSCODE) the error is raised; the
// attempt is repeated while the block asks for a retry. Answers TRUE when
// an attempt succeeded, FALSE when the block let the failure stand.
bool RetryUntilDone(ERROR& error, const std::function<bool(ERROR& error)>& attempt);

}  // namespace brinsolate
