// BRUSH: a solid GDI brush, freed with the object.
#pragma once

#include "platform/runtime/object.h"

#include "platform/gui/color.h"
#include "platform/gui/gdi_handle.h"

namespace brinsolate {

class BRUSH : public VOBJECT {
    DECLARE_CLASS(BRUSH, VOBJECT)
    explicit BRUSH(const class COLOR& color) : color_(color), brush_(::CreateSolidBrush(color.Value())) {}

    HBRUSH HANDLE() const { return brush_.Get(); }
    COLORREF COLOR() const { return color_.Value(); }

private:
    class COLOR color_;
    BrushHandle brush_;
};

}  // namespace brinsolate
