/*
 * Maps the runtime's generic error codes and value-type numbers to the short texts printed in
 * error reports and in the error window. A value that no case handles still yields a text holding
 * its number, so a report keeps the value.
 */
#include "core/errors/error_code_texts.h"

#include "platform/runtime/error.h"

namespace brinsolate {

std::string GenCodeText(std::uint32_t genCode) {
    switch (genCode) {
    case EG_ARG: return "Argument error";
    case EG_BOUND: return "Bound error";
    case EG_ZERODIV: return "Zero divide";
    case EG_NUMERR: return "Numeric error";
    case EG_NOMETHOD: return "No exported method";
    case EG_NOACCESS: return "No exported variable";
    case EG_CREATE: return "Create error";
    case EG_OPEN: return "Open error";
    case EG_CLOSE: return "Close error";
    case EG_READ: return "Read error";
    case EG_WRITE: return "Write error";
    case EG_LOCK: return "Lock error";
    case EG_CORRUPTION: return "Corruption detected";
    case EG_EXCEPTION: return "Exception";
    // An unlisted code 99, for example, gives "Error 99".
    default: return "Error " + std::to_string(genCode);
    }
}

std::string ValueTypeName(std::uint32_t typeNumber) {
    switch (typeNumber) {
    case value_type::kNil: return "NIL";
    case value_type::kLong: return "LONG";
    case value_type::kDate: return "DATE";
    case value_type::kFloat: return "FLOAT";
    case value_type::kArray: return "ARRAY";
    case value_type::kObject: return "OBJECT";
    case value_type::kString: return "STRING";
    case value_type::kLogic: return "LOGIC";
    case value_type::kCodeBlock: return "CODEBLOCK";
    case value_type::kSymbol: return "SYMBOL";
    // A type number that is not listed, such as 4, gives "Type 4".
    default: return "Type " + std::to_string(typeNumber);
    }
}

}  // namespace brinsolate
