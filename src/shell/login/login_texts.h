// Small text rules of the login windows.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// The text without the blanks (spaces, tabs) around it.
std::string TrimBlanks(std::string_view text);

}  // namespace brinsolate
