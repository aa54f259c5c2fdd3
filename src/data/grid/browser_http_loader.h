// The seam through which a paged list's BROWSERHTTPLOADDATA reaches the
// server session, which lies above the framework: whoever makes the session
// installs the loader. Without one a window loads nothing.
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

// WINDOW:BROWSERHTTPLOADDATA: the page of a server-paged list that `param`
// asks for, as the answer's root object; no object once the operator was
// told what went wrong, or without a loader.
std::shared_ptr<JSONOBJECT> BROWSERHTTPLOADDATA(WINDOW& window, const HTTPLOADDATAPARAM& param);

}  // namespace brinsolate
