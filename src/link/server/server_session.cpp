#include "link/server/server_session.h"

#include <memory>

#include "link/server/paged_list_request.h"

namespace brinsolate {
namespace {

// The link signs its requests with the operator and branch beside it.
struct RunSession {
    SessionOperator who;
    SessionBranch branch;
    QZHTTP link;
    RunSession() { link.SignAs(who, branch); }
};

std::unique_ptr<RunSession>& Current() {
    static std::unique_ptr<RunSession> session;
    if (!session) session = std::make_unique<RunSession>();
    return session;
}

}  // namespace

QZHTTP& Session() { return Current()->link; }
SessionOperator& TheOperator() { return Current()->who; }
SessionBranch& TheBranch() { return Current()->branch; }

QZHTTP& NewSession(const std::string& computerName) {
    Current() = std::make_unique<RunSession>();
    Current()->link.CCOMPUTER = computerName;
    InstallPagedListLoader();  // the windows' paged lists go through this session
    return Current()->link;
}

}  // namespace brinsolate
