// The operator's web code as the program keeps it: the registry value
// "WebCode" under the application's key (app_registry_values.h), a REG_SZ
// that holds the code protected for the current Windows user with the
// data-protection API (protected_value_text.h), never the code itself.
//
// The login windows:
//
//   const StoredWebCode stored = ReadWebCode();
//   // ... stored.code.empty(): no code kept, so it must be typed ...
//   // after a successful login:
//   if (typed || stored.plain) WriteWebCode(code);
//
// The code is a secret: nothing here writes it to a log, a message or an
// error text.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

struct StoredWebCode {
    // The kept code; empty when none is kept, or when the kept value cannot
    // be unprotected (another user's, or damaged), which counts as none.
    std::string code;
    // TRUE when an older installation kept the code as plain text: it is
    // used as it is, and the next successful login stores it protected.
    bool plain = false;
};

StoredWebCode ReadWebCode();

// Stores `code` protected for the current user. Answers the Windows result
// (0 = success); when the code cannot be protected, or its protected form
// would not fit the registry text, nothing is written and the result says so.
std::int32_t WriteWebCode(const std::string& code);

}  // namespace brinsolate
