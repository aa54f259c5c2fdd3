/*
 * Reads typed details of control notifications out of the raw message. Item and column numbers
 * come from the notification structure, tree nodes from a hit test at the cursor position, and
 * spinner positions from the control itself. The list or tree objects for a hit row or node come
 * from the bound control. Windows indices become 1-based by adding one, so the -1 Windows gives
 * for "no row" becomes 0.
 */
#include "platform/gui/event.h"

#include "platform/gui/control.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/lists/tree_view.h"
#include "platform/gui/lists/tree_view_item.h"

namespace brinsolate {

Symbol CONTROLEVENT::NAMESYM() const { return control_ ? control_->NAMESYM() : Symbol(); }

// Windows gives -1 in iItem when the click hit no row, so the result is 0, which POINTONITEM reads
// as off the rows; Windows row 0 becomes 1.
int LISTVIEWMOUSEEVENT::ITEMINDEX() const {
    // NM_CLICK and NM_RCLICK of a list view carry an NMITEMACTIVATE.
    return reinterpret_cast<const NMITEMACTIVATE*>(LPARAM())->iItem + 1;
}

std::shared_ptr<LISTVIEWITEM> LISTVIEWMOUSEEVENT::LISTVIEWITEM() const {
    const auto* list = dynamic_cast<const LISTVIEW*>(CONTROL());
    // POINTONITEM is checked first, so GETITEMATTRIBUTES only ever gets an index of 1 or more; a
    // control that is not a LISTVIEW gives nullptr.
    return list && POINTONITEM() ? list->GETITEMATTRIBUTES(ITEMINDEX()) : nullptr;
}

HTREEITEM TREEVIEWMOUSEEVENT::ITEMHANDLE() const {
    // GetMessagePos gives the cursor position, in screen coordinates, at the time the current
    // message was sent, packed as two 16-bit halves.
    const DWORD at = ::GetMessagePos();
    TVHITTESTINFO hit{};
    // Each half goes through short so that positions left of or above the primary screen keep
    // their negative sign.
    hit.pt = {short(LOWORD(at)), short(HIWORD(at))};
    ::ScreenToClient(ControlHandle(), &hit.pt);
    const auto node = reinterpret_cast<HTREEITEM>(::SendMessageA(ControlHandle(), TVM_HITTEST, 0, ::LPARAM(&hit)));
    // TVM_HITTEST also answers a node for hits beside it, such as its indent or the space right of
    // its label; only hits on the label or picture count.
    return (hit.flags & TVHT_ONITEM) ? node : nullptr;
}

std::shared_ptr<TREEVIEWITEM> TREEVIEWMOUSEEVENT::TREEVIEWITEM() const {
    const auto* tree = dynamic_cast<const TREEVIEW*>(CONTROL());
    const HTREEITEM node = ITEMHANDLE();
    return tree && node ? tree->GETITEMATTRIBUTES(node) : nullptr;
}

int LISTVIEWCOLUMNCLICKEVENT::COLUMNINDEX() const {
    return reinterpret_cast<const NMLISTVIEW*>(LPARAM())->iSubItem + 1;
}

int SPINNEREVENT::POSITION() const { return int(::SendMessageA(ControlHandle(), UDM_GETPOS32, 0, 0)); }

DEFINE_CLASS(EVENT)
DEFINE_CLASS(CONTROLEVENT)
DEFINE_CLASS(FOCUSCHANGEEVENT)
DEFINE_CLASS(LISTVIEWMOUSEEVENT)
DEFINE_CLASS(LISTVIEWCOLUMNCLICKEVENT)
DEFINE_CLASS(LISTVIEWITEMEVENT)
DEFINE_CLASS(SPINNEREVENT)
DEFINE_CLASS(TREEVIEWEVENT)
DEFINE_CLASS(TREEVIEWMOUSEEVENT)
DEFINE_CLASS(MENUCOMMANDEVENT)

}  // namespace brinsolate
