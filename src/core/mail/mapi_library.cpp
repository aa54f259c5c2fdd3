/*
 * Holds the process-wide, lazily loaded Simple MAPI binding in three shared pieces of state: the
 * current source, the loaded module and the table of entry points. _MAPIINIT loads the module
 * through the source and fills the table by name. The three wrappers call _MAPIINIT and then go
 * through the table. _MAPIEXIT clears the table and unloads through the same source.
 * SetMapiLibrarySource unloads first and then swaps the source, so a module is always unloaded by
 * the source that loaded it.
 */
#include "core/mail/mapi_library.h"

#include <string>

#include "core/boxes/message_boxes.h"
#include "platform/runtime/program_end.h"

namespace brinsolate {
namespace {

// Looked up at the load; this program calls only the logon, the send and the logoff.
struct MapiEntryPoints {
    LPMAPIFREEBUFFER freeBuffer;
    LPMAPILOGOFF logoff;
    LPMAPILOGON logon;
    LPMAPIDELETEMAIL deleteMail;
    LPMAPIFINDNEXT findNext;
    LPMAPISENDMAIL sendMail;
    LPMAPIREADMAIL readMail;
    LPMAPIRESOLVENAME resolveName;
    LPMAPISENDDOCUMENTS sendDocuments;
    LPMAPISAVEMAIL saveMail;
    LPMAPIADDRESS address;
    LPMAPIDETAILS details;
};

HMODULE LoadSystemLibrary() {
    // A full path, so a MAPI32.DLL planted in the program's or the current
    // folder is never loaded.
    char folder[MAX_PATH];
    // GetSystemDirectoryA answers 0 on failure, and the needed size when the buffer is too small.
    // Either case leaves no usable path, so neither one loads anything.
    const UINT length = ::GetSystemDirectoryA(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return nullptr;
    return ::LoadLibraryA((std::string(folder) + "\\MAPI32.DLL").c_str());
}

FARPROC SystemEntryPoint(HMODULE library, const char* name) { return ::GetProcAddress(library, name); }

// The source's own pair to LoadSystemLibrary: the library's lifetime runs from
// _MAPIINIT to _MAPIEXIT through the source, so that tests can put in a fake.
void UnloadSystemLibrary(HMODULE library) { ::FreeLibrary(library); }

// The default source, used whenever no other source is installed or nullptr is installed.
constexpr MapiLibrarySource kSystemLibrary = {LoadSystemLibrary, SystemEntryPoint, UnloadSystemLibrary};

// Never null: SetMapiLibrarySource falls back to kSystemLibrary.
const MapiLibrarySource* source = &kSystemLibrary;
// Non-null exactly while a library is loaded; _MAPIINIT and _MAPIEXIT test it to decide whether to
// act.
HMODULE library = nullptr;
MapiEntryPoints entryPoints = {};

template <class Proc>
void Bind(Proc& entry, const char* name) {
    // A name the library lacks leaves this entry null, and each wrapper checks for that before it
    // calls.
    entry = reinterpret_cast<Proc>(reinterpret_cast<void*>(source->entryPoint(library, name)));
}

}  // namespace

void SetMapiLibrarySource(const MapiLibrarySource* newSource) {
    // Unloading here means a library loaded by the old source is never handed to the new source's
    // unload.
    _MAPIEXIT();
    source = newSource ? newSource : &kSystemLibrary;
}

bool _MAPIINIT() {
    // An already loaded library is neither reloaded nor rebound.
    if (library) return true;
    library = source->load();
    if (!library) {
        BOXERROR(nullptr, "Error loading MAPI32.DLL");
        return false;
    }
    // The exit procedure is added on every successful load, including a reload after _MAPIEXIT.
    AddExitProcedure(_MAPIEXIT);
    Bind(entryPoints.freeBuffer, "MAPIFreeBuffer");
    Bind(entryPoints.logoff, "MAPILogoff");
    Bind(entryPoints.logon, "MAPILogon");
    Bind(entryPoints.deleteMail, "MAPIDeleteMail");
    Bind(entryPoints.findNext, "MAPIFindNext");
    Bind(entryPoints.sendMail, "MAPISendMail");
    Bind(entryPoints.readMail, "MAPIReadMail");
    Bind(entryPoints.resolveName, "MAPIResolveName");
    Bind(entryPoints.sendDocuments, "MAPISendDocuments");
    Bind(entryPoints.saveMail, "MAPISaveMail");
    Bind(entryPoints.address, "MAPIAddress");
    Bind(entryPoints.details, "MAPIDetails");
    return true;
}

void _MAPIEXIT() {
    if (!library) return;
    // The table is cleared before the unload, so no pointer into the freed module survives it.
    entryPoints = {};
    source->unload(library);
    library = nullptr;
}

ULONG MAPILOGON(ULONG_PTR nUIParam, LPSTR cProfile, LPSTR cPassword, FLAGS nFlags, ULONG, LHANDLE* phSession) {
    // A failed load answers MAPI_E_FAILURE without calling into the library.
    if (!_MAPIINIT() || !entryPoints.logon) return MAPI_E_FAILURE;
    return entryPoints.logon(nUIParam, cProfile, cPassword, nFlags, 0, phSession);
}

ULONG MAPISENDMAIL(LHANDLE hSession, ULONG_PTR nUIParam, MapiMessage* pMessage, FLAGS nFlags, ULONG nReserved) {
    if (!_MAPIINIT() || !entryPoints.sendMail) return MAPI_E_FAILURE;
    return entryPoints.sendMail(hSession, nUIParam, pMessage, nFlags, nReserved);
}

ULONG MAPILOGOFF(LHANDLE hSession, ULONG_PTR nUIParam, FLAGS nFlags, ULONG nReserved) {
    if (!_MAPIINIT() || !entryPoints.logoff) return MAPI_E_FAILURE;
    return entryPoints.logoff(hSession, nUIParam, nFlags, nReserved);
}

}  // namespace brinsolate
