#include "platform/gui/event.h"

#include "platform/gui/control.h"

namespace brinsolate {

Symbol CONTROLEVENT::NAMESYM() const { return control_ ? control_->NAMESYM() : Symbol(); }

int LISTVIEWMOUSEEVENT::ITEMINDEX() const {
    // NM_CLICK and NM_RCLICK of a list view carry an NMITEMACTIVATE.
    return reinterpret_cast<const NMITEMACTIVATE*>(LPARAM())->iItem + 1;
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
DEFINE_CLASS(MENUCOMMANDEVENT)

}  // namespace brinsolate
