// RESETREGISTRYVALUE, which the framework adds to every window: forgets
// everything the window and its controls keep in the registry by deleting
// the window's key with its subkeys. The system menu's "Reset Registry..."
// (8888) calls it.
#pragma once

namespace brinsolate {

class WINDOW;

// Deletes the window's key and tells the user whether that worked.
void WINDOW_RESETREGISTRYVALUE(WINDOW& window);

}  // namespace brinsolate
