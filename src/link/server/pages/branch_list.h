// "/jsphp/getlistcabang.php": the server's branches.
//
// Request: no fields. Answer: {"records": n, "rows": [{"nama", "id"}, ...]},
// or a text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/server/answer.h"

namespace brinsolate {

class PageLink;

struct Branch {
    std::string name;
    std::int32_t id = 0;
};

// The branches in the order of "rows" (read only when "records" is above 0);
// a row that is no object is left out. A row without an id above 0 stays:
// the configuration window lists it and refuses it on Save. Refused when
// "records" or an id is no whole number (answer_numbers.h).
Answer<std::vector<Branch>> Branches(PageLink& link);

}  // namespace brinsolate
