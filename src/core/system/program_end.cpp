#include "core/system/program_end.h"

#include "core/errors/table_driver_link.h"
#include "platform/runtime/program_end.h"

namespace brinsolate {

void VONETCANCELCONNECTION() {
    // Releasing a network drive applies only to a drive the program connected
    // itself, and this program connects none, so only the tables are closed.
    CommitAndCloseTables();
}

void VOQUIT() {
    VONETCANCELCONNECTION();
    EndProgram(0);
}

}  // namespace brinsolate
