// What a server page answered, as its typed function hands it over.
//
//   const Answer<MemberSearch> found = FindMembers(Session(), query);
//   if (!found.Ok()) BOXERROR(this, found.text);
//
// The text is what the operator is shown when the answer is no success: the
// server's own text unchanged, the JSON reader's reason followed by the
// answer, or the transport's "HTTP: " text.
#pragma once

#include <string>
#include <utility>

namespace brinsolate {

enum class AnswerKind {
    Ok,                // the page did what was asked; the value holds its answer
    Refused,           // the server answered something else: a refusal, an error page, unreadable data
    Lost,              // the request went out and its answer never came (for a page sent once,
                       // page_request.h: none of the page's own came): it may have been done
    TransportFailure,  // nothing of the page reached the server
};

template <class T>
struct Answer {
    AnswerKind kind = AnswerKind::TransportFailure;
    T value{};
    std::string text;

    bool Ok() const { return kind == AnswerKind::Ok; }

    // The same outcome and text with another value (a failure carries its text on).
    template <class U>
    Answer<U> With(U other) const {
        return {kind, std::move(other), text};
    }
};

// The answer of a page that answers nothing but success.
struct Done {};

}  // namespace brinsolate
