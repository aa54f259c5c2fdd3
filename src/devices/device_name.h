#pragma once

#include <string>

namespace brinsolate {

// The path CreateFileA needs for a port name: the device namespace, so that
// COM10 and above open too ("COM12" -> "\\.\COM12"). The name itself stays
// as the user gave it everywhere else.
inline std::string DevicePath(const std::string& portName) { return "\\\\.\\" + portName; }

}  // namespace brinsolate
