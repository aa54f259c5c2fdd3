// FIXEDICON: a static that shows an ICON object, bound to a template item
// (a static with SS_ICON). The control keeps its icon alive while it shows it.
#pragma once

#include <memory>

#include "platform/gui/control.h"
#include "platform/gui/icon.h"

namespace brinsolate {

class FIXEDICON : public CONTROL {
    DECLARE_CLASS(FIXEDICON, CONTROL)
    FIXEDICON(WINDOW* owner, int id, std::shared_ptr<class ICON> icon = nullptr);

    // The icon shown; nullptr shows none.
    void ICON(std::shared_ptr<class ICON> icon);
    const std::shared_ptr<class ICON>& ICON() const { return icon_; }

private:
    std::shared_ptr<class ICON> icon_;
};

}  // namespace brinsolate
