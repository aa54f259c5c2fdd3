/*
 * Writes the typed top-up amount to the customer display in the layout its type needs. The typed
 * text is parsed once, and both layouts use that value.
 */
#include "members/topup/top_up_echo.h"

#include "core/helpers/number_helpers.h"
#include "devices/display_forwarders.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

void EchoTopUpAmount(const std::string& typed, const std::string& picture) {
    const Value amount = VOVAL(typed);
    PORTDISPLAYCLEAR();
    if (ISPORTDISPLAYCALCULATOR()) {
        PORTDISPLAYSHOWTOTAL();
        PORTDISPLAYWRITETEXT(NumberText(amount));
        // A calculator-type display gets only the bare number and returns here.
        return;
    }
    PORTDISPLAYPOS1();
    PORTDISPLAYWRITELINE("TOP UP...");
    PORTDISPLAYPOS2();
    PORTDISPLAYSHOWTOTAL();
    PORTDISPLAYWRITELINE(VOTRANSFORM(amount.AsFloat(), picture), true);
}

}  // namespace brinsolate
