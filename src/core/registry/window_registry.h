// Where a window keeps its values in the application key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

class WINDOW;

// WINDOW:REGISTRYKEY: the window's class name, preceded by the class names of
// its owners for as long as each owner is a framework dialog window
// (_DIALOGWINDOW), outermost first, joined by "\". A dialog opened by the main
// window, or without owner, has its own class name alone.
std::string WindowRegistryKey(const WINDOW& window);

// WINDOW:REGISTRYWRITEWORD and WINDOW:REGISTRYWRITESTRING: write a value into
// the window's key. The key is asked of the window by name, so a window class
// that supplies its own REGISTRYKEY decides where its values go.
void REGISTRYWRITEWORD(WINDOW& window, std::string_view valueName, std::uint16_t value);
void REGISTRYWRITESTRING(WINDOW& window, std::string_view valueName, std::string_view value);

}  // namespace brinsolate
