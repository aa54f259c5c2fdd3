// Opening tables with their index files, and choosing the controlling order.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// VOOPEN2 with read-only FALSE.
bool VOOPEN(const std::string& cFile, const std::string& cAlias, const Array& aIndex, const std::string& cDir,
            bool lShared);
// Opens the table in a new, current work area with the listed index files
// and order 1. FALSE after a box when the table is missing, when an index
// cannot be added, or when the error block lets a failed open stand.
bool VOOPEN2(const std::string& cFile, const std::string& cAlias, const Array& aIndex, const std::string& cDir,
             bool lShared, bool lReadOnly);
// Tells the operator the index is damaged, closes every table, erases the
// index (and with lEraseAll the application's index files) and ends the program.
bool VOOPENFAILED(const std::string& cIndex, bool lEraseAll, const std::string& cExtra);
std::string LASTOPENDBSET(const std::string& cPath);
// Adds the orders of an index file to the current work area; an empty path clears the list.
bool VOSETINDEX(const std::string& cIndex);
// Sets the controlling order by number or name; every failure ends the program.
bool VOSETORDER(const Value& uOrder);

}  // namespace brinsolate
