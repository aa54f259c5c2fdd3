// The server's branch list as the configuration window takes it.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

class WINDOW;

// The {branch name, branch id} pairs of an answer of
// "/jsphp/getlistcabang.php", in the order of its "rows" (read only when
// "records" is above 0). Rows that are no object or carry no id above 0
// are left out: no branch can be saved with them. Empty after an error box
// owned by `owner`: the answer unchanged when it is no JSON, the parser's
// text, CR LF and the answer when it does not parse, and
// "No Branch List found !" when no branch remains.
Array BranchListFromAnswer(WINDOW& owner, const std::string& answer);

}  // namespace brinsolate
