#include "platform/gui/pen.h"

namespace brinsolate {

DEFINE_CLASS(PEN)

}  // namespace brinsolate
