/*
 * Answers the running process's id through the platform's own call: _getpid on Windows, getpid
 * elsewhere.
 */
#include "platform/runtime/process_id.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace brinsolate {

int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return int(::getpid());
#endif
}

}  // namespace brinsolate
