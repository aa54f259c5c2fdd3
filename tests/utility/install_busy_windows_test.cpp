// The busy windows where the lower layers wait for them: the retried file
// delete's message window and the index builder's progress window.
#include "utility/busy_windows/install_busy_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/files/locked_file.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "core/files/file_erase.h"
#include "owner_form.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/win32/windows_api.h"
#include "table_functions/index_progress_ui.h"
#include "utility/busy_windows/message_show_window.h"
#include "utility/busy_windows/progress_line.h"

namespace brinsolate {
namespace {

using testing::OwnerForm;

// The shown windows of this thread that hold a control with the id.
HWND ShownWindowWithControl(int controlId) {
    // Search carries the wanted id in and the first match out through the LPARAM. The callback is
    // a lambda without captures so that it converts to the plain function pointer
    // EnumThreadWindows takes, and it therefore cannot reach locals any other way.
    struct Search {
        int id;
        HWND found;
    } search{controlId, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) {
            auto& s = *reinterpret_cast<Search*>(data);
            // The !s.found test keeps the first visible window that holds the id, and later
            // matches are passed over. Returning TRUE lets the enumeration run over every
            // top-level window of the thread.
            if (::IsWindowVisible(window) && ::GetDlgItem(window, s.id) && !s.found) s.found = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    // nullptr when no visible window of this thread holds the id.
    return search.found;
}

std::string TextOf(HWND window) {
    // The zero-filled buffer gives an empty string if the call fails. Longer text is cut to 511
    // characters.
    char text[512] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(InstalledBusyWindows, ALockedFilesRetriedDeleteShowsAndClosesTheMessageWindow) {
    InstallBusyWindows();
    RecordingServices seam;
    testing::ScratchFolder scratch;
    const std::string locked = scratch.Write("R_PAYTOP.CDX", "x");
    // While the lock is held every erase attempt fails, so the retries run out and the message
    // window appears.
    testing::LockedFile hold(locked);
    OwnerForm owner;

    HWND shown = nullptr, shownOwner = nullptr;
    std::string message;
    seam.AnswerMessageBoxes({IDOK});  // the first failure, before the window
    // The second message box comes while the message window is up, so this callback captures the
    // window, its text and its owner at that moment. By the time VOFERASEEX returns the window is
    // already gone.
    seam.messageBoxScript.push_back([&](const MessageBoxRequest&) {
        shown = ShownWindowWithControl(WINMESSAGESHOW::kIdMessage);
        if (shown) message = TextOf(::GetDlgItem(shown, WINMESSAGESHOW::kIdMessage));
        // If no window was found, shown is nullptr and the ASSERT below reports it before the
        // owner is compared.
        shownOwner = ::GetWindow(shown, GW_OWNER);
        return IDOK;
    });
    EXPECT_FALSE(VOFERASEEX(&owner.form, locked, 2));

    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shownOwner, owner.form.HANDLE());
    EXPECT_EQ(message, "VOFEraseEx Trying Delete File : \r\n" + locked + "\r\nTrying: 1 Time(s) !");
    EXPECT_FALSE(::IsWindow(shown));  // closed when the delete gave up
    SetRetryMessageWindowFactory(nullptr);
}

TEST(InstalledBusyWindows, TheIndexBuilderGetsAProgressWindowHeldWithinItsPercentages) {
    InstallBusyWindows();
    OwnerForm owner;
    IndexProgressUi& ui = ProgressUi();
    auto window = ui.OpenProgressWindow(&owner.form);
    // The progress window is taken to be the first visible window of the thread that holds control
    // 103.
    HWND shown = ShownWindowWithControl(103);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(owner.form.HANDLE())) << "the build lets the queue through: the owner waits";

    window->SetCaption("Create file : r_paytop.cdx");
    ui.SetCaption(window->Info1(), "NOMOR,  NOMOR");
    ui.SetCaption(window->Info2(), "Record : 5 / 10");
    // Captions set through the UI are read back only after this pump.
    testing::PumpFor(2 * ProgressLine::kRepaintMilliseconds);  // a line shows its latest text in that time
    EXPECT_EQ(TextOf(shown), "Create file : r_paytop.cdx");
    EXPECT_EQ(dynamic_cast<FIXEDTEXT&>(*window->Info1()).CAPTION(), "NOMOR,  NOMOR");
    EXPECT_EQ(dynamic_cast<FIXEDTEXT&>(*window->Info2()).CAPTION(), "Record : 5 / 10");
    // The shown position is held within 0..100: 50 passes unchanged, 250 shows as 100, and -1
    // shows as 0.
    const struct { int given, shown; } positions[] = {{50, 50}, {250, 100}, {-1, 0}};
    for (const auto& p : positions) {
        ui.SetPosition(window->ProgressBar(), p.given);
        EXPECT_EQ(dynamic_cast<PROGRESSBAR&>(*window->ProgressBar()).POSITION(), p.shown) << p.given;
    }
    ui.ProcessQueuedMessages();

    window.reset();
    EXPECT_FALSE(::IsWindow(shown));
    EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE()));
    InstallProgressUi(nullptr);
}

}  // namespace
}  // namespace brinsolate
