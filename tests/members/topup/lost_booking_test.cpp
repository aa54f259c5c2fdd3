// A top-up whose answer was lost is booked once whatever comes between it
// and its repeat: a remark the server keeps trimmed, the program ended (or
// killed) and started again, a repeat the operator chose to book that was
// lost too.
#include "booking_fixture.h"
#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "link/server/book_once.h"
#include "live_server.h"

namespace brinsolate::test {
namespace {

const std::string kBookingPage(brinsolate::kTopUpPage);
const std::string kClockPage = "/jsphp/getserverdatetime.php";

// The first program of a restart test: "close;scope;member;sent" books a
// top-up of 4000 by payment type 2 whose answer is lost and ends as a
// program ends; "kill;..." is killed while its request runs, once the
// server has it (the scope's top-ups counted past `sent`). The test that
// starts it is the program that starts again.
constexpr const char* kFirstProgram = "BRI_LOST_BOOKING_FIRST_PROGRAM";
constexpr UINT kKilled = 77;

TEST(LostBookingFirstProgram, BooksATopUpAndEnds) {
    const std::string task = testing::Environment(kFirstProgram);
    if (task.empty()) GTEST_SKIP() << "the first program of a restart test";
    std::vector<std::string> parts;
    for (size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
        end = task.find(';', at);
        parts.push_back(task.substr(at, end - at));
    }
    ASSERT_EQ(parts.size(), 4u) << task;
    const std::string& mode = parts[0];
    const std::string& scope = parts[1];
    const int32_t member = std::stoi(parts[2]);
    const std::string sentAlready = "Ok:" + parts[3];
    APPLICATIONNAMESET("BrinsolateMembersTest");  // the starting test's key, which outlives this program
    OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    NewSession("WINETEST");
    testing::LogIn(Session(), scope);
    Session().SetTimeout(2000);
    if (mode == "kill") {
        // Killed once the server has the booking: its answer never comes.
        ::SetTimer(nullptr, 0, 50, nullptr);
        Session().SetMessagePump([scope, sentAlready] {
            MSG message;
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}
            if (testing::SwitchSettings(scope, "requests=" + kBookingPage) != sentAlready)
                ::TerminateProcess(::GetCurrentProcess(), kKilled);
        });
    }
    const auto booked = BookOnce(Session(), kBookingPage, {member, Value(2), Value(4000), "", "", "Type 2"},
                                 [](const std::string&) { return false; });
    ASSERT_TRUE(booked);
    EXPECT_EQ(booked->kind, AnswerKind::Lost) << booked->text;
}

class LostBooking : public BookingTest {
protected:
    // Runs this test program as the first program of a restart; answers its exit code.
    static DWORD RunFirstProgram(const std::string& mode, int32_t member, int sent) {
        char exe[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
        std::string line = std::string("\"") + exe + "\" --gtest_filter=LostBookingFirstProgram.*";
        const std::string task = mode + ";" + Scope() + ";" + std::to_string(member) + ";" + std::to_string(sent);
        ::SetEnvironmentVariableA(kFirstProgram, task.c_str());
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        const BOOL started =
            ::CreateProcessA(exe, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
        ::SetEnvironmentVariableA(kFirstProgram, nullptr);
        if (!started) return DWORD(-1);
        DWORD code = DWORD(-1);
        EXPECT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0) << "the first program did not end";
        ::GetExitCodeProcess(process.hProcess, &code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        return code;
    }
    // Bookings of the member's history, as its answer counts them.
    static std::string BookingsOf(int32_t id) {
        const std::string history = HistoryAnswer(id);
        return history.substr(0, history.find(','));
    }
    // TRUE once `ready` holds, polled until `seconds` have passed.
    static bool WithinSeconds(int seconds, const std::function<bool()>& ready) {
        const ULONGLONG end = ::GetTickCount64() + seconds * 1000ULL;
        while (!ready())
            if (::GetTickCount64() > end) return false;
            else ::Sleep(20);
        return true;
    }
    static void SwitchClock(bool readable) {
        ASSERT_EQ(testing::SwitchFault(Scope(), kClockPage, readable ? "" : "text", readable ? "" : "Not allowed !"),
                  "Ok:1");
    }
};

// The server keeps a remark without the blanks, tabs and line ends around
// it; the remark as typed, pasted with them, still finds the booking whose
// answer was lost, which is not sent again.
TEST_F(LostBooking, ARemarkTheServerKeepsTrimmedStillFindsTheLostTopUp) {
    const char* remarks[] = {"paid cash\t", "\t paid\tcash", "\r\npaid cash\r\n"};
    const int32_t id = AddMember("T-1", "Tab");
    int sent = 0;
    for (const char* remark : remarks) {
        SCOPED_TRACE(::testing::PrintToString(std::string(remark)));
        seam.messageBoxes.clear();
        LoseAnswersOf(kBookingPage);
        const auto [result, recorded] = SaveAmount<WINTOPUP>("T-1", 1000, true, remark);
        LoseAnswersOf(kBookingPage, false);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"}) << "found at once";
        EXPECT_EQ(Requests(kBookingPage), ++sent);
        EXPECT_EQ(BookingsOf(id), "{\"records\":" + std::to_string(sent));
        EXPECT_DOUBLE_EQ(recorded ? recorded->FSALDO : 0, 1000 * sent);
    }
}

// A top-up whose answer was lost is remembered across the program's end: a
// program that ended after the lost answer, or was killed while its request
// ran, leaves it to the next, which finds it booked and books nothing new;
// its receipt shows the payment type it went with.
TEST_F(LostBooking, ATopUpLostWhenItsProgramEndedIsFoundByTheNextProgram) {
    Settings("paymenttypes=2");
    const struct {
        const char* mode;
        DWORD exitCode;
    } cases[] = {{"close", 0}, {"kill", kKilled}};
    int member = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string kode = "R-" + std::to_string(++member);
        const int32_t id = AddMember(kode, "Restart");
        const int sentBefore = Requests(kBookingPage);
        // The server books, then holds its answer past the first program's time-out.
        ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "late", "5"), "Ok:1");
        SwitchClock(false);  // the first program cannot tell at once
        EXPECT_EQ(RunFirstProgram(c.mode, id, sentBefore), c.exitCode);
        SwitchClock(true);
        ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "", ""), "Ok:1");
        ASSERT_TRUE(WithinSeconds(10, [&] { return BookingsOf(id) == "{\"records\":1"; }))
            << "the first program's booking";

        NewSession("WINETEST");  // the program starts again
        testing::LogIn(Session(), Scope());
        seam.messageBoxes.clear();
        const auto [result, recorded] = SaveAmount<WINTOPUP>(kode.c_str(), 4000, true);
        EXPECT_EQ(result, 1);
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        EXPECT_EQ(seam.messageBoxes[0].caption, "Booked before");
        EXPECT_TRUE(seam.messageBoxes[0].text.starts_with("The top-up of 4.000,00 sent at "))
            << seam.messageBoxes[0].text;
        EXPECT_EQ(Requests(kBookingPage), sentBefore + 1) << "sent by the first program only";
        EXPECT_EQ(BookingsOf(id), "{\"records\":1");
        ASSERT_NE(recorded, nullptr);
        EXPECT_DOUBLE_EQ(recorded->FSALDO, 4000);
        EXPECT_EQ(recorded->DWLUNTIPID, 2u);
        EXPECT_EQ(recorded->CLUNTIPE, "Type 2");
    }
}

// The operator books again a top-up the history could not tell of; that
// repeat is lost too, before the server had it. The first booking's row was
// there before the repeat went, so it never stands for the repeat: the next
// Save finds the repeat not booked and books it.
TEST_F(LostBooking, ARowThereBeforeARepeatWentNeverStandsForIt) {
    const int32_t id = AddMember("Y-1", "Yes");
    SwitchClock(false);
    LoseAnswersOf(kBookingPage);
    EXPECT_EQ(SaveAmount<WINTOPUP>("Y-1", 4000, false).first, 0);  // booked, its answer lost
    LoseAnswersOf(kBookingPage, false);
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "drop", ""), "Ok:1");
    seam.messageBoxScript.assign(1, [](const MessageBoxRequest&) { return IDYES; });
    EXPECT_EQ(SaveAmount<WINTOPUP>("Y-1", 4000, false, "", 2).first, 0);  // the question; Yes, lost unbooked
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "", ""), "Ok:1");
    SwitchClock(true);
    EXPECT_EQ(SaveAmount<WINTOPUP>("Y-1", 4000, true).first, 1);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind(LostTopUpLead("4.000,00"), 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("The top-up of 4.000,00 for this member sent at ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[2].rfind(LostTopUpLead("4.000,00"), 0), 0u) << texts[2];
    EXPECT_EQ(texts[3], "Data successfully recorded !");
    EXPECT_EQ(Requests(kBookingPage), 3);
    EXPECT_EQ(BookingsOf(id), "{\"records\":2") << "the first booking and the one the operator asked for";
    EXPECT_NE(HistoryAnswer(id).find("\"saldo\":8000,"), std::string::npos) << HistoryAnswer(id);
}

}  // namespace
}  // namespace brinsolate::test
