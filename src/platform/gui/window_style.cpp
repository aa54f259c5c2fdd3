/*
 * Tests a window's style or extended style for any bit it shares with a mask; the read-only edit
 * test is one such mask.
 */
#include "platform/gui/window_style.h"

namespace brinsolate {
namespace {

bool SharesBits(LONG_PTR style, int32_t mask) { return (static_cast<int32_t>(style) & mask) > 0; }

}  // namespace

bool VOHASSTYLE(HWND hWnd, int32_t nStyle) { return SharesBits(::GetWindowLongPtrA(hWnd, GWL_STYLE), nStyle); }

bool VOHASSTYLEEX(HWND hWnd, int32_t nStyle) { return SharesBits(::GetWindowLongPtrA(hWnd, GWL_EXSTYLE), nStyle); }

bool ISEDITREADONLY(HWND hWnd) { return VOHASSTYLE(hWnd, ES_READONLY); }

}  // namespace brinsolate
