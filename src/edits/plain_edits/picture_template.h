// The template characters of an edit picture: the places typing fills.
#pragma once

#include <string>

namespace brinsolate {

// The picture with every template character (A N X 9 # L Y !) replaced by a
// blank and every literal kept: what a templated text edit shows before
// anything is typed ("99/99/9999" gives "  /  /    ").
std::string NOTTEMPLATEPICT(const std::string& cPicture);

}  // namespace brinsolate
