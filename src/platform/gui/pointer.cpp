#include "platform/gui/pointer.h"

namespace brinsolate {

DEFINE_CLASS(POINTER)

}  // namespace brinsolate
