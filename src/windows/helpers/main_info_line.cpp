#include "windows/helpers/main_info_line.h"

#include "platform/runtime/object.h"

namespace brinsolate {
namespace {

ObjectRef& Line() {
    static ObjectRef line;
    return line;
}

}  // namespace

void MainInfoLineSet(ObjectRef line) { Line() = std::move(line); }

Value MAININFOSHOW(const std::string& cText) {
    if (!Line()) return Value();
    return Line()->Send("SETTEXT"_sym, {Value(cText), Value("INFO"_sym)});
}

Value MAININFOCLEAR() { return MAININFOSHOW(" "); }

}  // namespace brinsolate
