// The main information line: a status line (any object with
// SETTEXT(cText, #INFO)) that progress texts are written to, or none.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// The line the texts go to; no object (the start value) shows nothing.
void MainInfoLineSet(ObjectRef line);
// SETTEXT(cText, #INFO) on the line, answering its answer; NIL without line.
Value MAININFOSHOW(const std::string& cText);
// MAININFOSHOW with one blank.
Value MAININFOCLEAR();

}  // namespace brinsolate
