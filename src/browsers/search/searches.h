// The search dialog on the three browse bases: _DWBROWSERSEARCH (dialog),
// _DWDATASEARCH (data window) and _DWBROWSERSEARCHPILIH (the combo edit's
// pop-up); one body (search_body.h), three classes.
#pragma once

#include "browsers/search/search_body.h"

namespace brinsolate {

class _DWBROWSERSEARCH : public SearchBody<_DWBROWSER> {
    DECLARE_CLASS(_DWBROWSERSEARCH, _DWBROWSER)
    using SearchBody::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override { SearchBody::POSTINIT(oOwner, uExtra); }
};

class _DWDATASEARCH : public SearchBody<_DWDATABROWSER> {
    DECLARE_CLASS(_DWDATASEARCH, _DWDATABROWSER)
};

class _DWBROWSERSEARCHPILIH : public SearchBody<_DWBROWSERPILIH> {
    DECLARE_CLASS(_DWBROWSERSEARCHPILIH, _DWBROWSERPILIH)
    using SearchBody::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override { SearchBody::POSTINIT(oOwner, uExtra); }
};

}  // namespace brinsolate
