// Where a window keeps its values in the application key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

class CONTROL;
class WINDOW;

// A window whose class name leads the keys of the windows it owns: the
// framework's dialog base.
class RegistryKeyChain {
public:
    virtual ~RegistryKeyChain() = default;
};

// A window class that keeps its values under a key of its own choosing
// instead of its window key.
class OwnRegistryKey {
public:
    virtual ~OwnRegistryKey() = default;
    virtual std::string REGISTRYKEY() const = 0;
};

// WINDOW:REGISTRYKEY: the window's class name, preceded by the class names of
// its owners for as long as each owner is a framework dialog window
// (a RegistryKeyChain), outermost first, joined by "\". A dialog opened by
// the main window, or without owner, has its own class name alone.
std::string WindowRegistryKey(const WINDOW& window);
// CONTROL:REGISTRYKEY: its owner's window key, "\", the control's name.
std::string ControlRegistryKey(const CONTROL& control);

// WINDOW:REGISTRYWRITEWORD and WINDOW:REGISTRYWRITESTRING: write a value into
// the window's key, or into the key of its own that the window supplies.
void REGISTRYWRITEWORD(WINDOW& window, std::string_view valueName, std::uint16_t value);
void REGISTRYWRITESTRING(WINDOW& window, std::string_view valueName, std::string_view value);

}  // namespace brinsolate
