#include "link/server/paged_list_request.h"

#include "core/boxes/message_boxes.h"
#include "platform/gui/input_held.h"
#include "link/server/answer_numbers.h"
#include "link/server/page_request.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/process_window.h"
#include "data/grid/browser_http_loader.h"

namespace brinsolate {
namespace {

// A page whose counts ("total" pages, "records") read whole; else the
// refusal, before the grid's bar takes a count from them.
Answer<std::shared_ptr<JSONOBJECT>> WithReadableCounts(Answer<std::shared_ptr<JSONOBJECT>> page) {
    const struct {
        const char* key;
        const char* what;
    } counts[] = {{"total", "page count"}, {"records", "record count"}};
    for (const auto& count : counts)
        if (!AsUint32(JsonWholeNumber(*page.value, count.key)))
            return {AnswerKind::Refused, nullptr, InvalidAnswerText(count.what, JsonAsWritten(*page.value, count.key))};
    return page;
}

}  // namespace

HttpAnswer SendPagedListRequest(QZHTTP& session, const HTTPLOADDATAPARAM& param) {
    session.DATARESET();
    session.DATAADD("page", Value(param.DWPAGE));
    session.DATAADD("limit", Value(param.DWLIMIT));
    session.DATAADD("sidx", Value(param.CSORTCOLUMN));
    session.DATAADD("sord", Value(param.CSORTORDER));
    for (const Value& pair : param.AFILTER.Items()) {
        const Array filter = pair.AsArray();
        if (filter.Size() >= 2 && !filter[1].IsNil()) session.DATAADD(filter[0].AsString(), filter[1]);
    }
    return session.PostForm("/jsphp/" + param.CADDRESS);
}

std::shared_ptr<JSONOBJECT> LoadPagedList(WINDOW& window, QZHTTP& session, const HTTPLOADDATAPARAM& param) {
    HttpAnswer answer;
    {
        // No input while the page loads: a window opened from a click there (New,
        // Edit) would wait under the request, its own requests refused until it closed.
        InputHeld held(&window);
        WINPROCESS progress;
        const bool shown = progress.INIT(&window);
        if (shown) {
            progress.ODCINFO1->CAPTION("Loading Data...");
            progress.ODCINFO2->CAPTION(param.CADDRESS);
            progress.SHOW();
        }
        answer = SendPagedListRequest(session, param);
        if (shown) progress.ENDDIALOG();
    }
    Answer<std::shared_ptr<JSONOBJECT>> page = JsonRootOf(answer);
    if (page.Ok()) page = WithReadableCounts(std::move(page));
    if (page.Ok()) return std::move(page.value);
    BOXERROR(&window, page.text);
    return nullptr;
}

void InstallPagedListLoader() {
    SetBrowserHttpLoader(
        [](WINDOW& window, const HTTPLOADDATAPARAM& param) { return LoadPagedList(window, Session(), param); });
}

}  // namespace brinsolate
