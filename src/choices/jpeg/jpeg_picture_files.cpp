// The picture control's menu actions on files: assigning a picture through
// the open dialog and deleting the picture's file.
#include "choices/jpeg/jpeg_picture.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_erase.h"
#include "core/settings/global_settings.h"
#include "platform/gui/standard_dialogs.h"

namespace brinsolate {

void _BITMAPJPEG::MENU_DELETEJPEG() {
    const std::string cFile = FILENAME();
    if (cFile.empty()) return;
    if (!BOXASK(OWNER(), "Are you sure want to delete file : " + cFile + " ?", 2)) return;
    MENU_REMOVEJPEG();
    // The tries have shown their own messages; the program goes on.
    if (!VOFERASEEX(OWNER(), cFile, 50)) BOXERROR(OWNER(), "The file could not be deleted : " + cFile);
}

void _BITMAPJPEG::MENU_ASSIGNJPEG() {
    OPENDIALOG dialog(OWNER(), RET_DIR_PHOTOS() + "\\*.JPG;*.JPEG");
    dialog.SETFILTER({{"JPEG File", "*.JPG;*.JPEG"}}, 1);
    dialog.SETSTYLE(OFN_NOCHANGEDIR | OFN_NONETWORKBUTTON | OFN_ENABLESIZING | OFN_HIDEREADONLY);
    dialog.SHOW();
    const std::string chosen = dialog.FILENAME();
    if (chosen.empty()) return;
    if (lOnlyDirPhotos_) {
        const std::size_t slash = chosen.rfind('\\');
        const std::string folder = slash == std::string::npos ? std::string(" ") : chosen.substr(0, slash);
        if (::lstrcmpiA(RET_DIR_PHOTOS().c_str(), folder.c_str()) != 0) {
            BOXERROR(OWNER(), "Only valid any pictures file in this path: " + RET_DIR_PHOTOS() + "\\");
            return;
        }
    }
    FILENAME(chosen);
}

}  // namespace brinsolate
