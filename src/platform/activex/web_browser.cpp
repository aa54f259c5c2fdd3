/*
 * Embeds the web browser control and drives it through IWebBrowser2. NAVIGATE loads an address, or
 * hands it to HANDOVER when the control offers no such interface. BUSY asks the control whether it
 * is loading.
 */
#include "platform/activex/web_browser.h"

#include "platform/activex/bstr_text.h"

namespace brinsolate {

MSWEBBROWSER::MSWEBBROWSER(WINDOW* oOwner, int nID, const CLSID& clsid) : OLECONTROL(oOwner, nID) {
    CREATEEMBEDDING(clsid);
}

void MSWEBBROWSER::NAVIGATE(const std::string& cAddress) {
    auto* browser = static_cast<IWebBrowser2*>(ControlInterface(IID_IWebBrowser2));
    if (!browser) {
        HANDOVER(cAddress);
        return;
    }
    BstrText address(cAddress);
    VARIANT empty;
    ::VariantInit(&empty);
    // The four optional arguments are passed as one empty variant.
    browser->Navigate(address.get(), &empty, &empty, &empty, &empty);
    browser->Release();
}

bool MSWEBBROWSER::BUSY() const {
    auto* browser = static_cast<IWebBrowser2*>(ControlInterface(IID_IWebBrowser2));
    if (!browser) return false;
    VARIANT_BOOL busy = VARIANT_FALSE;
    const bool known = SUCCEEDED(browser->get_Busy(&busy));
    browser->Release();
    // A failed query counts as not busy.
    return known && busy != VARIANT_FALSE;
}

DEFINE_CLASS(MSWEBBROWSER)

}  // namespace brinsolate
