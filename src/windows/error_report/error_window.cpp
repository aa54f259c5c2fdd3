/*
 * Builds and shows the fatal-error box. The error's facts become one text in the current language,
 * and that text goes to the clipboard before the box opens. While the task-modal box waits, a
 * thread timer replaces a single held screen picture every half second. After the box closes, a
 * Yes answer passes the last picture to SAVESCREENTOJPG. `heldCapture` is the state shared by
 * ERRORWINDOW and its timer procedure, and it is emptied once the box is gone.
 */
#include "windows/error_report/error_window.h"

#include "core/errors/error_window_text.h"
#include "core/errors/gather_facts.h"
#include "core/settings/global_settings.h"
#include "core/system/clipboard.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/services.h"
#include "windows/capture/save_screen.h"
#include "windows/capture/screen_capture.h"

namespace brinsolate {

namespace {

constexpr UINT kCaptureEveryMs = 500;
// MB_DEFBUTTON2 makes No the default button, so pressing Enter closes the box without saving a
// picture.
constexpr std::uint32_t kBoxStyle = MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2 | MB_TASKMODAL;

// The latest picture of the screen while the box is open; at most one.
BitmapHandle heldCapture;

}  // namespace

void CALLBACK ERRORWINDOWTIMER(HWND, UINT, UINT_PTR, DWORD) {
    heldCapture.reset();  // the old picture goes before the new one is taken
    heldCapture = COPYSCREENTOBITMAP(0, 0, 0, 0);
}

bool ERRORWINDOW(const ERROR* error, const std::string& message, std::uint32_t level) {
    BRI_FRAME("ERRORWINDOW", "Core Error Window");
    GLOBALERRORSET(true);
    const long language = LANGUAGEGET();
    const std::string body = ErrorWindowBody(GatherFatalErrorFacts(error, message, ActivationsFrom(level)), language);
    VOCLIPBOARDCOPY(body);

    // A timer without a window posts WM_TIMER to this thread, and the message box's own modal loop
    // dispatches it, so captures happen only while the box is open; SetTimer answers 0 when it
    // fails, hence the check before KillTimer.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, kCaptureEveryMs, ERRORWINDOWTIMER);
    Services().SoundBeep(0);
    const int answer =
        Services().ShowMessageBox({0, body + "\r\n\r\n" + ErrorWindowQuestion(language), "Error", kBoxStyle});
    if (timer) ::KillTimer(nullptr, timer);
    // If the box closed before the first 500 ms tick, no picture is held and nothing is saved.
    if (answer == IDYES && heldCapture) SAVESCREENTOJPG(nullptr, heldCapture.get());
    heldCapture.reset();
    // Every path answers true.
    return true;
}

}  // namespace brinsolate
