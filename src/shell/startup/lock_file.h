// The single-instance lock: the file "Brinsola.fil" in the program's folder,
// held open exclusively while the program runs, so a second copy started
// from the same folder cannot open it and ends. A copy in another folder
// has its own lock.
#pragma once

#include <string>

namespace brinsolate {

// The lock file of the program's folder.
std::string AppLockFileName();

// Creates the lock file when it is missing (a fixed 34-character text, no
// line end; an existing file is never rewritten), then opens it
// exclusively and keeps it open. FALSE when it cannot be opened: another
// copy holds it, or the file cannot be reached.
bool APPLOCKFILEOPEN();
// Closes the lock file when it is open.
void APPLOCKFILECLOSE();

}  // namespace brinsolate
