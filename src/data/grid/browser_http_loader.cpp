#include "windows/additions/browser_http_loader.h"

#include "platform/gui/window.h"

namespace brinsolate {
namespace {

BrowserHttpLoader& InstalledBrowserHttpLoader() {
    static BrowserHttpLoader loader;
    return loader;
}

}  // namespace

void SetBrowserHttpLoader(BrowserHttpLoader loader) { InstalledBrowserHttpLoader() = std::move(loader); }

std::shared_ptr<JSONOBJECT> WINDOW::BROWSERHTTPLOADDATA(const HTTPLOADDATAPARAM& param) {
    const BrowserHttpLoader& loader = InstalledBrowserHttpLoader();
    return loader ? loader(*this, param) : nullptr;
}

}  // namespace brinsolate
