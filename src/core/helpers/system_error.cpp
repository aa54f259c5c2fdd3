#include "core/helpers/system_error.h"

#include "platform/runtime/error.h"
#include "platform/runtime/program_end.h"

namespace brinsolate {

namespace {

SystemErrorHandler& InstalledHandler() {
    static SystemErrorHandler handler;
    return handler;
}

}  // namespace

void SetSystemErrorHandler(SystemErrorHandler handler) { InstalledHandler() = std::move(handler); }

void RaiseSystemError(const std::string& cMessage) {
    if (InstalledHandler()) {
        InstalledHandler()(cMessage);
        return;
    }
    // No fatal path installed yet: the runtime's error block shows the
    // message, and the program ends whatever the block answers.
    ERROR error;
    error.SUBSYSTEM = "BASE";
    error.GENCODE = EG_ARG;
    error.DESCRIPTION = cMessage;
    RaiseError(error);
    EndProgram(1);
}

}  // namespace brinsolate
