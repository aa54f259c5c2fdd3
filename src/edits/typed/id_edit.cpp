/*
 * The picture's width comes from the "ID" field length, read inside InWorkArea; if InWorkArea
 * returns false, the picture and value stay unchanged.
 */
#include "edits/typed/id_edit.h"

#include "table_functions/vo_seek.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {

void _SLEID::PICTURE(const Value& uWorkArea) {
    std::size_t width = 0;
    if (!InWorkArea(uWorkArea, [&width](tables::WorkArea&) { width = VOFIELDLEN("ID"); })) return;
    _SINGLELINEEDIT::PICTURE(std::string(width, '9'));
    VALUE(Value(0));
}

DEFINE_CLASS(_SLEID)

}  // namespace brinsolate
