/*
 * Copies one file only after three checks: the source must exist, the operator is asked about an
 * existing target, and the target drive must have enough free space. The old target is then erased
 * and the file copied with CopyFileA, optionally through the shell first. The overwrite question
 * follows the interface language. DiskSpaceRefusal holds the space rule apart from the disk
 * queries that feed it.
 */
#include "core/files/file_copy.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/files/file_erase.h"
#include "core/helpers/number_helpers.h"
#include "core/settings/global_settings.h"
#include "core/files/file_module.h"
#include "platform/runtime/frame_stack.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

// The default-button value handed to BOXASK for the overwrite question.
constexpr uint16_t kNoIsDefault = 2;

std::string OverwriteQuestion(const std::string& cDst) {
    // Language 2 gets the English text; every other value gets the Indonesian one.
    if (LANGUAGEGET() == 2) return "Same file name found in the destination folder !\r\n" + cDst + "\r\nOverwrite it ?";
    return "Sistem menemukan file yang sama pada folder tujuan !\r\n" + cDst + "\r\nTimpa file tersebut ?";
}

// The drive letter of a path that names one ("D:\..."), else the current drive.
char TargetDrive(const std::string& cDst) {
    if (cDst.size() >= 2 && cDst[1] == ':') {
        // Clearing bit 0x20 turns a lowercase letter into uppercase, so "d:\x" gives 'D'; a
        // non-letter falls through to the current drive.
        const char letter = static_cast<char>(cDst[0] & ~0x20);
        if (letter >= 'A' && letter <= 'Z') return letter;
    }
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(sizeof current, current);
    // The current folder starts with its drive letter, so "C:\work" gives 'C'.
    return static_cast<char>(current[0] & ~0x20);
}

int64_t FreeBytesOn(char drive) {
    const std::string root = std::string(1, drive) + ":\\";
    ULARGE_INTEGER available;
    // Counts the bytes available to this user; a failed query counts as 0 free, which then refuses
    // the copy.
    return ::GetDiskFreeSpaceExA(root.c_str(), &available, nullptr, nullptr) ? static_cast<int64_t>(available.QuadPart)
                                                                             : 0;
}

std::string Kilobytes(int64_t bytes) {
    // The cast cuts the quotient to a whole number, so 1536 bytes show as 1 KB.
    return std::to_string(static_cast<int64_t>(VODIVIDE(static_cast<double>(bytes), 1024)));
}

// A text ending in two zero characters, as the shell's file operation reads it.
std::string DoubleZeroTerminated(const std::string& path) { return path + std::string(2, '\0'); }

}  // namespace

std::optional<std::string> DiskSpaceRefusal(char cDrive, int64_t nFree, int64_t nNeeded) {
    // Strictly more space is needed: 100 bytes free for 100 needed is refused.
    if (nFree > nNeeded) return std::nullopt;
    return "[VOFCopy] Disk Space (Drive: " + std::string(1, cDrive) +
           ") is not enough !\r\nSpace Left: " + Kilobytes(nFree) + " KB\r\nSpace Required: " + Kilobytes(nNeeded) +
           " KB";
}

bool VOFCOPY(VOBJECT* oOwner, const std::string& cSrc, const std::string& cDst, bool lShell, bool lAsk) {
    BRI_FRAME("VOFCOPY", kFileModule);
    if (!VOFILE(cSrc)) {
        BOXERROR(oOwner, "[VOFCopy] File source missing : " + cSrc + " !" + CALLSTACKEX(1));
        return false;
    }
    const bool targetExists = VOFILE(cDst);
    // Declining the question ends with FALSE before anything on disk changes.
    if (targetExists && lAsk && !BOXASK(oOwner, OverwriteQuestion(cDst), kNoIsDefault)) return false;

    // The space check comes before the old target is deleted, counting the
    // space that deleting it frees, so a refused copy never loses the target.
    const int64_t size = VOFILESIZE(cSrc);
    const char drive = TargetDrive(cDst);
    // With 10 MB free and an old target of 4 MB, 14 MB count as available for the new copy.
    const int64_t freeAfterDelete = FreeBytesOn(drive) + (targetExists ? VOFILESIZE(cDst) : 0);
    if (const std::optional<std::string> refusal = DiskSpaceRefusal(drive, freeAfterDelete, size)) {
        BOXERROR(oOwner, *refusal);
        return false;
    }
    // The old target is erased only after every check has passed; a failed erase has already shown
    // its own box.
    if (targetExists && !VOFERASE(oOwner, cDst)) return false;

    if (lShell) {
        // The shell copy's own result is not used, only whether the target exists afterwards.
        VOSHCOPY(cSrc, cDst, false);
        if (!VOFILE(cDst)) return false;
    }
    // Passing FALSE for bFailIfExists lets the plain copy overwrite what the shell copy made.
    return ::CopyFileA(cSrc.c_str(), cDst.c_str(), FALSE) != FALSE;
}

bool VOSHCOPY(const std::string& cSrc, const std::string& cDst, bool lMultiDest) {
    // The shell reads pFrom and pTo as lists closed by an empty entry, hence the two zero
    // characters after the single path.
    const std::string from = DoubleZeroTerminated(cSrc);
    const std::string to = DoubleZeroTerminated(cDst);
    SHFILEOPSTRUCTA operation = {};
    operation.hwnd = nullptr;
    operation.wFunc = FO_COPY;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_FILESONLY | FOF_NOCONFIRMMKDIR | (lMultiDest ? FOF_MULTIDESTFILES : 0);
    // A zero return is not enough on its own, because the operation can also report that it was
    // cancelled.
    return ::SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

}  // namespace brinsolate
