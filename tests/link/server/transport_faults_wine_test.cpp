// What the transport makes of a server that answers other than whole and in
// time: a redirect to another host, an answer cut short of its length or of
// its last chunk, an answer trickled past the session's time-out. Each ends
// in a request error whose text says why, as an answer that never came.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "keep_alive_server.h"
#include "loopback_listener.h"
#include "link/server/page_request.h"
#include "live_server.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/input_events.h"

namespace brinsolate {
namespace {

using testing::LogIn;
using testing::SwitchFault;

// The server takes scopes of up to 64 characters.
std::string FaultScope() {
    return ("tf_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())).substr(0, 64);
}

const std::string kClockPage = "/jsphp/getserverdatetime.php";

std::string RequestError(const std::string& path, const std::string& reason) {
    return "HTTP: Request error (Possible script php error or missing php document)\r\n/" + FaultScope() + path +
           "\r\n" + reason;
}

bool IsServerTime(const std::string& answer) { return std::regex_match(answer, std::regex("[0-9]{14}")); }

class TransportFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(testing::Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
        LogIn(session, FaultScope());
    }
    HttpAnswer PostPage() {
        session.DATARESET();
        return session.PostForm(kClockPage);
    }
    void SwitchOff(const std::string& page) { ASSERT_EQ(SwitchFault(FaultScope(), page, ""), "Ok:1"); }

    QZHTTP session;
};

// The form, with its process code and operator, goes nowhere but to the
// server of the address, and the session stays with that server.
TEST_F(TransportFaults, ARedirectIsARequestErrorNamingItsStatusAndPlaceAndIsNotFollowed) {
    // A port that listens and never answers: a request sent there would wait,
    // and whether one came is read without accepting it.
    test::LoopbackListener elsewhere;
    ASSERT_NE(elsewhere.Port(), 0);
    const std::string place = "http://127.0.0.1:" + std::to_string(elsewhere.Port()) + "/" + FaultScope() + kClockPage;
    session.SetTimeout(3000);  // a followed redirect would wait for the silent port this long
    for (const char* status : {"302", "307"}) {
        SCOPED_TRACE(status);
        ASSERT_EQ(SwitchFault(FaultScope(), kClockPage, "redirect", std::string(status) + " " + place), "Ok:1");
        const HttpAnswer answer = PostPage();
        EXPECT_EQ(answer.outcome, HttpOutcome::NoAnswer);
        EXPECT_EQ(answer.text,
                  RequestError(kClockPage, "The server answered " + std::string(status) + " and pointed to " + place +
                                               "; a redirect is not followed"));
        SwitchOff(kClockPage);
        const HttpAnswer next = PostPage();
        EXPECT_TRUE(IsServerTime(next.text)) << "the next request goes to the address's server\n" << next.text;
    }
    EXPECT_FALSE(elsewhere.Called()) << "the place the redirect named saw a request";
}

// WinINet ends such a body as if it were whole; the length the server gave
// it, or the chunked form an HTTP/1.0 request must not get, tells otherwise.
TEST_F(TransportFaults, AnAnswerCutShortOfItsLengthOrItsLastChunkIsNoAnswer) {
    const struct {
        const char* kind;
        const char* arg;  // the bytes sent, "" for half of the answer
        HttpOutcome outcome;
        std::string reason;  // "" for the whole answer
    } cases[] = {
        {"short", "", HttpOutcome::NoAnswer, "The server's answer was cut off before its end"},
        {"short", "0", HttpOutcome::NoAnswer, "The server's answer was cut off before its end"},
        {"short", "13", HttpOutcome::NoAnswer, "The server's answer was cut off before its end"},
        {"short", "14", HttpOutcome::Answered, ""},  // all of it, the length given
        {"unended", "", HttpOutcome::NoAnswer,
         "The server's answer came in chunks, which cannot be checked to be whole"},
        {"unended", "14", HttpOutcome::NoAnswer,
         "The server's answer came in chunks, which cannot be checked to be whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.arg);
        ASSERT_EQ(SwitchFault(FaultScope(), kClockPage, c.kind, c.arg), "Ok:1");
        const HttpAnswer answer = PostPage();
        EXPECT_EQ(answer.outcome, c.outcome);
        if (c.reason.empty()) EXPECT_TRUE(IsServerTime(answer.text)) << answer.text;
        else EXPECT_EQ(answer.text, RequestError(kClockPage, c.reason));
    }
    SwitchOff(kClockPage);
    EXPECT_TRUE(IsServerTime(PostPage().text));
}

// A server that sends its answer a byte at a time never lets a read time
// out; the session's time-out still ends the whole request, and the next
// request goes out on a connection of its own.
TEST_F(TransportFaults, AnAnswerTrickledPastTheTimeOutEndsAtTheTimeOut) {
    constexpr DWORD kTimeOut = 2000;
    ASSERT_EQ(SwitchFault(FaultScope(), kClockPage, "trickle", std::to_string(3 * kTimeOut / 1000)), "Ok:1");
    session.SetTimeout(kTimeOut);
    session.DATARESET();
    const ULONGLONG start = ::GetTickCount64();
    const HttpAnswer answer = session.PostForm(kClockPage);
    const ULONGLONG elapsed = ::GetTickCount64() - start;

    EXPECT_EQ(answer.outcome, HttpOutcome::NoAnswer);
    EXPECT_EQ(answer.text, RequestError(kClockPage, "The request timed out"));
    EXPECT_GE(elapsed, kTimeOut);
    EXPECT_LT(elapsed, kTimeOut + 2500) << "the trickle lasts " << 3 * kTimeOut << " ms";
    SwitchOff(kClockPage);
    EXPECT_TRUE(IsServerTime(PostPage().text));
}

// A top-level window that counts the keys it is handed.
class KeyCountingWindow {
public:
    KeyCountingWindow() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "BriKeyCountingWindow";
        ::RegisterClassA(&windowClass);
        handle_ = ::CreateWindowA("BriKeyCountingWindow", "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
        keys = 0;
    }
    ~KeyCountingWindow() { ::DestroyWindow(handle_); }
    KeyCountingWindow(const KeyCountingWindow&) = delete;
    KeyCountingWindow& operator=(const KeyCountingWindow&) = delete;

    HWND Handle() const { return handle_; }
    static inline int keys = 0;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message >= WM_KEYFIRST && message <= WM_KEYLAST) ++keys;
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    HWND handle_ = nullptr;
};

// A key pressed while the request runs, once.
void CALLBACK PressEnterOnce(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    testing::PressKey(VK_RETURN);
}

// The window that waits for the request holds its input (disabled, as a
// booking's dialog is). A key that reaches it meanwhile acts neither during
// the request nor after it, on what the answer opens.
TEST_F(TransportFaults, KeysForTheWindowThatWaitsForTheRequestAreDropped) {
    KeyCountingWindow window;
    ::SetForegroundWindow(window.Handle());
    ::SetFocus(window.Handle());
    const ULONGLONG limit = ::GetTickCount64() + 5000;
    while (::GetFocus() != window.Handle() && ::GetTickCount64() < limit) ApplicationExec(1);
    ASSERT_EQ(::GetFocus(), window.Handle()) << "the window never took the focus";
    ASSERT_EQ(SwitchFault(FaultScope(), kClockPage, "slow", "1"), "Ok:1");
    ::EnableWindow(window.Handle(), FALSE);
    ::SetTimer(nullptr, 0, 200, &PressEnterOnce);
    EXPECT_TRUE(IsServerTime(PostPage().text));
    ::EnableWindow(window.Handle(), TRUE);
    EXPECT_EQ(HIWORD(::GetQueueStatus(QS_KEY)), 0) << "a key is kept for later";
    EXPECT_EQ(KeyCountingWindow::keys, 0) << "the waiting window was handed a key";
}

// WinINet sends a request again, unasked, when the connection it reused for
// it closes before the answer: a server that keeps its connections (most do,
// and every gateway) would do a booking or a new member twice, the second
// refused or not. A page sent once goes on a new connection, kept for no
// other request, so that the server that dropped it after doing its work is
// not sent it again.
TEST(TransportOfAPageSentOnce, AConnectionClosedAfterThePageDidItsWorkIsNotSentItAgain) {
    const std::string page = "/jsphp/mutasidebet.php";
    test::KeepAliveServer server(page);
    ASSERT_NE(server.Port(), 0);
    QZHTTP session;
    session.CSERVER = "127.0.0.1:" + std::to_string(server.Port());
    session.SetTimeout(5000);
    ASSERT_EQ(PostPage(session, "/jsphp/mutasilist.php").outcome, HttpOutcome::Answered) << "a connection kept";
    const HttpAnswer answer = session.PostOnce(page, {});
    EXPECT_EQ(answer.outcome, HttpOutcome::NoAnswer);
    EXPECT_EQ(server.DroppedPageCame(), 1) << "the page went again";
}

}  // namespace
}  // namespace brinsolate
