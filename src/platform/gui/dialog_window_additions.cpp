// The framework's hooks on every dialog: they override the window's event
// hooks, so they live with the dialog class and need only the GUI layer.
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/dialog_window.h"

namespace brinsolate {
namespace {

// Positions in the shared image list are counted from 1: the closed book is
// 1, the open book 5.
constexpr int kCollapsedImage = 1;
constexpr int kExpandedImage = 5;

}  // namespace

void DIALOGWINDOW::TREEVIEWITEMEXPANDED(TREEVIEWEVENT& e) {
    WINDOW::TREEVIEWITEMEXPANDED(e);
    TVITEMA item{};
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = e.ITEMHANDLE();
    item.iImage = item.iSelectedImage = (e.EXPANDED() ? kExpandedImage : kCollapsedImage) - 1;
    ::SendMessageA(e.ControlHandle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void DIALOGWINDOW::VERTICALSPIN(SPINNEREVENT& e) {
    WINDOW::VERTICALSPIN(e);
    if (auto* spinner = dynamic_cast<VERTICALSPINNER*>(e.SPINNER())) spinner->MEVENT_SPINNER(e);
}

}  // namespace brinsolate
