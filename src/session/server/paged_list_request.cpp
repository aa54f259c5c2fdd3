#include "session/server/paged_list_request.h"

namespace brinsolate {

std::string SendPagedListRequest(QZHTTP& session, const PagedListRequest& request) {
    session.DATARESET();
    session.DATAADD("page", Value(request.page));
    session.DATAADD("limit", Value(request.limit));
    session.DATAADD("sidx", Value(request.sortColumn));
    session.DATAADD("sord", Value(request.sortOrder));
    for (const Value& pair : request.filters.Items()) {
        const Array filter = pair.AsArray();
        if (filter.Size() >= 2 && !filter[1].IsNil()) session.DATAADD(filter[0].AsString(), filter[1]);
    }
    return session.GETDOCUMENT("/jsphp/" + request.address);
}

}  // namespace brinsolate
