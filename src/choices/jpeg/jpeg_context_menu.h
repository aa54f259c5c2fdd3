// JPEGCONTEXTMENU: the picture control's right-click menu, from the menu
// resource "JPEGContextMenu": zoom in, zoom out, original size, fit,
// assign, remove, and delete the picture's file.
#pragma once

#include "windows/menus/framework_menu.h"

namespace brinsolate {

namespace jpeg_menu {
inline constexpr int kPopup = 28594;
inline constexpr int kZoomIn = 28595;
inline constexpr int kZoomOut = 28596;
inline constexpr int kOriginalSize = 28597;
inline constexpr int kFitToObjectArea = 28598;
inline constexpr int kAssignPicture = 28600;
inline constexpr int kRemovePicture = 28601;
inline constexpr int kDeleteFilePicture = 28603;
}  // namespace jpeg_menu

class JPEGCONTEXTMENU : public MENU_ {
    DECLARE_CLASS(JPEGCONTEXTMENU, MENU_)
    // The resource with the popup and its seven items registered.
    JPEGCONTEXTMENU();
};

}  // namespace brinsolate
