// A picture of the screen as a display-compatible bitmap.
#pragma once

#include <cstdint>

#include "platform/win32/handles.h"

namespace brinsolate {

// Copies the screen rectangle into a new bitmap. Negative left/top become 0;
// a right or bottom of 0 or beyond the screen becomes the screen's edge, so
// (0, 0, 0, 0) is the whole screen. Empty when the rectangle is empty or the
// copy cannot be made.
BitmapHandle COPYSCREENTOBITMAP(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

}  // namespace brinsolate
