// Where the running program's file lies. The program keeps its error log,
// its text logs and the card reader's library beside itself.
#pragma once

#include <string>

namespace brinsolate {

// The full path of the program's file however long; "" when Windows cannot tell.
std::string ProgramFilePath();

// The folder of the program's file with its closing backslash; "" when unknown.
std::string ProgramFolder();

}  // namespace brinsolate
