/*
 * Keeps the installed loader in a function-local static, which SetBrowserHttpLoader overwrites and
 * BROWSERHTTPLOADDATA calls; nullptr is answered while none is set.
 */
#include "data/grid/browser_http_loader.h"

namespace brinsolate {
namespace {

BrowserHttpLoader& InstalledBrowserHttpLoader() {
    static BrowserHttpLoader loader;
    return loader;
}

}  // namespace

void SetBrowserHttpLoader(BrowserHttpLoader loader) { InstalledBrowserHttpLoader() = std::move(loader); }

std::shared_ptr<JSONOBJECT> BROWSERHTTPLOADDATA(WINDOW& window, const HTTPLOADDATAPARAM& param) {
    const BrowserHttpLoader& loader = InstalledBrowserHttpLoader();
    return loader ? loader(window, param) : nullptr;
}

}  // namespace brinsolate
