// The amount being typed for a top-up, echoed on the customer display: on a
// text display "TOP UP..." on line 1 and the total code and the amount
// through the edit's picture, right-aligned, on line 2; on a calculator-type
// display the plain number. The member form's first top-up and the top-up
// dialog both echo so.
#pragma once

#include <string>

namespace brinsolate {

void EchoTopUpAmount(const std::string& typed, const std::string& picture);

}  // namespace brinsolate
