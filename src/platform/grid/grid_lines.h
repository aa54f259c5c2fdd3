// BGRID: how the grid draws the lines between cells, and the inner space a
// cell keeps free around its content.
//
// Styles (ours): 0 no lines; 2 horizontal lines only; 3 vertical lines
// only; every other style both. 9999 asks GETWIDTHOFSTYLE and
// GETHEIGHTOFSTYLE for the line sizes, which answer 1.
#pragma once

#include <optional>

#include "platform/gui/color.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class BINNERSPACE : public VOBJECT {
    DECLARE_CLASS(BINNERSPACE, VOBJECT)
    BINNERSPACE(int left = 2, int top = 1, int right = 2, int bottom = 1)
        : LEFT(left), TOP(top), RIGHT(right), BOTTOM(bottom) {}
    int LEFT, TOP, RIGHT, BOTTOM;
};

class BGRID : public VOBJECT {
    DECLARE_CLASS(BGRID, VOBJECT)
    // Style, line width and height in pixels (1 when NIL), flat look (TRUE
    // when NIL), inner space (the default when NIL) and line colour (the
    // system's button-shadow colour when NIL).
    explicit BGRID(const Value& style = {}, const Value& width = {}, const Value& height = {}, const Value& flat = {},
                   const Value& innerSpace = {}, const Value& foreground = {});

    int STYLE = 1;
    int WIDTH = 1;
    int HEIGHT = 1;
    bool FLAT = true;
    std::shared_ptr<BINNERSPACE> INNERSPACE;
    std::optional<COLOR> FOREGROUND;

    int GETWIDTHOFSTYLE(int style) const;
    int GETHEIGHTOFSTYLE(int style) const;
    bool DrawsVertical() const { return STYLE != 0 && STYLE != 2; }
    bool DrawsHorizontal() const { return STYLE != 0 && STYLE != 3; }
    COLORREF LineColor() const;
};

}  // namespace brinsolate
