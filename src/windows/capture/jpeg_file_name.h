// The name a screen picture is saved under.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// The chosen name made to end in ".JPG": kept when it already does (in any
// letter case); otherwise the extension of the file itself (after the last
// dot of the last path element) becomes "JPG", and a name without one gets
// ".JPG". A dot in a folder name never cuts the path, so the file stays in
// the chosen folder.
std::string JpegFileName(std::string_view chosen);

}  // namespace brinsolate
