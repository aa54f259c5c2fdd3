/*
 * Builds the picture control's menu from its resource. It registers the popup and each of its
 * seven items with a hyperlabel, which pairs a symbol with the caption shown.
 */
#include "choices/jpeg/jpeg_context_menu.h"

namespace brinsolate {

JPEGCONTEXTMENU::JPEGCONTEXTMENU() : MENU_(RESOURCEID("JPEGContextMenu")) {
    // The popup comes first and is registered with the menu's own handle and 0.
    REGISTERITEM(jpeg_menu::kPopup, brinsolate::HYPERLABEL("_JPEGCONTEXTMENU"_sym, "JPEGContextMenu"), HANDLE(), 0);
    const struct {
        int id;
        const char* label;
        const char* caption;
    } items[] = {
        {jpeg_menu::kZoomIn, "JPEGCONTEXTMENU_ZOOM_IN", "Zoom I&n"},
        {jpeg_menu::kZoomOut, "JPEGCONTEXTMENU_ZOOM_OUT", "Zoom &Out"},
        {jpeg_menu::kOriginalSize, "JPEGCONTEXTMENU_ORIGINAL_SIZE", "Original &Size"},
        {jpeg_menu::kFitToObjectArea, "JPEGCONTEXTMENU_FIT_TO_OBJECT_AREA", "&Fit To Object Area"},
        {jpeg_menu::kAssignPicture, "JPEGCONTEXTMENU_ASSIGN_PICTURE", "&Assign Picture"},
        {jpeg_menu::kRemovePicture, "JPEGCONTEXTMENU_REMOVE_PICTURE", "&Remove Picture"},
        {jpeg_menu::kDeleteFilePicture, "JPEGCONTEXTMENU_DELETE_FILE_PICTURE", "&Delete File Picture"},
    };
    // Each id has to match an item of the resource. The & in a caption marks the item's access
    // key.
    for (const auto& item : items) REGISTERITEM(item.id, brinsolate::HYPERLABEL(Symbol(item.label), item.caption));
}

DEFINE_CLASS(JPEGCONTEXTMENU)

}  // namespace brinsolate
