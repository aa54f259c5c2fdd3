/*
 * Reads the version of a library already mapped into the process through its exported
 * DllGetVersion, and keeps it on a WINDLLVERSION object. The constructor only forwards to DLL. DLL
 * stores the name first, then fills the four numbers only when every step succeeds, so any failure
 * leaves their earlier values in place.
 */
#include "core/system/dll_version.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

// The version record of DllGetVersion (DLLVERSIONINFO, 20 bytes).
struct DllVersionRecord {
    DWORD cbSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformID;
};
static_assert(sizeof(DllVersionRecord) == 20);

// The dwPlatformID value DllGetVersion reports for DLLVER_PLATFORM_NT.
constexpr DWORD kPlatformWindowsNt = 2;

using DllGetVersionFunction = HRESULT(CALLBACK*)(DllVersionRecord*);

}  // namespace

WINDLLVERSION::WINDLLVERSION(const std::string& cDll) { DLL(cDll); }

void WINDLLVERSION::DLL(const std::string& cDll) {
    CDLLNAME = cDll;
    HMODULE library = ::GetModuleHandleA(cDll.c_str());
    // GetModuleHandleA only finds a module that is already mapped, so an unloaded library ends the
    // lookup here.
    if (library == nullptr) return;
    const auto getVersion =
        reinterpret_cast<DllGetVersionFunction>(reinterpret_cast<void*>(::GetProcAddress(library, "DllGetVersion")));
    if (getVersion == nullptr) return;
    DllVersionRecord version = {};
    // DllGetVersion reads cbSize to learn which record size the caller passes, so it must be set
    // before the call.
    version.cbSize = sizeof version;
    if (getVersion(&version) != S_OK) return;
    MAJORVERSION = version.dwMajorVersion;
    MINORVERSION = version.dwMinorVersion;
    BUILD = version.dwBuildNumber;
    PLATFORMID = version.dwPlatformID;
}

bool WINDLLVERSION::ISWINNT() const { return PLATFORMID == kPlatformWindowsNt; }

DEFINE_CLASS(WINDLLVERSION)

}  // namespace brinsolate
