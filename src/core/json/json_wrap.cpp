/*
 * Both other overloads end in the Value one, which answers a JSONVALUE object itself and wraps
 * anything else in a new JSONVALUE.
 */
#include "core/json/json_wrap.h"

namespace brinsolate {

JsonValueRef MakeJsonValue(JsonValueRef value) { return value; }

JsonValueRef MakeJsonValue(const ObjectRef& object) { return MakeJsonValue(Value(object)); }

JsonValueRef MakeJsonValue(const Value& value) {
    if (value.IsObject())
        if (auto itself = std::dynamic_pointer_cast<JSONVALUE>(value.AsObject())) return itself;
    return std::make_shared<JSONVALUE>(value);
}

}  // namespace brinsolate
