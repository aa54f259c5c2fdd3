// A window's, control's or menu item's label: name symbol, caption,
// description and help context.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

class HYPERLABEL : public VOBJECT {
    DECLARE_CLASS(HYPERLABEL, VOBJECT)
    HYPERLABEL() = default;
    explicit HYPERLABEL(Symbol name, std::string caption = {}, std::string description = {},
                        std::string helpContext = {})
        : NAMESYM(name),
          CAPTION(std::move(caption)),
          DESCRIPTION(std::move(description)),
          HELPCONTEXT(std::move(helpContext)) {}

    Symbol NAMESYM;
    std::string CAPTION;
    std::string DESCRIPTION;
    std::string HELPCONTEXT;
};

}  // namespace brinsolate
