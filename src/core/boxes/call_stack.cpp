/*
 * Builds the programmer-information text from the runtime's activation records. CALLSTACK wraps
 * CALLSTACKEX and also copies the text to the clipboard.
 */
#include "core/boxes/call_stack.h"

#include <cstdio>

#include "core/settings/global_settings.h"
#include "core/system/clipboard.h"
#include "platform/runtime/frame_stack.h"

namespace brinsolate {

namespace {

constexpr std::size_t kMostRoutines = 15;
const char* const kModule = "Core Call Stack";

}  // namespace

std::string CALLSTACKEX(std::uint16_t skip) {
    BRI_FRAME("CALLSTACKEX", kModule);
    const std::string rule(35, '_');
    std::string text = "\r\n\r\n" + rule + "\r\n\r\n PROGRAMMER INFORMATION :\r\n" + rule + "\r\n";
    for (std::size_t level = skip + 1u; level < skip + 1u + kMostRoutines; ++level) {
        const Activation activation = ActivationAt(level);
        if (activation.line == 0) break;
        char number[16];
        std::snprintf(number, sizeof number, "%05u", static_cast<unsigned>(activation.line));
        text += "\r\nLine: " + std::string(number) + "   " + activation.routine;
    }
    return text + "\r\n\r\n" + RET_BUILD();
}

std::string CALLSTACK(std::uint16_t skip) {
    BRI_FRAME("CALLSTACK", kModule);
    std::string text = CALLSTACKEX(skip);
    VOCLIPBOARDCOPY(text);
    return text;
}

}  // namespace brinsolate
