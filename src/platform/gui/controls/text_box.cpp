/*
 * Shows the box through the runtime's Services, parented to the owner window's handle when there
 * is an owner.
 */
#include "platform/gui/controls/text_box.h"

#include "platform/gui/window.h"
#include "platform/runtime/services.h"

namespace brinsolate {

int TEXTBOX::SHOW() const {
    // 0 stands for no parent window.
    const uintptr_t parent = owner_ ? reinterpret_cast<uintptr_t>(owner_->HANDLE()) : 0;
    return Services().ShowMessageBox({parent, message_, caption_, uint32_t(type_)});
}

DEFINE_CLASS(TEXTBOX)
DECLARE_ACCESSES(TEXTBOX, CAPTION, MESSAGE, TYPE)
DECLARE_METHODS(TEXTBOX, SHOW)

}  // namespace brinsolate
