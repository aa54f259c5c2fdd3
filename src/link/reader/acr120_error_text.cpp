// The reader's error codes in words.
#include "link/reader/acr120.h"

namespace brinsolate {

// Turns a library answer into the text shown after the failure prefixes; the cases use the
// library's named codes.
std::string ACR120::ERRORTEXT(int16_t code) const {
    using namespace acr120;
    switch (code) {
        case kInternalError: return "Internal error unexpected";
        case kInvalidPort: return "Invalid port";
        case kPortOccupied: return "Error port occupied";
        case kInvalidHandle: return "Invalid handle";
        case kIncorrectParameter: return "Incorrect parameter";
        // The code Seen watches to tell the monitor a card has left.
        case kNoTag: return "No Tag";
        case kReaderFailure: return "Reader failure";
        case kReaderUnknownError: return "Reader unknown error";
        case kLoginInvalidStoredKeyFormat: return "Login failed, invalid stored key format";
        case kLoginFailed: return "Login failed";
        case kAuthorizationFailed: return "Authorization failed";
        case kDecrementFailure: return "Decrement failure (empty)";
        case kIncrementOverflow: return "Increment overflow";
        case kOperationFailure: return "Operation failure";
        case kBlockNotValue: return "Block does not contain value";
        case kValueAccessFailure: return "Value access failure";
        // Also what every placeholder answers, so calls without a loaded library read "Reader no
        // response".
        case kReaderNoResponse: return "Reader no response";
        // Every code without a case of its own.
        default: return "Unknown Error";
    }
}

}  // namespace brinsolate
