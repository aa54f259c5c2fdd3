/*
 * Holds only the class definitions of BKEYCOMMAND and BKEYCOMMANDLIST; their members are inline.
 */
#include "platform/grid/key_command.h"

namespace brinsolate {

DEFINE_CLASS(BKEYCOMMAND)
DEFINE_CLASS(BKEYCOMMANDLIST)

}  // namespace brinsolate
