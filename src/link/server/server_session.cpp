#include "link/server/server_session.h"

#include <memory>

#include "link/server/paged_list_request.h"

namespace brinsolate {
namespace {

std::unique_ptr<QZHTTP>& Current() {
    static std::unique_ptr<QZHTTP> session;
    return session;
}

}  // namespace

QZHTTP& Session() {
    if (!Current()) Current() = std::make_unique<QZHTTP>();
    return *Current();
}

QZHTTP& NewSession(const std::string& computerName) {
    Current() = std::make_unique<QZHTTP>();
    Current()->CCOMPUTER = computerName;
    InstallPagedListLoader();  // the windows' paged lists go through this session
    return *Current();
}

}  // namespace brinsolate
