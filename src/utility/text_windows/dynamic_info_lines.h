// The lines of the dynamic-object list. An entry has the collector dump's
// five fields; for a GUI object they hold: kind 2 (registered by the
// program, shown "RegisterKid()"), value type OBJECT, address the object,
// number its control id (0 for a window), second address its window handle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brinsolate {

struct DynamicEntry {
    uint32_t kind = 2;  // 1: made by the compiler
    uint32_t valueType = 0;
    uintptr_t address = 0;
    uint32_t number = 0;
    uintptr_t address2 = 0;
    std::string name;
};

// The GUI layer's live windows and controls, by window handle.
std::vector<DynamicEntry> LiveGuiObjects();
// One line per entry, numbered from 1 over all entries; entries whose name
// holds "_CODEBLOCK" are left out and leave a gap in the numbers.
std::vector<std::string> DynamicInfoLines(const std::vector<DynamicEntry>& entries);

}  // namespace brinsolate
