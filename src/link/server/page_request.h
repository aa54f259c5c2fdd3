// What every page function of the server link shares: posting the page's
// fields in one frame, and reading the two kinds of answer the pages give
// ("Ok:" and values, or a JSON object) into an Answer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "link/server/answer.h"
#include "link/server/page_link.h"
#include "platform/http/http_answer.h"

namespace brinsolate {

class JSONOBJECT;

// A fresh frame (process code and the fixed fields), then `fields` in order, posted to `path`.
inline HttpAnswer PostPage(PageLink& link, std::string_view path, PageFields fields = {}) {
    return link.Post(path, fields);
}

// The kind of an answer that is no success: lost or not sent by the
// transport's outcome, else refused by the server.
AnswerKind FailureKind(const HttpAnswer& answer);

// Ok with the values after "Ok:" for an answer that begins with "Ok:";
// anything else is the failure, its text unchanged.
Answer<std::string> OkValuesOf(const HttpAnswer& answer);

// The answer of a page that must not be done twice (a booking, a new
// member's save; send_once.h): Ok with the values after "Ok:" for an answer
// that begins with "Ok:"; refused only for a plain refusal of the page (one
// line of text without markup, with the status 200), which says the page did
// nothing. Any other answer (another status such as a gateway's 504, a page
// of HTML, blanks, a PHP notice before "Ok:") may come from after the page
// did its work: it is lost, and its text is a short sentence with the first
// line of the answer's own words beside it (markup taken out, cut short),
// never the page.
Answer<std::string> OnceValuesOf(const HttpAnswer& answer);

// Ok with the root object of an answer that begins with '{"' and parses;
// else the failure, with the answer unchanged or the JSON reader's reason,
// CR LF and the answer.
Answer<std::shared_ptr<JSONOBJECT>> JsonRootOf(const HttpAnswer& answer);

}  // namespace brinsolate
