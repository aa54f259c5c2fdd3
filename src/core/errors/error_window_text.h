// The texts of the error window in the two interface languages
// (1 Indonesian, 2 English).
#pragma once

#include <string>

#include "core/errors/fatal_error_facts.h"

namespace brinsolate {

// What went wrong and where: Indonesian for language 1, English otherwise.
// This is also the text the operator finds on the clipboard.
std::string ErrorWindowBody(const FatalErrorFacts& facts, long language);
// The offer to save a screen picture: English for language 2, Indonesian otherwise.
std::string ErrorWindowQuestion(long language);

}  // namespace brinsolate
