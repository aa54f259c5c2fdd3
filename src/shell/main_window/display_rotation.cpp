// The idle texts of the customer display, one per tick of timer 8888.
#include <cctype>
#include <cstdio>
#include <string>

#include "core/helpers/date_names.h"
#include "core/settings/global_settings.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "platform/runtime/services.h"
#include "shell/main_window/operator_main_window.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {
namespace {

constexpr int kEnglish = 2;  // the runtime's day and month names

// "MONDAY" on line 1, "04 APRIL 2024" on line 2.
void ShowToday() {
    const Date today = Services().Now().date;
    char day[3];
    std::snprintf(day, sizeof day, "%02d", today.Day() % 100);
    PORTDISPLAYPOS1();
    PORTDISPLAYWRITELINE(UpperText(DAYTEXTEX(today, true, kEnglish)));
    PORTDISPLAYPOS2();
    PORTDISPLAYWRITELINE(
        UpperText(std::string(day) + " " + MONTHTEXTEX(today, true, kEnglish) + " " + std::to_string(today.Year())));
}

}  // namespace

void ROTATEDISPLAYTEXTS() {
    uint16_t& step = PORTDISPLAY::RotationStep;
    ++step;
    PORTDISPLAYCLEAR();
    switch (step) {
        case 1: PORTDISPLAYWRITETEXT("WELCOME TO..."); break;
        case 2: PORTDISPLAYWRITETEXT(UpperText(LICENSETOGET())); break;
        case 3: ShowToday(); break;
        case 4: PORTDISPLAYWRITETEXT("POWERED BY:"); break;
        case 5: PORTDISPLAYWRITETEXT(UpperText(APPLICATIONNAMEGET())); break;
        case 6: PORTDISPLAYWRITETEXT("RELEASE: " + APPRELEASEGET()); break;
        default: step = 0; break;  // a blank tick, then the texts again
    }
}

}  // namespace brinsolate
