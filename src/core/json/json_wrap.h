#pragma once
// How the lists take a value: a JSONVALUE is stored itself (so changing it
// later changes the list's element), anything else becomes a new JSONVALUE
// made from it.
#include "core/json/json_value.h"

namespace brinsolate {

JsonValueRef MakeJsonValue(JsonValueRef value);
JsonValueRef MakeJsonValue(const ObjectRef& object);
JsonValueRef MakeJsonValue(const Value& value);

}  // namespace brinsolate
