/*
 * Gathers the GUI layer's registered windows and controls as DynamicEntry records and turns
 * entries into fixed-layout text lines. LiveGuiObjects walks the window map and then the control
 * map, and sorts the result by window handle. DynamicInfoLines writes the fields of each entry in
 * order, separated by two blanks.
 */
#include "utility/text_windows/dynamic_info_lines.h"

#include <algorithm>

#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/window.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {

std::vector<DynamicEntry> LiveGuiObjects() {
    std::vector<DynamicEntry> entries;
    const auto add = [&](HWND handle, const VOBJECT* object, int id) {
        // The field order is kind 2, TYPE_OBJECT, the object's address, the id, the handle, then
        // the class name.
        entries.push_back({2, TYPE_OBJECT, reinterpret_cast<uintptr_t>(object), uint32_t(id),
                           reinterpret_cast<uintptr_t>(handle), object->ClassName()});
    };
    gui_detail::WindowMap().ForEach([&](HWND handle, const WINDOW* window) { add(handle, window, 0); });
    gui_detail::ControlMap().ForEach(
        [&](HWND handle, const CONTROL* control) { add(handle, control, control->CONTROLID()); });
    // Sorting by handle mixes the windows and controls together by handle value.
    std::sort(entries.begin(), entries.end(),
              [](const DynamicEntry& a, const DynamicEntry& b) { return a.address2 < b.address2; });
    return entries;
}

std::vector<std::string> DynamicInfoLines(const std::vector<DynamicEntry>& entries) {
    std::vector<std::string> lines;
    int n = 0;
    for (const auto& e : entries) {
        // n counts up before the skip, so a skipped entry still uses up its number. Example: if
        // the third entry is skipped, the lines are numbered 1, 2 and 4.
        ++n;
        if (e.name.find("_CODEBLOCK") != std::string::npos) continue;
        const auto pointer = [](uintptr_t a) { return PointerText(reinterpret_cast<const void*>(a)); };
        // Both addresses appear twice, once as a decimal number and once in PointerText form. Any
        // kind other than 1 is labelled "RegisterKid()".
        lines.push_back(FormatPicture(Value(n), "999999. ") + (e.kind == 1 ? "Compiler       " : "RegisterKid()  ") +
                        std::to_string(e.address) + "  " + pointer(e.address) + "  " + TypeName(e.valueType) + "  " +
                        std::to_string(e.number) + "  " + std::to_string(e.address2) + "  " + pointer(e.address2) +
                        "  " + e.name);
    }
    return lines;
}

}  // namespace brinsolate
