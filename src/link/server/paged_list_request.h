// The request of one page of a server-paged list: "page", "limit", "sidx",
// "sord", then one field per filter pair whose value is not NIL, posted to
// "/jsphp/" + the list's page. LoadPagedList is every window's
// BROWSERHTTPLOADDATA: it shows the progress window meanwhile, the window
// takes no input until the answer is in, and the operator gets an error box
// when the answer is no JSON object.
#pragma once

#include <memory>
#include <string>

#include "data/grid/http_load_data_param.h"
#include "platform/http/http_answer.h"
#include "link/server/qzhttp.h"

namespace brinsolate {

class JSONOBJECT;
class WINDOW;

// The answer, or the session's "HTTP: " text with the outcome.
HttpAnswer SendPagedListRequest(QZHTTP& session, const HTTPLOADDATAPARAM& param);

// The answer's root object, or no object after the error box.
std::shared_ptr<JSONOBJECT> LoadPagedList(WINDOW& window, QZHTTP& session, const HTTPLOADDATAPARAM& param);

// Makes LoadPagedList on Session() the loader of every window.
void InstallPagedListLoader();

}  // namespace brinsolate
