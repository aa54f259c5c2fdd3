/*
 * Builds a toolbar whose buttons take their pictures from one bitmap strip and send menu command
 * ids; tips_ keeps their tips by those ids. The strip is added once both BITMAP and IMAGECOUNT are
 * known, in either order. The toolbar's notifications come back through Reflected, which turns
 * clicks into the owner's MENUCOMMAND and answers tip requests from tips_.
 */
#include "platform/gui/controls/toolbar.h"

#include <algorithm>
#include <cstring>

#include "platform/gui/bitmap.h"
#include "platform/gui/window.h"

namespace brinsolate {

// TB_BUTTONSTRUCTSIZE must reach the control before any button is added; TBSTYLE_TOOLTIPS makes
// the toolbar ask for tips through TBN_GETINFOTIP.
TOOLBAR::TOOLBAR(WINDOW* owner, int id, DWORD style)
    : CONTROL(owner, id, {}, {}, TOOLBARCLASSNAMEA, style | TBSTYLE_TOOLTIPS | WS_VISIBLE) {
    ::SendMessageA(HANDLE(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
}

void TOOLBAR::BITMAP(std::shared_ptr<class BITMAP> strip) {
    strip_ = std::move(strip);
    AddStrip();
}

void TOOLBAR::IMAGECOUNT(int count) {
    imageCount_ = count;
    AddStrip();
}

void TOOLBAR::AddStrip() {
    // After a successful add, later calls change the fields but not the control.
    if (stripAdded_ || !strip_ || !strip_->HANDLE() || imageCount_ <= 0) return;
    const DIMENSION size = strip_->SIZE();
    ::SendMessageA(HANDLE(), TB_SETBITMAPSIZE, 0, MAKELPARAM(size.WIDTH / imageCount_, size.HEIGHT));
    // With no instance, nID carries the bitmap handle itself.
    TBADDBITMAP bitmap{nullptr, reinterpret_cast<UINT_PTR>(strip_->HANDLE())};
    // TB_ADDBITMAP answers -1 on failure, which leaves stripAdded_ false so the next BITMAP or
    // IMAGECOUNT call tries again.
    stripAdded_ = ::SendMessageA(HANDLE(), TB_ADDBITMAP, imageCount_, reinterpret_cast<LPARAM>(&bitmap)) != -1;
}

void TOOLBAR::APPENDITEM(int image, int menuItemId, const std::string& tipText) {
    TBBUTTON button{};
    // Turns the 1-based picture into a 0-based index; the command id is what a click sends in
    // WM_COMMAND.
    button.iBitmap = image - 1;
    button.idCommand = menuItemId;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    if (!::SendMessageA(HANDLE(), TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button))) return;
    // A tip is recorded only for a button the control accepted.
    tips_.emplace_back(menuItemId, tipText);
    ::SendMessageA(HANDLE(), TB_AUTOSIZE, 0, 0);
}

const TOOLBARTIP* TOOLBAR::TipOf(int menuItemId) const {
    for (const TOOLBARTIP& tip : tips_)
        if (tip.MENUITEMID == menuItemId) return &tip;
    return nullptr;
}

std::optional<LRESULT> TOOLBAR::Reflected(const EVENT& notification) {
    if (notification.MESSAGE() == WM_COMMAND && OWNER()) {
        // A click reaches the owner as a menu command, so a button acts like the menu item with
        // the same id.
        MENUCOMMANDEVENT command(notification, nullptr, nullptr);
        OWNER()->MENUCOMMAND(command);
        return 0;
    }
    if (notification.MESSAGE() == WM_NOTIFY) {
        // Read as a tip request, though only its leading header is used until the code matches.
        auto& request = *reinterpret_cast<NMTBGETINFOTIPA*>(notification.LPARAM());
        if (request.hdr.code == UINT(TBN_GETINFOTIPA) && request.pszText && request.cchTextMax > 0) {
            const TOOLBARTIP* tip = TipOf(request.iItem);
            const std::string text = tip ? tip->TIPTEXT : std::string();
            // Copies at most cchTextMax - 1 characters and adds the terminator: with room for 80,
            // a 100-character tip gives its first 79; an id without a tip gives "".
            const size_t length = std::min(text.size(), size_t(request.cchTextMax - 1));
            std::memcpy(request.pszText, text.data(), length);
            request.pszText[length] = '\0';
            return 0;
        }
    }
    return CONTROL::Reflected(notification);
}

DEFINE_CLASS(TOOLBARTIP)
DEFINE_CLASS(TOOLBAR)

}  // namespace brinsolate
