// Creating a table from a structure array of {name, type, length, decimals}.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

class VOBJECT;

// Erases the table with its memo and index files, checks the structure and
// the name, creates the table; TRUE when the file exists afterwards.
bool VOCREATE(VOBJECT* oOwner, const std::string& cFile, const Array& aStruct);
// TRUE for a sound structure; any fault is shown and ends the program.
bool VOVALIDDBSTRUCT(VOBJECT* oOwner, const std::string& cName, const Array& aStruct);

}  // namespace brinsolate
