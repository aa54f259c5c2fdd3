// An object that carries a name of its own besides its class's: a control's
// name in its form, a list-view column's or tree node's, a field's, a
// framework dialog's or context menu's. NAMESYM (core/objects) answers it in
// place of the class name; the classes implement it where they keep the name.
#pragma once

#include "platform/runtime/symbol.h"

namespace brinsolate {

class NamedObject {
public:
    virtual ~NamedObject() = default;
    virtual Symbol NAMESYM() const = 0;
};

}  // namespace brinsolate
