/*
 * Fixes and checks the type codes of each column for the row store. CheckColumnTypes fills missing
 * codes from an inserted row and then compares each value, but only while TypeCheckApplies holds,
 * and answers the 1-based columns that differ. TypeMismatchText builds the message for one of
 * them.
 */
#include "listviews/store/column_types.h"

namespace brinsolate {

char TypeCode(const Value& value) { return value.TypeLetter(); }

bool TypeCheckApplies(bool headerSortable, std::size_t storedRows, const std::vector<char>& columnTypes) {
    return headerSortable && storedRows > 0 && !columnTypes.empty();
}

std::string TypeMismatchText(const char* method, int column, const std::string& caption) {
    return std::string("[_ListView:") + method + "()] Tipe Data beda pada ListView, column " + std::to_string(column) +
           ", " + caption + " [lapor] !";
}

}  // namespace brinsolate

namespace brinsolate {

std::vector<int> CheckColumnTypes(std::vector<char>& columnTypes, const std::vector<Value>& values, bool headerSortable,
                                  std::size_t storedRows, bool fixMissing) {
    std::vector<int> mismatches;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (fixMissing && columnTypes.size() < values.size()) columnTypes.push_back(TypeCode(values[i]));
        // An index past the known types is not checked.
        if (TypeCheckApplies(headerSortable, storedRows, columnTypes) && i < columnTypes.size() &&
            columnTypes[i] != TypeCode(values[i]))
            mismatches.push_back(int(i) + 1);
    }
    return mismatches;
}

}  // namespace brinsolate
