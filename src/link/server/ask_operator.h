// How the server link asks the operator when the server cannot tell whether
// a request whose answer was lost was done (book_once.h, member_save_once.h).
#pragma once

#include <functional>
#include <string>

namespace brinsolate {

// Puts the question to the operator: TRUE for Yes.
using AskOperator = std::function<bool(const std::string& question)>;

}  // namespace brinsolate
