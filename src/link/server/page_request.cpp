/*
 * Posts a page's fields in one frame of the session and reads an answer's JSON root object into an
 * Answer. Each failure keeps its kind, with text the operator can be shown.
 */
#include "link/server/page_request.h"

#include "core/json/json_parser.h"
#include "core/json/json_value.h"
#include "link/server/answer_kind.h"
#include "link/server/qzhttp.h"

namespace brinsolate {

HttpAnswer PostPage(QZHTTP& link, std::string_view path, PageFields fields) {
    // The reset comes first, so the fields added next, in their given order, make up the whole
    // frame of this post.
    link.DATARESET();
    for (const auto& [name, value] : fields) link.DATAADD(name, value);
    return link.PostForm(path);
}

Answer<std::shared_ptr<JSONOBJECT>> JsonRootOf(const HttpAnswer& answer) {
    if (answer.outcome != HttpOutcome::Answered || !IsJsonAnswer(answer.text))
        return {FailureKind(answer), nullptr, answer.text};
    JSONPARSER parser;
    // A load that fails and one that leaves an error message are both refusals; the reader's
    // reason comes first, then CR LF and the answer as sent.
    if (!parser.LOADFROMSTRING(answer.text) || !parser.CERRMSG.empty())
        return {AnswerKind::Refused, nullptr, parser.CERRMSG + "\r\n" + answer.text};
    std::shared_ptr<JSONOBJECT> root = parser.ROOTJSON() ? parser.ROOTJSON()->VALASOBJECT() : nullptr;
    // A root that is missing or no object, such as a top-level array, is refused with the answer
    // unchanged.
    if (!root) return {AnswerKind::Refused, nullptr, answer.text};
    return {AnswerKind::Ok, std::move(root), {}};
}

}  // namespace brinsolate
