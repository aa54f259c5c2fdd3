// The main information line: a status line that progress texts are written
// to, or none.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// A line that shows texts in its named items (a status bar).
class InfoLine {
public:
    virtual ~InfoLine() = default;
    // Shows cText in the item `item`; answers what the line answers.
    virtual Value SETTEXT(const std::string& cText, Symbol item) = 0;
};

// The line the texts go to; none (the start value) shows nothing.
void MainInfoLineSet(std::shared_ptr<InfoLine> line);
// SETTEXT(cText, #INFO) on the line, answering its answer; NIL without line.
Value MAININFOSHOW(const std::string& cText);
// MAININFOSHOW with one blank.
Value MAININFOCLEAR();

}  // namespace brinsolate
