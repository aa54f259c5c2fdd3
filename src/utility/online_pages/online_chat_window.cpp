/*
 * Opens the live chat page in a modeless browser dialog and, when it closes, sends a request to
 * ChatEndAddress().
 */
#include "utility/online_pages/online_chat_window.h"

#include "platform/http/chttp.h"
#include "utility/online_pages/support_pages.h"

namespace brinsolate {

bool WINONLINECHAT::INIT(WINDOW* oOwner, const Value& uExtra, const CLSID& browserClass) {
    if (!CreatePage(oOwner, "WinOnlineChat", false, browserClass)) return false;
    Browser()->OWNERALIGNMENT(1408);
    CAPTION("Online Chat");
    HyperLabel(HYPERLABEL("WINONLINECHAT"_sym, "Online Chat"));
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

bool WINONLINECHAT::QUERYCLOSE(EVENT& oEvent) {
    BrowserPageDialog::QUERYCLOSE(oEvent);
    // The base always returns true and only stops the timer; when BaseAllowsClose refuses, the
    // dialog stays open.
    if (!BaseAllowsClose(oEvent)) return false;
    WINTUNGGU wait;
    const bool shown = wait.INIT(this);
    if (shown) wait.SHOW();
    CHTTP session("Online Chat");
    // The reply is not read, so a failed request still lets the dialog close; the wait window is
    // up only while the call runs.
    session.GETDOCUMENTBYURL2(ChatEndAddress(), "");
    if (shown) wait.ENDDIALOG();
    return true;
}

std::string WINONLINECHAT::PageAddress() const { return ChatAddress(); }

DEFINE_CLASS(WINONLINECHAT)

}  // namespace brinsolate
