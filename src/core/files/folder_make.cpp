/*
 * Creates a folder path one level at a time, skipping levels that already exist and showing a box
 * for each failure, and checks whether a drive can be read. DIRMAKE_NOEXIST and CHECKAPPDIR build
 * on VODIRMAKE. VOISDRIVEREADY asks the operator again until the drive answers or the operator
 * declines.
 */
#include "core/files/folder_make.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/files/file_module.h"
#include "core/helpers/path_names.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/frame_stack.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

constexpr uint16_t kYesIsDefault = 1;

bool DriveAnswers(const std::string& drive) {
    // Reading the volume answers whether the drive can be used without
    // moving the process's current folder.
    const std::string root = drive + "\\";
    const UINT previousMode = ::SetErrorMode(SEM_FAILCRITICALERRORS);  // no system box for an empty drive
    // Succeeds only when the volume can be read, so an empty removable drive answers FALSE.
    const bool ready = ::GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0);
    ::SetErrorMode(previousMode);
    return ready;
}

}  // namespace

bool VODIRMAKE(VOBJECT* oOwner, const std::string& cDir, bool lRetry) {
    BRI_FRAME("VODIRMAKE", kFileModule);
    const std::string folder = FolderWithoutClosingSlash(cDir);
    // "C:\A\B" is built from the drive, "\A\B" from the current drive's root,
    // and a relative "A\B" from the current folder.
    const bool fromDrive = folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\';
    const bool fromRoot = fromDrive || (!folder.empty() && folder[0] == '\\');
    // For "C:\A\B", built starts as "C:" and rest is "A\B".
    std::string built = fromDrive ? folder.substr(0, 2) : std::string();
    std::string rest = fromDrive ? folder.substr(3) : folder;
    while (!rest.empty()) {
        const size_t slash = rest.find('\\');
        const std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        // Empty parts, from doubled slashes or the leading slash of "\A", are skipped.
        if (part.empty()) continue;
        // A rooted path puts a slash before every part, so "\A\B" builds "\A" then "\A\B"; a
        // relative path adds one only after the first part, giving "A" then "A\B".
        built += fromRoot || !built.empty() ? "\\" + part : part;
        if (DIREXIST(built)) continue;
        // With lRetry the box repeats and creation is tried again until it succeeds; without it
        // the first failure ends with FALSE.
        while (!::CreateDirectoryA(built.c_str(), nullptr)) {
            BOXERROR(oOwner, "[VODirMake] Failed creating directory " + built + " !" + CALLSTACK(1));
            if (!lRetry) return false;
        }
    }
    return true;
}

bool DIRMAKE_NOEXIST(VOBJECT* oOwner, const std::string& cDir, bool lRetry) {
    return DIREXIST(cDir) || VODIRMAKE(oOwner, cDir, lRetry);
}

bool VOISDRIVEREADY(VOBJECT* oOwner, const std::string& cDrive) {
    BRI_FRAME("VOISDRIVEREADY", kFileModule);
    // "D" and "D:" both become "D:".
    const std::string drive = !cDrive.empty() && cDrive.back() == ':' ? cDrive : cDrive + ":";
    while (!DriveAnswers(drive)) {
        if (!BOXASK(oOwner, "Drive : " + drive + " is not ready! Try again ?", kYesIsDefault)) return false;
    }
    return true;
}

bool CHECKAPPDIR(VOBJECT* oOwner) {
    // Each application folder is made if missing, retrying after every failure; the answer is TRUE
    // whatever happened.
    for (const std::string& folder : {RET_DIR_DBTEMP(), RET_DIR_PHOTOS(), CDIRWORKSTATION, RET_DIR_REPDB()})
        DIRMAKE_NOEXIST(oOwner, folder, true);
    return true;
}

}  // namespace brinsolate
