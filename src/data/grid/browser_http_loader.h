// The seam through which every window's BROWSERHTTPLOADDATA reaches the
// server session, which lies above the window layers: whoever makes the
// session installs the loader. Without one a window loads nothing.
#pragma once

#include <functional>
#include <memory>

namespace brinsolate {

class JSONOBJECT;
class WINDOW;
struct HTTPLOADDATAPARAM;

using BrowserHttpLoader = std::function<std::shared_ptr<JSONOBJECT>(WINDOW& window, const HTTPLOADDATAPARAM& param)>;

// Replaces the loader; an empty one removes it.
void SetBrowserHttpLoader(BrowserHttpLoader loader);

}  // namespace brinsolate
