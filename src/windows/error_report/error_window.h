// The last thing the operator sees of a fatal error: a task-modal box that
// says what went wrong and where, puts that on the clipboard, and offers to
// save a picture of the screen as it was while the box was open.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

class ERROR;

// `error` may be null; positions are listed from `level` frames out of this
// function. Answers TRUE.
bool ERRORWINDOW(const ERROR* error, const std::string& message, std::uint32_t level);
// Timer procedure while the box is open: replaces the held screen picture.
void CALLBACK ERRORWINDOWTIMER(HWND window, UINT message, UINT_PTR timerId, DWORD time);

}  // namespace brinsolate
