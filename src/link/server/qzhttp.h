// The client's link to the web server: the logged-in session and the frame
// of every request.
//
//   session.DATARESET();                 // fresh process code + the four fixed fields
//   session.DATAADD("id", Value(57));    // the page's fields, in the page's order
//   std::string answer = session.GETDOCUMENT("/jsphp/mutasilist.php");
//
// Each request begins with its own process-code exchange with "/_getcode.php"
// and carries "processcode", "userid", "cabang" and "computer" first. When
// the exchange fails, or a field was refused (request_form.h), GETDOCUMENT
// sends nothing and answers the reason, an "HTTP: " text. While a request is
// running (its transport lets window messages run), a second request neither
// touches the form nor goes out: its GETDOCUMENT answers the busy text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/http/chttp.h"
#include "platform/runtime/value.h"
#include "link/server/page_link.h"
#include "link/server/request_form.h"
#include "link/server/server_clock.h"
#include "link/server/session_settings.h"

namespace brinsolate {

class WINDOW;

class QZHTTP : public CHTTP, public PageLink {
    DECLARE_CLASS(QZHTTP, CHTTP)

    QZHTTP();
    ~QZHTTP() override;

    void DATARESET();
    // Fetches and decodes a process code and adds it as "processcode";
    // answers the code (empty when the exchange failed).
    std::string GETCODE();
    void DATAADD(std::string_view name, const Value& value);
    std::string CONVERTVALUE(const Value& value) const;
    // Posts the form to `path` of CSERVER; answers the answer text or an "HTTP: " text.
    std::string GETDOCUMENT(std::string_view path);
    // The same, with the outcome: whether the page's request went out and its answer came.
    HttpAnswer PostForm(std::string_view path);

    // Appends {name, id} to aList for every payment type of the server, under
    // the busy pointer and the please-wait window of oOwner. FALSE after an
    // error box owned by oOwner when the answer is no JSON object or does
    // not parse; TRUE, adding nothing, when it has no "rows".
    virtual bool LISTLUNTIP(WINDOW* oOwner, Array& aList);

    // The form so far, without its closing delimiter.
    const std::string& Body() const { return form_.Body(); }

    // The operator and branch each request is signed with ("userid",
    // "cabang"); until signed, nobody's (both 0). They must outlive the link.
    void SignAs(const SessionOperator& who, const SessionBranch& branch);

    // PageLink: the page posted in a fresh frame (DATARESET, DATAADD, PostForm).
    HttpAnswer Post(std::string_view path, PageFields fields) override;
    // Its process code's exchange and the page keep no connection alive
    // (HttpConnection::kOwn): the code's exchange ends the one an earlier
    // request kept, which WinINet may take for it, so the page goes on a new
    // connection, which nothing sends it again on.
    HttpAnswer PostOnce(std::string_view path, PageFields fields) override;
    const std::string& ServerAddress() const override { return CSERVER; }
    const std::string& ComputerName() const override { return CCOMPUTER; }
    // Kept in the user's registry key, read from there when first asked.
    SentRequests& Unanswered() override;
    CarriedServerClock& ServerClockKept() override { return serverClock_; }
    CarriedServerClock::Seconds MonotonicSeconds() const override;

    std::string CSERVER;
    std::string CCRYPTCODE;  // the operator's web code: a secret, never logged
    std::string CCOMPUTER;

private:
    RequestForm form_;
    HttpConnection connection_ = HttpConnection::kKept;  // what the form's posts go on
    std::unique_ptr<SentRequests> unanswered_;
    CarriedServerClock serverClock_;
    const SessionOperator* who_;
    const SessionBranch* branch_;
};

}  // namespace brinsolate
