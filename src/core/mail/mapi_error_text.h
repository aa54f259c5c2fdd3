// The operator's texts for the result codes of Simple MAPI.
#pragma once

#include <string>

namespace brinsolate {

// The text of a Simple MAPI result code; "###" for a code without one.
std::string MAPIERRORTEXT(unsigned long nCode);

}  // namespace brinsolate
