/*
 * Runs the program from start to end: settings and work folders, the single-instance lock, the
 * registry object, the server session and the installed helpers, then login and the main window of
 * the mode the command line picks. A failed step before the windows returns at once; the lock is
 * released only after the windows finish.
 */
#include "shell/startup/app_start.h"

#include <memory>
#include <string>

#include "browsers/column_configuration/lv_column_configuration.h"
#include "core/boxes/message_boxes.h"
#include "core/files/folder_make.h"
#include "core/helpers/number_helpers.h"
#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "core/system/machine_info.h"
#include "core/system/program_path.h"
#include "data/windows/info_windows.h"
#include "platform/gui/window.h"
#include "platform/runtime/national_format.h"
#include "link/reader/session_card_key.h"
#include "shell/startup/command_line.h"
#include "shell/startup/lock_file.h"
#include "shell/startup/regional_check.h"
#include "link/server/server_session.h"
#include "shell/startup/splash_screen.h"
#include "shell/startup/start_windows.h"
#include "table_functions/table_driver.h"
#include "utility/busy_windows/install_busy_windows.h"
#include "utility/edit_key_windows/install_edit_key_windows.h"
#include "windows/app/app_object.h"
#include "windows/error_report/error_handler.h"

namespace brinsolate {
namespace {

constexpr std::uint16_t kYesIsDefault = 1;

// A work folder with all its parents. One that cannot be made has been
// reported by the folder box; the operator may try again or end the program.
bool MakeWorkFolder(const std::string& folder) {
    // The loop repeats until the folder exists or the operator answers No, and a No ends the
    // start.
    while (!DIRMAKE_NOEXIST(nullptr, folder, false))
        if (!BOXASK(nullptr, "Try again ?", kYesIsDefault)) return false;
    return true;
}

void RunWindows(_APP& app, StartMode mode) {
    StartWindows& windows = ProgramStartWindows();
    // Any login result other than 1 ends the start without a main window.
    if (windows.RunLogin(app, mode) != 1) return;
    // The window is owned here, so it outlives EXEC and is freed when RunWindows returns.
    const std::unique_ptr<WINDOW> mainWindow = windows.MakeMainWindow(app, mode);
    if (!mainWindow) return;
    mainWindow->SHOW(SW_SHOWMAXIMIZED);
    app.EXEC(0, mainWindow.get());  // until the main window is gone
}

}  // namespace

void APP_START(_APP& app) {
    SetNationalSettings(NationalSettings{});

    SPLASHSCREEN splash;
    if (splash.INIT(&app)) splash.SHOW();

    const std::string programFolder = ProgramFolder();
    // The workstation folder sits on the program's drive root: a program folder "C:\Pay\" gives
    // "C:\Temp_Pay", and reports go to "C:\Pay\PayRep".
    const std::string workstation = DIR_WORKSTATION_SET(programFolder.substr(0, 3) + "Temp_Pay");
    DIR_REPORT_SET(programFolder + "PayRep");
    if (!MakeWorkFolder(workstation) || !MakeWorkFolder(RET_DIR_REPDB())) return;

    VORANDOM(Value(0));
    // A failure here returns before any lock is held, so nothing is left to release.
    if (!ISREGIONALSETTINGOK() || !APPLOCKFILEOPEN()) return;

    LICENSETOSET("***BRINSOLATE***");
    // From here on the APPREG functions reach the registry instead of answering "" or 0.
    OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    NewSession(VOGETCOMPUTERNAME());
    InstallErrorHandler();
    TableAreas();  // the table driver links itself to the error handling
    // The provider reads the branch on each call, so a later change of branch gives the new key.
    SetSessionCardKeyProvider([] { return TheBranch().CACR120CODE; });
    InstallBusyWindows();
    InstallEditKeyWindows();  // F1 and "c" in the edits
    InstallColumnConfigurationDialog();
    InstallDatabaseInfoWindow();  // Ctrl+Shift+F12

    RunWindows(app, IsBalanceCheckCommandLine(::GetCommandLineA()) ? StartMode::BalanceCheck : StartMode::Operator);
    APPLOCKFILECLOSE();
}

}  // namespace brinsolate
