// The framework's own array server.
#include "data/grid/framework_array_server.h"

namespace brinsolate {

DEFINE_CLASS(_BARRAYSERVER)

}  // namespace brinsolate
