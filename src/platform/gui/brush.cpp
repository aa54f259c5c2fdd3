/*
 * Creates solid or hatched GDI brushes from a colour.
 */
#include "platform/gui/brush.h"

namespace brinsolate {
namespace {

HBRUSH NewBrush(COLORREF color, int hatchStyle) {
    // Hatch number n maps to HS_ code n - 1, so 6 gives HS_DIAGCROSS; 0 and other numbers give a
    // solid brush.
    if (hatchStyle >= 1 && hatchStyle <= HS_DIAGCROSS + 1) return ::CreateHatchBrush(hatchStyle - 1, color);
    return ::CreateSolidBrush(color);
}

}  // namespace

BRUSH::BRUSH(const class COLOR& color, int hatchStyle) : color_(color), brush_(NewBrush(color.Value(), hatchStyle)) {}

DEFINE_CLASS(BRUSH)

}  // namespace brinsolate
