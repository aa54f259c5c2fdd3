/*
 * Builds the framework list view: both constructors run Initialize, which sets the default look,
 * an empty context menu and the shared sort-arrow header images. The destructor detaches that
 * image list from the header, and small helpers fetch the shared list and send the header
 * messages.
 */
#include "listviews/list_view/list_view.h"

#include "core/helpers/casting_helpers.h"
#include "core/private_messages.h"
#include "core/list_look/list_look.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {

_LISTVIEW::_LISTVIEW(WINDOW* owner, int id) : LISTVIEW(owner, id) { Initialize(); }

_LISTVIEW::_LISTVIEW(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : LISTVIEW(owner, id, origin, size, style) {
    Initialize();
}

void _LISTVIEW::Initialize() {
    SETSTYLE(WS_BORDER, false);
    CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
    markColor_ = TCRGB(187, 255, 187);
    HEADERDRAGDROP(true);
    headerImages_ = LVHEADERIMAGELIST();
}

// The header image list is shared: the header lets go of it here, so the
// control never destroys it.
_LISTVIEW::~_LISTVIEW() {
    if (HANDLE()) HEADER_SETIMAGELIST(LISTVIEW_GETHEADER(HANDLE()), nullptr);
}

// dynamic_cast gives nullptr when the owner window does not implement ListViewOwner, so callers
// must check before calling any hook.
ListViewOwner* _LISTVIEW::Owner() const { return dynamic_cast<ListViewOwner*>(OWNER()); }

void _LISTVIEW::DISABLEIFNOLVI(bool lOn) {
    disableIfNoItems_ = lOn;
    ::EnableWindow(HANDLE(), ITEMCOUNT() > 0);
}

// A function-local static, loaded on the first call and then handed to every list view as the same
// list.
std::shared_ptr<IMAGELIST> LVHEADERIMAGELIST() {
    static const std::shared_ptr<IMAGELIST> arrows = SmallIcons({"ICON_UP", "ICON_DOWN"});
    return arrows;
}

HWND LISTVIEW_GETHEADER(HWND hListView) { return HWND(::SendMessageA(hListView, LVM_GETHEADER, 0, 0)); }

HIMAGELIST HEADER_SETIMAGELIST(HWND hHeader, HIMAGELIST hImageList) {
    return HIMAGELIST(::SendMessageA(hHeader, HDM_SETIMAGELIST, 0, LPARAM(hImageList)));
}

DEFINE_CLASS(_LISTVIEW)

}  // namespace brinsolate
