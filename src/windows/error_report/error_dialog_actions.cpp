// The ways out of the error report dialog.
#include "core/boxes/message_boxes.h"
#include "core/errors/error_log.h"
#include "core/files/file_copy.h"
#include "core/files/file_erase.h"
#include "core/files/folder_make.h"
#include "core/helpers/date_texts.h"
#include "core/mail/send_mail.h"
#include "core/settings/global_settings.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/pointer.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"
#include "windows/error_report/erase_tries.h"
#include "windows/error_report/error_dialog.h"
#include "windows/error_report/support_address.h"

namespace brinsolate {
namespace {

// A file that cannot be queried counts as a mismatch, so a copy that never reached the diskette
// fails the check.
bool SameSize(const std::string& a, const std::string& b) {
    WIN32_FILE_ATTRIBUTE_DATA first, second;
    return ::GetFileAttributesExA(a.c_str(), GetFileExInfoStandard, &first) &&
           ::GetFileAttributesExA(b.c_str(), GetFileExInfoStandard, &second) &&
           first.nFileSizeHigh == second.nFileSizeHigh && first.nFileSizeLow == second.nFileSizeLow;
}

}  // namespace

void ERRORDIALOG::BUTTONOPENERROR() {
    // The path quoted, so a program folder with blanks opens the whole name.
    std::string quotedLog = "\"";
    quotedLog += ErrorLogPath();
    quotedLog += '"';
    // Results of 32 or less count as failure, as with ShellExecute.
    const intptr_t started = Services().ShellOpen(
        {reinterpret_cast<uintptr_t>(HANDLE()), "Open", "notepad.exe", quotedLog, "", SW_SHOWMAXIMIZED});
    if (started <= 32) BOXERROR(this, "Open LOG File failed !");
    // The program closes even when Notepad did not start.
    BUTTONEXIT();
}

void ERRORDIALOG::BUTTONCOPYERROR() {
    BOXINFO(this, "Copy Error", "Please insert diskette into drive A:");
    // This loops until the drive is ready; answering Yes to the cancel question leaves the dialog
    // open and copies nothing.
    while (!VOISDRIVEREADY(this, "A:")) {
        if (BOXASK(this, "Cancel Copy Error LOG into drive A: ?", 2)) return;
    }
    const std::string copy = "A:\\" + ERRORFILEGET();
    POINTER(brinsolate::POINTER(brinsolate::POINTER::kBusy));
    // An older copy on the diskette is erased first, so SameSize compares the log against this
    // copy rather than a leftover.
    VOFERASEEX(this, copy, kEraseTries);
    // Only a copy of the whole log counts: the log is erased after it.
    const bool copied = VOFCOPY(this, ErrorLogPath(), copy, false, false) && SameSize(ErrorLogPath(), copy);
    POINTER(brinsolate::POINTER(brinsolate::POINTER::kArrow));
    // On failure the log stays and the dialog remains open for another choice.
    if (!copied) {
        BOXERROR(this, "Copy Error LOG into drive A: failed !");
        return;
    }
    BOXINFO(this, "Copy Error", "Error LOG already copied into drive A:");
    EraseLogWhenAsked();
    BUTTONEXIT();
}

void ERRORDIALOG::BUTTONMAILERROR() {
    const LocalTime now = Services().Now();
    const std::string subject = LICENSETOGET() + " Error " + DateToText(now.date);
    const std::string text = LICENSETOGET() + "\r\n" + APPLICATIONNAMEGET() +
                             "\r\nDate : " + RETDATESTRING(now.date, 30) + "\r\nTime : " + TimeText(now);
    // A mail that was not sent leaves the log for another try.
    if (VOSENDMAIL(this, subject, text, {ErrorLogPath()}, {kSupportAddress})) EraseLogWhenAsked();
    // The dialog closes whether or not the mail went out.
    BUTTONEXIT();
}

void ERRORDIALOG::EraseLogWhenAsked() {
    // The erase result is not checked, because the program ends right after: BUTTONEXIT closes the
    // dialog and SHOW quits.
    if (deleteLog_->CHECKED()) VOFERASEEX(this, ErrorLogPath(), kEraseTries);
}

}  // namespace brinsolate
