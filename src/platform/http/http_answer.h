// How an HTTP request ended, beside its text. A server may answer any text,
// so only the outcome tells a transport failure from an answer.
#pragma once

#include <string>

namespace brinsolate {

enum class HttpOutcome {
    Answered,  // the text is the server's answer
    NotSent,   // refused or failed before the request could reach the server
    NoAnswer,  // the request went out (or may have) and no whole answer came back
};

struct HttpAnswer {
    HttpOutcome outcome = HttpOutcome::NotSent;
    std::string text;  // the answer, or the "HTTP: " text of the failing step
    int status = 0;    // Answered: the HTTP status the answer came with
};

}  // namespace brinsolate
