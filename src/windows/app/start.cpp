/*
 * Starts the program: START clears the browse-dialog pick results, stores the language, name,
 * built text and release text, then hands over to STARTEX. STARTEX returns at once when a running
 * copy is found by its caption; otherwise it builds the application object on its own stack and
 * registers it globally only while appStart runs.
 */
#include "windows/app/start.h"

#include "core/settings/global_settings.h"
#include "windows/app/app_object.h"

namespace brinsolate {
namespace {

constexpr char kApplicationName[] = "BRINSOLATE";
constexpr char kBuiltText[] = "Monday, 01 Jun 2015";
constexpr char kBuildDate[] = "20240404";  // YYYYMMDD

// " Build 2024.04.04"
std::string ReleaseText() {
    const std::string date = kBuildDate;
    // Cuts the eight YYYYMMDD digits at positions 0–3, 4–5 and 6–7 and joins them with dots after
    // " Build ".
    return " Build " + date.substr(0, 4) + "." + date.substr(4, 2) + "." + date.substr(6, 2);
}

}  // namespace

void STARTINIT() {
    LVMULTISELECTSET(Array{});
    LVSINGLESELECTSET(0);
}

void START(AppStart appStart) {
    STARTINIT();
    LANGUAGESET(2);
    APPLICATIONNAMESET(kApplicationName);
    APPSTARTBUILTSET(kBuiltText);
    APPRELEASESET(ReleaseText());
    STARTEX(appStart);
}

void STARTEX(AppStart appStart) {
    if (STARTISOPENED()) return;
    _APP app;
    SetAppObject_(&app);
    appStart(app);
    // Cleared before app goes out of scope, so the global pointer never refers to the destroyed
    // stack object.
    SetAppObject_(nullptr);
}

bool STARTISOPENED() {
    // FindWindow compares captions without regard to case.
    HWND running = ::FindWindowA(nullptr, RET_BUILD().c_str());
    if (!running) return false;
    ::SetForegroundWindow(running);
    return true;
}

}  // namespace brinsolate
