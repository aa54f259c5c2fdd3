#include "platform/gui/controls/fixed_icon.h"

namespace brinsolate {

FIXEDICON::FIXEDICON(WINDOW* owner, int id, std::shared_ptr<class ICON> icon) : CONTROL(owner, id) {
    if (icon) ICON(std::move(icon));
}

void FIXEDICON::ICON(std::shared_ptr<class ICON> icon) {
    // The static does not destroy the icon it is given: the object keeps it.
    icon_ = std::move(icon);
    ::SendMessageA(HANDLE(), STM_SETICON, reinterpret_cast<WPARAM>(icon_ ? icon_->HANDLE() : nullptr), 0);
}

DEFINE_CLASS(FIXEDICON)

}  // namespace brinsolate
