/*
 * Implements the session link that frames every request. DATARESET fetches a fresh process code
 * and adds the signed operator, branch and computer. The page's fields are added next, and
 * PostForm sends the form. Post runs that whole sequence for PageLink callers, and PostOnce runs
 * it on a connection that is not kept. While a request is running, the form is left untouched and
 * nothing new is sent.
 */
#include "link/server/qzhttp.h"

#include <chrono>
#include <utility>

#include "link/server/process_code.h"
#include "link/server/registry_request_store.h"
#include "link/server/sent_requests.h"
#include "link/server/server_value.h"

namespace brinsolate {

namespace {

// Placeholders the pointers refer to until SignAs, so DATARESET always has an operator and a
// branch to read.
const SessionOperator kNobody;
const SessionBranch kNoBranch;

}  // namespace

QZHTTP::QZHTTP() : CHTTP("Brinsolate"), who_(&kNobody), branch_(&kNoBranch) {
    // With the server address still empty, this first frame sends nothing.
    DATARESET();
}

QZHTTP::~QZHTTP() = default;

SentRequests& QZHTTP::Unanswered() {
    // Created on first use, so the registry store is not built until unanswered requests are asked
    // for.
    if (!unanswered_) unanswered_ = std::make_unique<SentRequests>(std::make_unique<RegistryRequestStore>());
    return *unanswered_;
}

HttpAnswer QZHTTP::Post(std::string_view path, PageFields fields) {
    DATARESET();
    for (const auto& [name, value] : fields) DATAADD(name, value);
    return PostForm(path);
}

HttpAnswer QZHTTP::PostOnce(std::string_view path, PageFields fields) {
    // Both the code exchange inside Post and the page itself use kOwn; the previous mode is
    // restored for later posts.
    const HttpConnection before = std::exchange(connection_, HttpConnection::kOwn);
    HttpAnswer answer = Post(path, fields);
    connection_ = before;
    return answer;
}

CarriedServerClock::Seconds QZHTTP::MonotonicSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void QZHTTP::SignAs(const SessionOperator& who, const SessionBranch& branch) {
    who_ = &who;
    branch_ = &branch;
}

void QZHTTP::DATARESET() {
    // While a request is running, the form is neither reset nor given a new code, so the running
    // request's form stays intact.
    if (IsRequestRunning()) return;
    form_.Reset();
    GETCODE();
    DATAADD("userid", Value(who_->LIUSERID));
    DATAADD("cabang", Value(branch_->IKODECABANG));
    DATAADD("computer", Value(CCOMPUTER));
}

std::string QZHTTP::GETCODE() {
    const HttpAnswer answer = PostForm("/_getcode.php");
    if (answer.outcome != HttpOutcome::Answered) {
        // Marking the form refused makes the page's PostForm send nothing and return this text,
        // even though the fixed fields are still added afterwards.
        form_.Refuse(answer.text);
        return {};
    }
    const std::string code = GETCODEDECODE(CodedTextOfAnswer(answer.text), CCRYPTCODE);
    DATAADD("processcode", Value(code));
    return code;
}

void QZHTTP::DATAADD(std::string_view name, const Value& value) {
    // Values are converted to the server's text form (ServerValueText) when they are added, not
    // when the form is sent.
    if (!IsRequestRunning()) form_.Add(name, CONVERTVALUE(value));
}

std::string QZHTTP::CONVERTVALUE(const Value& value) const { return ServerValueText(value); }

std::string QZHTTP::GETDOCUMENT(std::string_view path) { return PostForm(path).text; }

HttpAnswer QZHTTP::PostForm(std::string_view path) {
    // A running request makes every further post return the busy text as NotSent, before the
    // refusal is even checked.
    if (IsRequestRunning()) return {HttpOutcome::NotSent, std::string(kBusyText)};
    // A refused form, or a failed code exchange, sends nothing of the page.
    if (!form_.Refusal().empty()) return {HttpOutcome::NotSent, form_.Refusal()};
    return PostRequest(CSERVER, path, form_.ClosedBody(), FormHeaders(), connection_);
}

DEFINE_CLASS(QZHTTP)

}  // namespace brinsolate
