/*
 * Deletes a file, reporting a failure in a box in the interface language, and retries a deletion a
 * set number of times with a pause between tries. A window factory, installed once by the utility
 * windows, lets the retry loop show its progress; it lives in a function-local static shared by
 * every call.
 */
#include "core/files/file_erase.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/settings/global_settings.h"
#include "core/system/delay.h"
#include "core/files/file_module.h"
#include "platform/runtime/frame_stack.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

constexpr uint32_t kRetryPauseMs = 500;

RetryMessageWindowFactory& InstalledFactory() {
    static RetryMessageWindowFactory factory;
    return factory;
}

std::string CannotDeleteText(const std::string& cFile) {
    if (LANGUAGEGET() == 2) {
        return "[VOFErase] Cannot delete file : " + cFile + " !\r\nStill using by system/accessed by somebody else!";
    }
    return "[VOFErase] Tidak bisa hapus file : " + cFile + " !\r\nMasih digunakan oleh sistem/diakses oleh orang lain!";
}

}  // namespace

void SetRetryMessageWindowFactory(RetryMessageWindowFactory factory) { InstalledFactory() = std::move(factory); }

bool VOFERASE(VOBJECT* oOwner, const std::string& cFile) {
    BRI_FRAME("VOFERASE", kFileModule);
    // A file that is already missing counts as deleted, so a second erase also answers TRUE.
    if (!VOFILE(cFile) || ::DeleteFileA(cFile.c_str())) return true;
    BOXERROR(oOwner, CannotDeleteText(cFile) + CALLSTACKEX(1));
    return false;
}

bool VOFERASEEX(VOBJECT* oOwner, const std::string& cFile, int nTries) {
    BRI_FRAME("VOFERASEEX", kFileModule);
    std::unique_ptr<RetryMessageWindow> window;
    for (int failures = 1;; ++failures) {
        if (VOFERASE(oOwner, cFile)) return true;
        // The window is made only at the first failure and kept for later tries, so a deletion
        // that succeeds at once shows no window.
        if (!window && InstalledFactory()) window = InstalledFactory()(oOwner);
        if (window) {
            window->SetMessage("VOFEraseEx Trying Delete File : \r\n" + cFile +
                               "\r\nTrying: " + std::to_string(failures) + " Time(s) !");
        }
        // With nTries 3 the loop tries three times and pauses twice; with nTries 0 or below it
        // still tries once.
        if (failures >= nTries) return false;
        DELAY(kRetryPauseMs);
    }
}

}  // namespace brinsolate
