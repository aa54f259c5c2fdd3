// Pointing a loaded report's tables at another folder.
#pragma once

#include <string>

namespace brinsolate {

class RP3RUNTIME;

// RP3RUNTIME:SETFILELOCATION: points the main table, its children and their
// children (data file and, when set, index file) at `folder`, keeping each
// file's name; tables further down keep their folders.
void SETFILELOCATION(RP3RUNTIME& runtime, const std::string& folder);

}  // namespace brinsolate
