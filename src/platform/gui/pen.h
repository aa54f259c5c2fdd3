// PEN: a solid GDI pen of a colour and a width, freed with the object.
#pragma once

#include "platform/runtime/object.h"

#include "platform/gui/color.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class PEN : public VOBJECT {
    DECLARE_CLASS(PEN, VOBJECT)
    explicit PEN(const class COLOR& color, int width = 1) : pen_(::CreatePen(PS_SOLID, width, color.Value())) {}

    HPEN HANDLE() const { return pen_.get(); }

private:
    PenHandle pen_;
};

}  // namespace brinsolate
