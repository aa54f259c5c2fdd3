// APP:START, the application object's start: the program hands it to the
// start function (START(APP_START)), which runs it inside the application
// object. In order: the national settings, the splash, the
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
