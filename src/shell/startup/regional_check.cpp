/*
 * ISREGIONALSETTINGOK formats the probe number through the runtime and passes the text to
 * AcceptRegionalRendering. That function accepts any rendering that is 10 characters long once the
 * spaces around it are cut. Otherwise it shows the ownerless refusal box and answers FALSE.
 */
#include "shell/startup/regional_check.h"

#include <cstdint>

#include "core/boxes/message_boxes.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr std::uint32_t kProbeNumber = 4143442847u;
constexpr std::string_view kRefusal =
    "Your Ms. Windows Regional+Language setting was not acceptable by our application !\r\n"
    "Country Set 'English (United Stated)' is not allowed to be customized modified, except other country set !";

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // An empty text, or one of only spaces, trims to empty and so fails the length rule.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool ISREGIONALSETTINGOK() { return AcceptRegionalRendering(NumberText(Value(kProbeNumber))); }

bool AcceptRegionalRendering(std::string_view rendering) {
    if (TrimBlanks(rendering).size() == 10) return true;
    BOXERROR(nullptr, kRefusal);
    return false;
}

}  // namespace brinsolate
