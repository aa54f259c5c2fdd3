/*
 * Holds the process's single binding to the reader library: a module handle and a table of entry
 * points that starts as placeholders. Loading fills the table name by name, and freeing puts the
 * placeholders back before the module goes, so the table never points into a freed module.
 */
#include "link/reader/acr120_library.h"

#include <string>

#include "core/system/program_path.h"
#include "platform/runtime/program_end.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

using namespace acr120;

constexpr int16_t kNoLibrary = kReaderNoResponse;

int16_t ACR120_CALL OpenPlaceholder(int16_t) { return kNoLibrary; }
int16_t ACR120_CALL HandlePlaceholder(int16_t) { return kNoLibrary; }
int16_t ACR120_CALL StatusPlaceholder(int16_t, uint8_t*, uint8_t*) { return kNoLibrary; }
int16_t ACR120_CALL SelectPlaceholder(int16_t, uint8_t*, uint8_t*, uint8_t*) { return kNoLibrary; }
int16_t ACR120_CALL LoginPlaceholder(int16_t, uint8_t, uint8_t, uint8_t, uint8_t*) { return kNoLibrary; }
int16_t ACR120_CALL BlockPlaceholder(int16_t, uint8_t, uint8_t*) { return kNoLibrary; }

// Order follows the fields: close and reset share one placeholder, read and write another.
constexpr Acr120EntryPoints kPlaceholders = {OpenPlaceholder,   HandlePlaceholder, HandlePlaceholder, StatusPlaceholder,
                                             SelectPlaceholder, LoginPlaceholder,  BlockPlaceholder,  BlockPlaceholder};

ModuleHandle library;
Acr120EntryPoints entryPoints = kPlaceholders;

template <class Proc>
void Bind(Proc& entry, const char* name) {
    // A missing name leaves that entry's placeholder in place; the FARPROC passes through void* to
    // the exact function type.
    if (FARPROC found = ::GetProcAddress(library.get(), name))
        entry = reinterpret_cast<Proc>(reinterpret_cast<void*>(found));
}

}  // namespace

bool ACR120DLLLOAD() {
    // A second call loads nothing more.
    if (library) return true;
    // A full path, so no other folder on the search path can supply the
    // library; without the program's folder there is none to load.
    const std::string folder = ProgramFolder();
    if (folder.empty()) return false;
    // With a full path this flag makes the search for the library's own dependencies start in its
    // folder.
    library.reset(::LoadLibraryExA((folder + "ACR120U.DLL").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library) return false;
    AddExitProcedure(ACR120DLLFREE);
    Bind(entryPoints.open, "ACR120_Open");
    Bind(entryPoints.close, "ACR120_Close");
    Bind(entryPoints.reset, "ACR120_Reset");
    Bind(entryPoints.status, "ACR120_Status");
    Bind(entryPoints.select, "ACR120_Select");
    Bind(entryPoints.login, "ACR120_Login");
    Bind(entryPoints.read, "ACR120_Read");
    Bind(entryPoints.write, "ACR120_Write");
    return true;
}

void ACR120DLLFREE() {
    if (!library) return;
    // Placeholders first, so no entry still points into the module once it is freed.
    entryPoints = kPlaceholders;
    library.reset();
}

bool Acr120LibraryLoaded() { return static_cast<bool>(library); }

const Acr120EntryPoints& Acr120Library() { return entryPoints; }

}  // namespace brinsolate
