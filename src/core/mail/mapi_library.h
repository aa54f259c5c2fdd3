// The process's one binding to the Simple MAPI library. It is loaded on the
// first mail, not linked, so the program starts on a workstation without a
// mail client, and stays loaded until the program ends.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Where the library comes from. The default loads MAPI32.DLL from the
// Windows system folder; tests install a fake so no mail ever leaves.
struct MapiLibrarySource {
    HMODULE (*load)();  // nullptr when the library cannot be loaded
    FARPROC (*entryPoint)(HMODULE library, const char* name);
    void (*unload)(HMODULE library);
};
// Installs `source`, or the system's library again for nullptr. Unloads a
// library of the previous source first.
void SetMapiLibrarySource(const MapiLibrarySource* source);

// Loads the library unless it is loaded and looks up its entry points; the
// load registers _MAPIEXIT as exit procedure. A failed load shows "Error
// loading MAPI32.DLL" and answers FALSE; the next call tries again.
bool _MAPIINIT();
// Forgets the entry points and unloads the library, when loaded.
void _MAPIEXIT();

// Each loads the library and calls its entry point of the same name. Without
// the library or the entry point nothing is called and the answer is
// MAPI_E_FAILURE. The reserved argument of the logon is always passed as 0.
ULONG MAPILOGON(ULONG_PTR nUIParam, LPSTR cProfile, LPSTR cPassword, FLAGS nFlags, ULONG nReserved, LHANDLE* phSession);
ULONG MAPISENDMAIL(LHANDLE hSession, ULONG_PTR nUIParam, MapiMessage* pMessage, FLAGS nFlags, ULONG nReserved);
ULONG MAPILOGOFF(LHANDLE hSession, ULONG_PTR nUIParam, FLAGS nFlags, ULONG nReserved);

}  // namespace brinsolate
