// Cleaning of registry key paths: the registry object accepts paths typed
// with blanks around them and with stray backslashes at either end.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// Blanks around the path removed, then trailing and leading "\" stripped while
// more than one character is left, so a lone "\" survives.
std::string CleanRegistryPath(std::string_view path);

// The full path below the root: the working subkey joined with the cleaned
// subkey; a subkey that cleans to "\" or to nothing addresses the working
// subkey itself.
std::string JoinRegistryPath(std::string_view workingSubkey, std::string_view subkey);

}  // namespace brinsolate
