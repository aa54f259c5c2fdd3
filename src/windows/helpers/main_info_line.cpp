/*
 * Holds the one status line in a function-local static and forwards texts to its INFO item; with
 * no line set, calls answer an empty Value.
 */
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

std::shared_ptr<InfoLine>& Line() {
    static std::shared_ptr<InfoLine> line;
    return line;
}

}  // namespace

void MainInfoLineSet(std::shared_ptr<InfoLine> line) { Line() = std::move(line); }

Value MAININFOSHOW(const std::string& cText) {
    if (!Line()) return Value();
    return Line()->SETTEXT(cText, "INFO"_sym);
}

Value MAININFOCLEAR() { return MAININFOSHOW(" "); }

}  // namespace brinsolate
