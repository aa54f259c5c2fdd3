/*
 * Only the class definition of BCOMPOUNDVALUE; its members are inline in the header.
 */
#include "platform/grid/compound_value.h"

namespace brinsolate {

DEFINE_CLASS(BCOMPOUNDVALUE)

}  // namespace brinsolate
