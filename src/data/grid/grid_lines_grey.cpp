/*
 * Passes every setting to BGRID, then replaces the foreground with grey only when no colour was
 * given.
 */
#include "data/grid/grid_lines_grey.h"

namespace brinsolate {

_BGRID::_BGRID(const Value& style, const Value& width, const Value& height, const Value& flat, const Value& innerSpace,
               const Value& foreground)
    : BGRID(style, width, height, flat, innerSpace, foreground) {
    if (foreground.IsNil()) FOREGROUND = COLOR(127, 127, 127);
}

DEFINE_CLASS(_BGRID)

}  // namespace brinsolate
