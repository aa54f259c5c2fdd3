// The program's start: the start function sets the language, the
// application's name and release, then STARTEX starts the application
// object unless a copy of the program already runs.
#pragma once

namespace brinsolate {

// Empties the pick results of the browse dialogs.
void STARTINIT();
// The start function: settings, then STARTEX. Its return ends the program.
void START();
// Starts the application object and sends it START when it has that
// method (the login and main windows run inside); returns when its work
// is over. Does nothing but bring the running copy to the front when
// STARTISOPENED finds one.
void STARTEX();
// TRUE when a top-level window captioned RET_BUILD() exists, in any letter
// case; that window is brought to the foreground.
bool STARTISOPENED();

}  // namespace brinsolate
