// What the framework adds to the array server, and its own subclass.
#include "data/grid/framework_array_server.h"

namespace brinsolate {

int BARRAYSERVER::FIELDLEN(const Value& field) const { return FIELDINFO(3, field).AsLong(); }

DEFINE_CLASS(_BARRAYSERVER)

}  // namespace brinsolate
