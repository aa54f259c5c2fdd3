/*
 * Lets the operator save a picture of the screen. SAVESCREENTOJPG proposes today's date as the
 * name in a save dialog, forces the .JPG extension, calls VOFERASE on that name, captures the
 * screen itself when given no bitmap, writes the JPEG and reports the result in a message box in
 * the current language.
 */
#include "windows/capture/save_screen.h"

#include <string>

#include "core/boxes/message_boxes.h"
#include "core/files/file_erase.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"
#include "windows/capture/jpeg_file.h"
#include "windows/capture/jpeg_file_name.h"
#include "windows/capture/screen_capture.h"

namespace brinsolate {

namespace {

std::string TodayFileName() { return DateToDigits(Services().Now().date) + ".JPG"; }

}  // namespace

bool SAVESCREENTOJPG(VOBJECT* owner, HBITMAP bitmap) {
    const bool english = LANGUAGEGET() == 2;
    FileDialogRequest dialog;
    dialog.owner = WindowHandleOf(owner);
    dialog.fileName = TodayFileName();
    dialog.flags = OFN_NONETWORKBUTTON | OFN_ENABLESIZING;
    dialog.caption = english ? "Fillup file name" : "Isikan nama file";
    // A cancelled dialog or an empty first choice ends quietly, yet still answers TRUE like every
    // other path, so the key that asked for the picture counts as handled.
    if (!Services().ShowSaveDialog(dialog) || dialog.chosen.empty() || dialog.chosen.front().empty()) return true;

    const std::string fileName = JpegFileName(dialog.chosen.front());
    VOFERASE(owner, fileName);
    // Taken now, so the closed dialog is not on the picture.
    const BitmapHandle ownPicture = bitmap ? BitmapHandle() : COPYSCREENTOBITMAP(0, 0, 0, 0);
    const bool written = WriteJpegFile(bitmap ? bitmap : ownPicture.get(), fileName);

    if (!written) BOXERROR(owner, "File: " + fileName + (english ? " could not be created !" : " gagal dibuat !"));
    else if (english) BOXINFO(owner, "Successfully", "File: " + fileName + " created !");
    else BOXINFO(owner, "Berhasil", "File: " + fileName + " berhasil dibuat !");
    return true;
}

}  // namespace brinsolate
