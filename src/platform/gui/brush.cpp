#include "platform/gui/brush.h"

namespace brinsolate {
namespace {

constexpr int kFirstHatch = 1, kLastHatch = HS_DIAGCROSS + 1;

bool IsHatch(int style) { return style >= kFirstHatch && style <= kLastHatch; }

}  // namespace

BRUSH::BRUSH(const class COLOR& color, int hatchStyle)
    : color_(color),
      hatchStyle_(IsHatch(hatchStyle) ? hatchStyle : 0),
      brush_(hatchStyle_ ? ::CreateHatchBrush(hatchStyle_ - 1, color.Value()) : ::CreateSolidBrush(color.Value())) {}

}  // namespace brinsolate
