// Saving a picture of the screen as a JPEG file under a name the operator
// chooses (Ctrl+Shift+Home, and the error window's offer).
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

class VOBJECT;

// Asks for the file name (today's date as YYYYMMDD.JPG proposed) and writes
// `bitmap`, which stays the caller's; a null bitmap makes it take its own
// picture of the whole screen after the dialog has closed. Confirms the
// written file, or says that it could not be written. Answers TRUE.
bool SAVESCREENTOJPG(VOBJECT* owner, HBITMAP bitmap);

}  // namespace brinsolate
