// The please-wait and progress windows: shown and painted at once, the
// owner left usable, a real click on Cancel seen by a loop that lets the
// queue run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/settings/global_settings.h"
#include "owner_form.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/http/chttp.h"
#include "platform/win32/handles.h"
#include "utility/busy_windows/process_window.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

using testing::OwnerForm;
using testing::TextOf;

// The pixels a control shows now, read without letting anything paint first.
int PixelsOf(HWND control, COLORREF color) {
    // Reads the client area as it now stands on screen: BitBlt copies straight from the window's
    // DC, so the count shows what was painted before this call, not what a forced repaint would
    // draw.
    RECT client{};
    ::GetClientRect(control, &client);
    const testing::MemoryCanvas canvas(client.right, client.bottom, RGB(1, 2, 3));
    const WindowDc dc(control);
    ::BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, dc.get(), 0, 0, SRCCOPY);
    // Adds each comparison's 0 or 1, so the result is how many pixels are exactly `color`.
    int count = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) count += canvas.Pixel(x, y) == color;
    return count;
}

// The test web server of this run (scripts/with-wine.sh), with a database
// and fault switches of this test's own.
std::string ScopedServer(const std::string& scope) {
    // With BRI_TEST_SERVER unset the base is empty, so scope "utility_wait" yields just
    // "/utility_wait".
    const char* server = std::getenv("BRI_TEST_SERVER");
    return std::string(server ? server : "") + "/" + scope;
}

// Posts page, kind and arg to /_fault.php under the test's own scope and returns the server's
// reply; one test expects "Ok:1" after asking for "slow" with arg "1", and another sends an empty
// kind afterwards.
std::string SwitchFault(const std::string& scope, const std::string& page, const std::string& kind,
                        const std::string& arg = "") {
    CHTTP control("BrinsolateTest");
    return control.GETDOCUMENTBYFORM(ScopedServer(scope), "/_fault.php",
                                     "page=" + page + "&kind=" + kind + "&arg=" + arg);
}

// Sets the global language for one scope and restores it on destruction, so each case in the loop
// leaves the setting as it found it. LANGUAGESET returns the language it replaced, which is kept
// as a long and cast back.
class LanguageScope {
public:
    explicit LanguageScope(unsigned short language) : previous_(LANGUAGESET(language)) {}
    ~LanguageScope() { LANGUAGESET(static_cast<unsigned short>(previous_)); }

private:
    long previous_;
};

TEST(WaitWindow, ShowReturnsWithTheTextPaintedAndTheOwnerUsable) {
    const struct {
        unsigned short language;
        const char* text;
    } cases[] = {
        {1, "MOHON TUNGGU SEBENTAR, LAGI PROSES..."},
        {2, "PLEASE WAIT, IN PROCESS..."},
    };
    for (const auto& c : cases) {
        const LanguageScope language(c.language);
        OwnerForm owner;
        WINTUNGGU wait;
        ASSERT_TRUE(wait.INIT(&owner.form));
        // The owner must stay enabled because SHOW returns at once instead of running a modal
        // loop.
        wait.SHOW();  // no script: a modal loop would never return
        EXPECT_TRUE(wait.ISVISIBLE()) << c.language;
        EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE())) << c.language;
        EXPECT_EQ(TextOf(wait.HANDLE(), WINTUNGGU::kIdInfo), c.text);
        // The longer text has 37 characters, so 64 bytes hold either text and its terminator.
        char name[64] = {};
        ::GetWindowTextA(wait.HANDLE(), name, sizeof name);
        EXPECT_STREQ(name, c.text) << "its name in a window list and to a screen reader";
        HWND text = ::GetDlgItem(wait.HANDLE(), WINTUNGGU::kIdInfo);
        // Both the light green and the black must already be on screen with no pump in between,
        // which proves SHOW painted the text itself.
        EXPECT_GT(PixelsOf(text, RGB(128, 255, 128)), 0) << c.language;
        EXPECT_GT(PixelsOf(text, RGB(0, 0, 0)), 0) << c.language;

        wait.ENDDIALOG();
        EXPECT_TRUE(wait.DIALOGENDED());
        EXPECT_EQ(wait.HANDLE(), nullptr);
        EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE()));
    }
}

// Edit Member's Save: the form holds its input (disabled) while it saves
// under the please-wait window, then closes with no box between. Each
// window that goes leaves the window under it active, and the last one the
// focus where it was: the next key reaches it.
TEST(WaitWindow, EndingOverAFormThatHoldsItsInputLeavesTheWindowsUnderItActive) {
    OwnerForm owner;
    HWND edit = ::GetDlgItem(owner.form.HANDLE(), OwnerForm::kIdEdit);
    ::SetForegroundWindow(owner.form.HANDLE());
    ::SetFocus(edit);
    DIALOGWINDOW form;
    ASSERT_TRUE(form.INIT(&owner.form, "UtilityOwner", true));
    HWND formHandle = form.HANDLE();
    // Captured inside the script step, because the please-wait window is gone by the time
    // form.SHOW returns.
    HWND activeAfterWait = nullptr;
    testing::ModalScript script({[&] {
        ::EnableWindow(form.HANDLE(), FALSE);
        WINTUNGGU wait;
        if (wait.INIT(&form)) wait.SHOW();
        // Waits until the please-wait window is active, so that ENDDIALOG really has to hand
        // activation back.
        testing::PumpUntil([&] { return ::GetActiveWindow() == wait.HANDLE(); });
        wait.ENDDIALOG();
        activeAfterWait = ::GetActiveWindow();
        ::EnableWindow(form.HANDLE(), TRUE);
        // Ending the form returns form.SHOW below, after the single step has run.
        form.ENDDIALOG(1);
        return true;
    }});
    form.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(activeAfterWait, formHandle) << "the form, still saving, under the please-wait window";
    EXPECT_EQ(::GetActiveWindow(), owner.form.HANDLE()) << "the window under the form";
    EXPECT_EQ(::GetFocus(), edit);
    // Without shift the key arrives as "k", which is the text the edit must then hold.
    testing::PressKey('K');
    EXPECT_TRUE(testing::PumpUntil([&] { return TextOf(owner.form.HANDLE(), OwnerForm::kIdEdit) == "k"; }))
        << "a key after the form closed reached nothing";
}

TEST(WaitWindow, StandsInFrontOfASlowRequestUntilItsAnswer) {
    const std::string scope = "utility_wait";
    // The server is asked to make /_getcode.php slow, and the test below expects the request to
    // take at least one second.
    ASSERT_EQ(SwitchFault(scope, "/_getcode.php", "slow", "1"), "Ok:1");
    OwnerForm owner;
    WINTUNGGU wait;
    ASSERT_TRUE(wait.INIT(&owner.form));
    wait.SHOW();
    HWND handle = wait.HANDLE();

    // The GUI thread is inside the request; another thread looks meanwhile.
    bool shownDuringRequest = false;
    // Samples visibility halfway through the one-second request while the GUI thread is blocked in
    // it. The flag is read only after join, which orders the write before the read.
    std::thread watcher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        shownDuringRequest = ::IsWindowVisible(handle);
    });
    const auto start = std::chrono::steady_clock::now();
    CHTTP http("BrinsolateTest");
    const std::string answer = http.GETDOCUMENTBYFORM(ScopedServer(scope), "/_getcode.php", "");
    const auto took = std::chrono::steady_clock::now() - start;
    watcher.join();

    EXPECT_GE(took, std::chrono::seconds(1));
    // A prefix test: rfind from position 0 matches only at the start of the answer.
    EXPECT_EQ(answer.rfind("HTTP: ", 0), std::string::npos) << answer;
    EXPECT_TRUE(shownDuringRequest);
    EXPECT_TRUE(wait.ISVISIBLE());
    wait.ENDDIALOG();
    EXPECT_FALSE(::IsWindow(handle));
    // Sends an empty kind for the same page; its reply is not checked.
    SwitchFault(scope, "/_getcode.php", "");
}

TEST(ProcessWindow, ARealClickOnCancelStopsTheLoopThatLetsTheQueueRun) {
    OwnerForm owner;
    WINPROCESS progress;
    ASSERT_TRUE(progress.INIT(&owner.form));
    progress.ODCINFO1->CAPTION("Loading Data...");
    progress.SHOWBUTTONBATAL(true);
    progress.SHOW();
    EXPECT_TRUE(::IsWindowEnabled(owner.form.HANDLE()));

    // The upper bound only keeps the loop finite; the Cancel click at pass 10 is expected to end
    // it long before.
    const int count = 100000;
    int pass = 1;
    for (; pass <= count && !progress.LPROSESBATAL; ++pass) {
        // Lets the queue run on every pass; without it the click never reaches the button and
        // LPROSESBATAL stays false.
        ApplicationExec(1);
        progress.ODCINFO2->CAPTION("Record : " + std::to_string(pass) + " / " + std::to_string(count));
        // Integer percent, for example pass 10 gives 10 * 100 / 100000 = 0.
        progress.ODCPROGRESSBAR->POSITION(pass * 100 / count);
        if (pass == 10) testing::ClickWindow(progress.OCCBUTTONBATAL->HANDLE());
        // After the click, each pass sleeps 100 µs so the loop cannot reach its bound before the
        // click has been processed.
        if (pass > 10) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_LT(pass, count);
    EXPECT_TRUE(progress.LPROSESBATAL);
    EXPECT_FALSE(progress.LCONTINUEPROCESS);
    EXPECT_TRUE(progress.ISVISIBLE());  // the window stays until its caller ends it

    // A second press leaves the flags as they are.
    testing::ClickWindow(progress.OCCBUTTONBATAL->HANDLE());
    // Gives the second click 100 ms to be delivered before the flags are checked.
    testing::PumpFor(100);
    EXPECT_TRUE(progress.LPROSESBATAL);
    EXPECT_FALSE(progress.LCONTINUEPROCESS);
    progress.ENDDIALOG();
    EXPECT_EQ(progress.HANDLE(), nullptr);
}

TEST(ProcessWindow, ShowsAtItsOwnSizeWithTheCancelButtonOnlyOnRequest) {
    OwnerForm owner;
    WINPROCESS progress;
    ASSERT_TRUE(progress.INIT(&owner.form));
    EXPECT_EQ(progress.CAPTION(), APPLICATIONNAMEGET());
    EXPECT_EQ(progress.ODCINFO1->CAPTION(), APPLICATIONNAMEGET());
    EXPECT_EQ(progress.ODCINFO2->CAPTION(), "...");
    EXPECT_FALSE(progress.LPROSESBATAL);
    EXPECT_TRUE(progress.LCONTINUEPROCESS);

    const DIMENSION before = progress.SIZE();
    progress.SHOWBUTTONBATAL(false);
    // Even when asked to maximize, the window keeps its own size and is not zoomed.
    progress.SHOW(SW_SHOWMAXIMIZED);
    EXPECT_FALSE(::IsZoomed(progress.HANDLE()));
    EXPECT_EQ(progress.SIZE().HEIGHT, before.HEIGHT);
    EXPECT_EQ(progress.SIZE().WIDTH, before.WIDTH);
    EXPECT_FALSE(progress.OCCBUTTONBATAL->ISVISIBLE());
    EXPECT_FALSE(::IsWindowEnabled(progress.OCCBUTTONBATAL->HANDLE()));

    // Each call that shows the button makes the window taller by the button's height plus 5
    // pixels.
    const int grow = progress.OCCBUTTONBATAL->SIZE().HEIGHT + 5;
    progress.SHOWBUTTONBATAL(true);
    EXPECT_EQ(progress.SIZE().HEIGHT, before.HEIGHT + grow);
    EXPECT_TRUE(progress.OCCBUTTONBATAL->ISVISIBLE());
    EXPECT_TRUE(::IsWindowEnabled(progress.OCCBUTTONBATAL->HANDLE()));
    // A second call grows the window again, as the doubled height below shows.
    progress.SHOWBUTTONBATAL(true);
    EXPECT_EQ(progress.SIZE().HEIGHT, before.HEIGHT + 2 * grow);
    progress.ENDDIALOG();
}

TEST(ProcessWindow, HoldsTheBarWithinItsPercentages) {
    OwnerForm owner;
    WINPROCESS progress;
    ASSERT_TRUE(progress.INIT(&owner.form));
    // Values are clamped to the range 0 to 100: 150 shows as 100 and -5 as 0.
    const struct { int given, shown; } cases[] = {{40, 40}, {150, 100}, {-5, 0}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        progress.ODCPROGRESSBAR->POSITION(c.given);
        EXPECT_EQ(progress.ODCPROGRESSBAR->POSITION(), c.shown) << c.given;
    }
    progress.ENDDIALOG();
}

// Nothing waits to be painted in the control.
bool NothingToPaint(HWND control) { return !::GetUpdateRect(control, nullptr, FALSE); }

TEST(ProcessWindow, AnUnchangedLineOrBarIsNotPaintedAgain) {
    OwnerForm owner;
    WINPROCESS progress;
    ASSERT_TRUE(progress.INIT(&owner.form));
    progress.SHOW();
    progress.ODCINFO2->CAPTION("Record : 1 / 10");
    progress.ODCPROGRESSBAR->POSITION(10);
    // Three repaint periods let any repaint still pending from the first values complete, so the
    // checks below start from nothing to paint.
    testing::PumpFor(3 * ProgressLine::kRepaintMilliseconds);
    ASSERT_TRUE(NothingToPaint(progress.ODCINFO2->HANDLE()));
    ASSERT_TRUE(NothingToPaint(progress.ODCPROGRESSBAR->HANDLE()));

    // Setting the same text and position again must not invalidate either control.
    progress.ODCINFO2->CAPTION("Record : 1 / 10");
    progress.ODCPROGRESSBAR->POSITION(10);
    EXPECT_TRUE(NothingToPaint(progress.ODCINFO2->HANDLE()));
    EXPECT_TRUE(NothingToPaint(progress.ODCPROGRESSBAR->HANDLE()));
    progress.ENDDIALOG();
}

TEST(ProcessWindow, ALineRewrittenFasterThanItRepaintsShowsItsLatestText) {
    OwnerForm owner;
    WINPROCESS progress;
    ASSERT_TRUE(progress.INIT(&owner.form));
    progress.SHOW();
    // 500 rewrites in a tight loop, far faster than one repaint period.
    for (int pass = 1; pass <= 500; ++pass) progress.ODCINFO2->CAPTION("Record : " + std::to_string(pass));
    // The caption reports the latest text at once, even before any repaint.
    EXPECT_EQ(progress.ODCINFO2->CAPTION(), "Record : 500");
    testing::PumpFor(3 * ProgressLine::kRepaintMilliseconds);
    // After pumping, the control's own window text is the last one written, not an earlier one.
    EXPECT_EQ(TextOf(progress.HANDLE(), WINPROCESS::kIdInfo2), "Record : 500");
    progress.ENDDIALOG();
}

}  // namespace
}  // namespace brinsolate
