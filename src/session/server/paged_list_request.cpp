#include "session/server/paged_list_request.h"

#include "core/boxes/message_boxes.h"
#include "session/server/page_request.h"
#include "session/startup/server_session.h"
#include "utility/busy_windows/process_window.h"
#include "windows/additions/browser_http_loader.h"

namespace brinsolate {
namespace {

// The window takes no input while its page loads: the request lets the
// queue run, and a window opened from a click there (New, Edit) would wait
// under the request, its own requests refused until it closed.
class InputHeldWhileLoading {
public:
    explicit InputHeldWhileLoading(WINDOW& window)
        : window_(window.HANDLE()), focus_(::GetFocus()), held_(window_ && ::EnableWindow(window_, FALSE) == 0) {}
    // The focus goes back where it was: disabling the window took it away.
    ~InputHeldWhileLoading() {
        if (!held_) return;
        ::EnableWindow(window_, TRUE);
        if (focus_ && (focus_ == window_ || ::IsChild(window_, focus_)) && ::IsWindow(focus_)) ::SetFocus(focus_);
    }
    InputHeldWhileLoading(const InputHeldWhileLoading&) = delete;
    InputHeldWhileLoading& operator=(const InputHeldWhileLoading&) = delete;

private:
    HWND window_;
    HWND focus_;
    bool held_;  // FALSE when it was disabled already (a modal window over it keeps it so)
};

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
        InputHeldWhileLoading held(window);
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
    if (page.Ok()) return std::move(page.value);
    BOXERROR(&window, page.text);
    return nullptr;
}

void InstallPagedListLoader() {
    SetBrowserHttpLoader(
        [](WINDOW& window, const HTTPLOADDATAPARAM& param) { return LoadPagedList(window, Session(), param); });
}

}  // namespace brinsolate
