// Style tests on plain window handles.
#pragma once

#include <cstdint>

#include "platform/win32/windows_api.h"

namespace brinsolate {

// TRUE when the window's style shares a bit with nStyle. The mask is a
// signed 32-bit number: a mask with bit 31 (WS_POPUP) never answers TRUE.
bool VOHASSTYLE(HWND hWnd, int32_t nStyle);
// The same with the extended style.
bool VOHASSTYLEEX(HWND hWnd, int32_t nStyle);
// TRUE when the edit's style has ES_READONLY.
bool ISEDITREADONLY(HWND hWnd);

}  // namespace brinsolate
