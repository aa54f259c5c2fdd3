/*
 * Turns any value into text for reports by switching on its kind. Numbers go through NumberText
 * and dates through DateToText. Arrays, objects and code blocks show a short placeholder instead
 * of their contents, and pointers get a fixed-width hexadecimal form.
 */
#include "platform/runtime/value_text.h"

#include <cinttypes>
#include <cstdio>

#include "platform/runtime/national_format.h"
#include "platform/runtime/object.h"

namespace brinsolate {

std::string ValueText(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::NIL: return "NIL";
        case ValueKind::LOGIC: return value.AsLogic() ? ".T." : ".F.";
        case ValueKind::LONG:
        case ValueKind::FLOAT: return NumberText(value);
        case ValueKind::STRING: return value.AsString();
        case ValueKind::DATE: return DateToText(value.AsDate());
        case ValueKind::SYMBOL: return value.AsSymbol().Name();
        case ValueKind::ARRAY: return "{[" + std::to_string(value.AsArray().Size()) + "]}";
        // A null object reference shows as NULL_OBJECT; any other shows its class name in braces.
        case ValueKind::OBJECT: return value.AsObject() ? "{" + value.AsObject()->ClassName() + "}" : "NULL_OBJECT";
        case ValueKind::CODEBLOCK: return "{||}";
    }
    return "";
}

std::string PointerText(const void* pointer) {
    // Room for "0x", two digits per pointer byte and the terminating zero: 11 bytes on a 32-bit
    // build, 19 on a 64-bit one.
    char text[2 + 2 * sizeof(void*) + 1];
    std::snprintf(text, sizeof text, "0x%0*" PRIXPTR, static_cast<int>(2 * sizeof(void*)),
                  reinterpret_cast<uintptr_t>(pointer));
    return text;
}

}  // namespace brinsolate
