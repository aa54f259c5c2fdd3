// How a caller tells the server's answers apart: by their first characters.
#pragma once

#include <string_view>

namespace brinsolate {

// A JSON object: the answer begins with "{" and a double quote.
inline bool IsJsonAnswer(std::string_view answer) { return answer.starts_with("{\""); }

// Success: "Ok:" and the values after it, separated by ";". Any answer that is
// neither this nor JSON (the transport's "HTTP: " texts included) is an error
// text shown to the operator unchanged.
inline bool IsOkAnswer(std::string_view answer) { return answer.starts_with("Ok:"); }

}  // namespace brinsolate
