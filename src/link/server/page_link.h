// The link to the server as the pages see it: a page posted in a fresh frame
// of the session, and what the session keeps for the requests that must not
// be done twice. The session (qzhttp.h) is the program's one; a test puts a
// server of its own behind it, so that the pages and the requests sent once
// need no network to be tried.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "link/server/server_clock.h"
#include "platform/http/http_answer.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class SentRequests;

using PageFields = std::initializer_list<std::pair<std::string_view, Value>>;

class PageLink {
public:
    virtual ~PageLink() = default;

    // A fresh frame (process code and the fixed fields), then `fields` in order, posted to `path`.
    virtual HttpAnswer Post(std::string_view path, PageFields fields) = 0;
    // The same for a page that must not be done twice: nothing sends it again
    // unasked, as the transport may send a request whose reused connection
    // closed before its answer came (chttp.h).
    virtual HttpAnswer PostOnce(std::string_view path, PageFields fields) = 0;

    // The server's address as the operator gave it.
    virtual const std::string& ServerAddress() const = 0;
    // The computer's name, which the server records with each booking.
    virtual const std::string& ComputerName() const = 0;

    // The requests that must not be done twice (sent_requests.h).
    virtual SentRequests& Unanswered() = 0;
    // The server's clock as last read (pages/server_start.h), carried on MonotonicSeconds.
    virtual CarriedServerClock& ServerClockKept() = 0;
    // Seconds on this computer's monotonic clock, which no setting of its own clock steps.
    virtual CarriedServerClock::Seconds MonotonicSeconds() const = 0;
};

}  // namespace brinsolate
