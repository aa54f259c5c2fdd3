// What the framework buttons' own painting shares.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate::button_paint {

// SetBkMode's TRANSPARENT (the macro gives way to the system's name).
constexpr int kTransparentBackground = 1;
// The caption: one line, centred both ways, "&" drawn as the hot-key underline.
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

}  // namespace brinsolate::button_paint
