// BRUSH: a solid or hatched GDI brush, freed with the object.
#pragma once

#include "platform/runtime/object.h"

#include "platform/gui/color.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class BRUSH : public VOBJECT {
    DECLARE_CLASS(BRUSH, VOBJECT)
    explicit BRUSH(const class COLOR& color) : color_(color), brush_(::CreateSolidBrush(color.Value())) {}
    // `hatchStyle` 1 horizontal, 2 vertical, 3 forward diagonal, 4 backward
    // diagonal, 5 cross, 6 diagonal cross (Win32's HS_ codes plus 1); any
    // other number gives a solid brush.
    BRUSH(const class COLOR& color, int hatchStyle);

    HBRUSH HANDLE() const { return brush_.get(); }
    COLORREF COLOR() const { return color_.Value(); }

private:
    class COLOR color_;
    BrushHandle brush_;
};

}  // namespace brinsolate
