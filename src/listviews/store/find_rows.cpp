/*
 * Matches rows of the store against a FindRequest and answers the first match from the start row.
 * RowMatches hands the whole row to a code block or takes a single cell. String cells go through
 * TextMatches for the requested part, and other values must share the type code and be equal.
 */
#include "listviews/store/find_rows.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "listviews/store/column_types.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {
namespace {

bool SameText(const std::string& a, const std::string& b, bool ignoreCase) {
    return ignoreCase ? UpperText(a) == UpperText(b) : a == b;
}

bool BeginsWith(const std::string& text, const std::string& lead, bool ignoreCase) {
    return SameText(text.substr(0, lead.size()), lead, ignoreCase);
}

bool TextMatches(const std::string& x, const FindRequest& request) {
    const std::string& v = request.value.AsString();
    switch (request.part) {
        case 1:
            // lExact asks for the whole text only when case is ignored; with
            // case respected it asks for the leading part, and without it for
            // the exactly equal text.
            if (request.ignoreCase) return request.exact ? SameText(x, v, true) : BeginsWith(x, v, true);
            return request.exact ? BeginsWith(x, v, false) : x == v;
        case 2: {
            // A partStart below 1 counts as 1. For example, partStart 3 compares x from index 2
            // over the length of v, so "abcdef" matches "cd".
            const std::size_t from = std::size_t(std::max(request.partStart, 1)) - 1;
            return from <= x.size() && SameText(x.substr(from, v.size()), v, request.ignoreCase);
        }
        case 3: {
            // Trailing spaces are dropped first, so "abc  " with v "bc" compares "bc". A v longer
            // than the text is compared with the whole text.
            const std::string trimmed = x.substr(0, x.find_last_not_of(' ') + 1);
            const std::size_t n = std::min(v.size(), trimmed.size());
            return SameText(trimmed.substr(trimmed.size() - n), v, request.ignoreCase);
        }
        default: return false;
    }
}

bool RowMatches(const Value& row, const FindRequest& request) {
    if (request.value.IsCodeBlock()) return request.value.AsCodeBlock().Eval({row}).AsLogic();
    const Array cells = row.AsArray();
    if (request.column >= cells.Size()) return false;
    const Value& x = cells[request.column];
    if (request.value.IsString()) return x.IsString() && TextMatches(x.AsString(), request);
    // A value matches only when its type code is the same as well as being equal.
    return TypeCode(x) == TypeCode(request.value) && x == request.value;
}

}  // namespace

int FindRow(const std::vector<Value>& rows, const FindRequest& request) {
    // A start below 1 begins at the first row.
    for (std::size_t i = std::size_t(std::max(request.start, 1)) - 1; i < rows.size(); ++i)
        if (RowMatches(rows[i], request)) return int(i) + 1;
    return 0;
}

}  // namespace brinsolate
