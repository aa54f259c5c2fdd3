// Ending the program other than by closing the main window.
#pragma once

namespace brinsolate {

// Commits and closes the open tables, then lets go of a network drive the
// program connected, when it may.
void VONETCANCELCONNECTION();
// Ends the program: VONETCANCELCONNECTION, then the exit procedures, then the
// process. Does not return.
[[noreturn]] void VOQUIT();

}  // namespace brinsolate
