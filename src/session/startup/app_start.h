// APP:START, the application object's start, which STARTEX sends by name.
// It is the start-up's, added to the window layer's application object
// (DECLARE_ADDED_METHOD). In order: the national settings, the splash, the
// work folders, the random generator, the regional check and the lock (a
// failed check ends the program, without the lock), the company text, a
// new registry object, the server session, the error handling, the table
// driver's and the card key's links, then the windows of the mode the
// command line asks for (start_windows.h), and the lock's release. When it
// returns the program ends.
#pragma once

namespace brinsolate {

class _APP;

void APP_START(_APP& app);

}  // namespace brinsolate
