#include "shell/main_window/main_window_base.h"

#include "core/boxes/message_boxes.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/form_surface.h"
#include "platform/runtime/services.h"
#include "windows/dialog/dialog_window.h"
#include "members/pictures/program_pictures.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

constexpr std::uint16_t kNoIsDefault = 2;

}  // namespace

bool _WINSTARTING::InitMainWindow(const WindowOwner& oOwner, const RESOURCEID& resource) {
    if (!_DATAWINDOW::INIT(oOwner, resource)) return false;
    darkGrey_ = std::make_shared<BRUSH>(COLOR(88, 88, 88));
    BACKGROUND(darkGrey_);
    Surface()->BACKGROUND(darkGrey_);
    UseAppIcon(*this);
    CAPTION("DataWindow Caption");
    return true;
}

void _WINSTARTING::POSTINIT() {
    CAPTION("Brinsolate, Build: 20240404");
    HMENU systemMenu = ::GetSystemMenu(HANDLE(), FALSE);
    for (const UINT command : {SC_SIZE, SC_MAXIMIZE})
        ::EnableMenuItem(systemMenu, command, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    ACCELERATOR(std::make_shared<ACCPASTECLIPBOARD>());
}

bool _WINSTARTING::ISVALIDKONFIGURASI() {
    if (TheBranch().IKODECABANG > 0) return true;
    BOXERROR(this, "Unknown Branch, set it first at Configuration !");
    return false;
}

bool _WINSTARTING::QUERYCLOSE(EVENT&) {
    // Every road that ends the window comes here. A Save under way ends
    // after its own boxes and receipt, which need the program still there;
    // a beep, as a box now would come between them.
    if (_DIALOGWINDOW::IsWorkUnderWayAnywhere()) {
        Services().SoundBeep(MB_ICONEXCLAMATION);
        return false;
    }
    if (!BOXASK(this, "Exit/Keluar Brinsolate ?", kNoIsDefault)) return false;
    Session().CLOSEREMOTE();
    Session().AXIT();
    return true;
}

DEFINE_CLASS(_WINSTARTING)
DECLARE_METHODS(_WINSTARTING, ISVALIDKONFIGURASI, BUTTONTUTUP, BUTTONCEKSALDO)

}  // namespace brinsolate
