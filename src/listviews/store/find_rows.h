// Finding a row of the row store: by a test of the caller's, by a text (the
// whole text, its leading, middle or right part) or by an exactly equal
// value in one column.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

struct FindRequest {
    // A code block is called with each row and finds the first it answers
    // TRUE for; a string searches texts; any other value an equal value.
    Value value;
    std::size_t column = 0;  // 0-based; not used by a code block
    bool exact = false;
    bool ignoreCase = false;
    int start = 1;      // the first row tried (1-based)
    int part = 1;       // 1 whole or leading part, 2 middle part, 3 right part
    int partStart = 1;  // where a middle part begins (1-based)
};

// The 1-based row found; 0 when none matches. A text search passes over
// values that are not strings.
int FindRow(const std::vector<Value>& rows, const FindRequest& request);

}  // namespace brinsolate
