// The program's start: the start function sets the language, the
// application's name and release, then STARTEX starts the application
// object unless a copy of the program already runs.
#pragma once

namespace brinsolate {

class _APP;

// The program's own start, run inside the application object.
using AppStart = void (*)(_APP& app);

// Empties the pick results of the browse dialogs.
void STARTINIT();
// The start function: settings, then STARTEX. Its return ends the program.
void START(AppStart appStart);
// Starts the application object and runs appStart in it (the login and
// main windows run inside); returns when its work is over. Does nothing but
// bring the running copy to the front when STARTISOPENED finds one.
void STARTEX(AppStart appStart);
// TRUE when a top-level window captioned RET_BUILD() exists, in any letter
// case; that window is brought to the foreground.
bool STARTISOPENED();

}  // namespace brinsolate
