// WINONLINECHAT: the maker's live chat in a modeless dialog. Closing it
// tells the chat service that the chat ended.
#pragma once

#include "utility/online_pages/browser_page_dialog.h"

namespace brinsolate {

class WINONLINECHAT : public BrowserPageDialog {
    DECLARE_CLASS(WINONLINECHAT, BrowserPageDialog)
    // Creates the dialog, hidden; the extra argument is not looked at.
    // FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, const Value& uExtra = Value(), const CLSID& browserClass = CLSID_WebBrowser);
    // When the dialog may close, sends the end of the chat (its answer is
    // not read) under the please-wait window.
    bool QUERYCLOSE(EVENT& oEvent) override;

protected:
    std::string PageAddress() const override;
    // What the dialog base answers; a subclass may keep the chat open.
    virtual bool BaseAllowsClose(EVENT& oEvent) { return _DIALOGWINDOW::QUERYCLOSE(oEvent); }
};

}  // namespace brinsolate
