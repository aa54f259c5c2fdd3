// WINBUGSREPORT: the maker's bug-report page in a modal dialog.
#pragma once

#include "utility/online_pages/browser_page_dialog.h"

namespace brinsolate {

class WINBUGSREPORT : public BrowserPageDialog {
    DECLARE_CLASS(WINBUGSREPORT, BrowserPageDialog)
    // Creates the dialog, hidden; the extra argument is not looked at.
    // FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, const Value& uExtra = Value(), const CLSID& browserClass = CLSID_WebBrowser);

protected:
    std::string PageAddress() const override;
};

}  // namespace brinsolate
