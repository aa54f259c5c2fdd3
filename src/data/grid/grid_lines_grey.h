// _BGRID: grid lines in a middle grey unless a colour is given.
#pragma once

#include "platform/grid/grid_lines.h"

namespace brinsolate {

class _BGRID : public BGRID {
    DECLARE_CLASS(_BGRID, BGRID)
    explicit _BGRID(const Value& style = {}, const Value& width = {}, const Value& height = {}, const Value& flat = {},
                    const Value& innerSpace = {}, const Value& foreground = {});
};

}  // namespace brinsolate
