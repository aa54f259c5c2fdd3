// The request of one page of a server-paged list: "page", "limit", "sidx",
// "sord", then one field per filter pair whose value is not NIL, posted to
// "/jsphp/" + the list's page. Answers the answer text; the caller takes it
// as JSON when IsJsonAnswer() holds and shows it otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"
#include "session/server/qzhttp.h"

namespace brinsolate {

struct PagedListRequest {
    std::string address;  // the list's page under "/jsphp/", "luntiplist.php"
    uint32_t page = 1;
    uint32_t limit = 0;
    std::string sortColumn;
    std::string sortOrder;  // "ASC" or "DESC"
    Array filters;          // pairs {field name, value}
};

std::string SendPagedListRequest(QZHTTP& session, const PagedListRequest& request);

}  // namespace brinsolate
