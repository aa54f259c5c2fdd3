#include "shell/startup/lock_file.h"

#include <string_view>

#include "core/system/program_path.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

constexpr std::string_view kLockText = "Brinsolate runs once per folder...";
static_assert(kLockText.size() == 34);

// The open lock, none while no lock is held.
FileHandle& LockHandle() {
    static FileHandle handle;
    return handle;
}

}  // namespace

std::string AppLockFileName() { return ProgramFolder() + "Brinsola.fil"; }

bool APPLOCKFILEOPEN() {
    if (LockHandle()) return true;
    const std::string name = AppLockFileName();
    // CREATE_NEW makes the file only where none exists, in one step, so a
    // file made earlier, or by a copy starting at the same moment, is never
    // written again. A failed create leaves the open below to decide.
    if (FileHandle created(
            ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        created) {
        DWORD written = 0;
        ::WriteFile(created.get(), kLockText.data(), static_cast<DWORD>(kLockText.size()), &written, nullptr);
    }
    LockHandle().reset(
        ::CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(LockHandle());
}

void APPLOCKFILECLOSE() { LockHandle().reset(); }

}  // namespace brinsolate
