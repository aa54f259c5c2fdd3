// The start function run whole in this process, from its folder on drive C:
// (from_drive_c.sh), with windows of the test's own plugged into the seam:
// what holds at the login and inside the main window's loop, and what is
// left afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/files/file_checks.h"
#include "core/helpers/system_error.h"
#include "core/settings/global_settings.h"
#include "core/system/machine_info.h"
#include "core/system/program_path.h"
#include "platform/gui/app.h"
#include "platform/gui/event.h"
#include "platform/gui/window.h"
#include "platform/runtime/error.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/win32/handles.h"
#include "platform/gui/testing/modal_script.h"
#include "shell/login/operator_login.h"
#include "link/reader/session_card_key.h"
#include "shell/startup/app_start.h"
#include "shell/startup/lock_file.h"
#include "link/server/server_session.h"
#include "shell/startup/start_windows.h"
#include "windows/app/start.h"

namespace brinsolate {
namespace {

// Posted to the main window when it is made, so the look runs only once the main loop dispatches
// it.
constexpr UINT kLookAround = WM_APP + 1;

// With share mode 0 the open fails with a sharing violation only while another handle holds the
// file; a missing file fails with another error and counts as not held.
bool LockIsHeld() {
    FileHandle probe(::CreateFileA(AppLockFileName().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    // A probe that did open the file closes it when the handle goes out of scope.
    return !probe && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// A main window that, once the loop runs, lets the test look around and
// then closes itself.
class LookingMainWindow : public WINDOW {
public:
    // The message is posted from the constructor and so waits in the queue until START's loop
    // runs.
    LookingMainWindow(APP& app, std::function<void(WINDOW&)> look) : look_(std::move(look)) {
        CreateFramed(&app, WS_OVERLAPPEDWINDOW, 0, nullptr, 0);
        ::PostMessageA(HANDLE(), kLookAround, 0, 0);
    }
    LRESULT DISPATCH(EVENT& e) override {
        if (e.MESSAGE() != kLookAround) return WINDOW::DISPATCH(e);
        if (look_) look_(*this);
        // Ends the window right after the look, which lets START return.
        ENDWINDOW();
        return 0;
    }

private:
    std::function<void(WINDOW&)> look_;
};

// Records each login's mode and counts the main windows made, so a test can tell how far the start
// got.
class TestWindows : public StartWindows {
public:
    int RunLogin(APP&, StartMode mode) override {
        logins.push_back(mode);
        if (atLogin) atLogin();
        // 1, the default, goes on to the main window; the test setting 0 shows that any other
        // result opens none.
        return loginResult;
    }
    std::unique_ptr<WINDOW> MakeMainWindow(APP& app, StartMode) override {
        ++mainWindows;
        return std::make_unique<LookingMainWindow>(app, inLoop);
    }

    int loginResult = 1;
    std::function<void()> atLogin;
    std::function<void(WINDOW&)> inLoop;
    std::vector<StartMode> logins;
    int mainWindows = 0;
};

class Start : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's windows replace the program's; the previous ones are kept for TearDown.
        previousWindows_ = InstallStartWindows(&windows);
        // Installing an empty block only reads the current one, which is put back at once.
        previousBlock_ = InstallErrorBlock({});
        InstallErrorBlock(previousBlock_);
    }
    void TearDown() override {
        InstallStartWindows(previousWindows_);
        InstallErrorBlock(previousBlock_);  // the start-up installed the program's
        // Clears the error handler and card-key provider the start-up installed, so later tests do
        // not inherit them.
        SetSystemErrorHandler({});
        SetSessionCardKeyProvider({});
    }

    // The root of the program's drive plus "Temp_Pay": with "C:\" as the first three characters
    // this gives "C:\Temp_Pay".
    const std::string workstation = ProgramFolder().substr(0, 3) + "Temp_Pay";
    RecordingServices seam;
    TestWindows windows;

private:
    StartWindows* previousWindows_ = nullptr;
    ErrorBlock previousBlock_;
};

TEST_F(Start, RunsTheLoginThenTheMainWindowMaximisedWithTheLockHeld) {
    bool lookedAtLogin = false, lookedInLoop = false;
    windows.atLogin = [&] {
        lookedAtLogin = true;
        EXPECT_TRUE(LockIsHeld());
        EXPECT_TRUE(App().IsInstanceOf("_APP"_sym));
        // Read at the login, so it is already set before any login answer.
        EXPECT_EQ(LICENSETOGET(), "***BRINSOLATE***");
        EXPECT_EQ(Session().CCOMPUTER, VOGETCOMPUTERNAME());
        EXPECT_FALSE(Session().CCOMPUTER.empty());
        TheBranch().CACR120CODE = "A0B1C2";  // as a login answer fills it
        EXPECT_EQ(SessionCardKey(), "A0B1C2");
        EXPECT_EQ(RET_DIR_REPDB(), workstation + "\\Rep_DB\\");
        // The workstation's folder is made before the login, but the report folder is not.
        EXPECT_TRUE(DIREXIST(RET_DIR_REPDB()));
        EXPECT_EQ(RET_DIR_REPORT(), ProgramFolder() + "PayRep");
        EXPECT_FALSE(DIREXIST(RET_DIR_REPORT())) << "the report folder is not made";
        HWND splash = ::FindWindowA(nullptr, "Dialog Caption");
        EXPECT_TRUE(splash && ::IsWindowVisible(splash)) << "no splash over the login";
    };
    windows.inLoop = [&](WINDOW& mainWindow) {
        lookedInLoop = true;
        // Checked inside the loop, after the main window has been shown maximised.
        EXPECT_TRUE(::IsZoomed(mainWindow.HANDLE()));
        EXPECT_TRUE(LockIsHeld());
    };

    START(APP_START);

    EXPECT_TRUE(lookedAtLogin);
    EXPECT_TRUE(lookedInLoop);
    // One login in operator mode, since no switch on the command line chose another mode.
    EXPECT_EQ(windows.logins, std::vector<StartMode>{StartMode::Operator}) << "the test's command line has no switch";
    EXPECT_FALSE(LockIsHeld()) << "the lock outlives the start";
    EXPECT_EQ(seam.messageBoxes.size(), 0u);
    EXPECT_FALSE(App().IsInstanceOf("_APP"_sym));
}

TEST_F(Start, ALoginThatDoesNotAnswer1OpensNoMainWindow) {
    // Any answer other than 1 must stop the start before the main window.
    windows.loginResult = 0;
    START(APP_START);
    EXPECT_EQ(windows.logins.size(), 1u);
    EXPECT_EQ(windows.mainWindows, 0);
    EXPECT_FALSE(LockIsHeld());
}

TEST_F(Start, TheProgramsLoginClosedEndsTheProgram) {
    // No test windows, so the program's own login runs and the script clicks its close button.
    InstallStartWindows(nullptr);
    testing::ModalScript script({
        [] { return ::FindWindowA(nullptr, "User Login") != nullptr; },
        [] {
            EXPECT_TRUE(LockIsHeld());
            return testing::ClickControl(::FindWindowA(nullptr, "User Login"), WINLOGIN::kIdClose);
        },
    });
    START(APP_START);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(LockIsHeld());
    EXPECT_EQ(seam.messageBoxes.size(), 0u);
}

TEST_F(Start, AWorkstationFolderThatCannotBeMadeIsRetriedUntilTheOperatorSaysNo) {
    ::RemoveDirectoryA(RET_DIR_REPDB().c_str());
    ::RemoveDirectoryA(workstation.c_str());
    // A file takes the workstation folder's name, so making the folder fails.
    ASSERT_TRUE(FileHandle(
        ::CreateFileA(workstation.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)))
        << "a file in the folder's place";
    // Each failure box is answered OK; the first "Try again ?" is answered Yes and the second No,
    // giving four boxes in all.
    seam.AnswerMessageBoxes({IDOK, IDYES, IDOK, IDNO});

    START(APP_START);
    ::DeleteFileA(workstation.c_str());

    // After the No, the start ends before any login.
    EXPECT_TRUE(windows.logins.empty()) << "the program went on without its folder";
    EXPECT_FALSE(LockIsHeld());
    ASSERT_EQ(seam.messageBoxes.size(), 4u);
    // The even boxes report the failed folder; the odd ones ask to retry with Yes and No buttons.
    for (int i : {0, 2})
        EXPECT_TRUE(
            seam.messageBoxes[i].text.starts_with("[VODirMake] Failed creating directory " + workstation + " !"))
            << seam.messageBoxes[i].text;
    for (int i : {1, 3}) {
        EXPECT_EQ(seam.messageBoxes[i].text, "Try again ?");
        EXPECT_EQ(seam.messageBoxes[i].style & MB_TYPEMASK, static_cast<uint32_t>(MB_YESNO));
    }
}

}  // namespace
}  // namespace brinsolate
