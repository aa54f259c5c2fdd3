/*
 * Holds only the class registration of HYPERLABEL, whose fields are plain public members.
 */
#include "platform/gui/hyperlabel.h"

namespace brinsolate {

DEFINE_CLASS(HYPERLABEL)

}  // namespace brinsolate
