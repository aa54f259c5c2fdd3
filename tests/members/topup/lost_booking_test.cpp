// A top-up whose answer was lost is booked once whatever comes between it
// and its repeat: a remark the server keeps trimmed, the program ended (or
// killed) and started again, a repeat the operator chose to book that was
// lost too, an answer that was not the server's own, a top-up held on the
// way, days between, a step of the computer's clock.
#include <utility>

#include "booking_fixture.h"
#include "core/registry/registry_functions.h"
#include "first_program.h"
#include "link/server/server_clock.h"
#include "live_server.h"
#include "platform/gui/app.h"
#include "platform/runtime/national_format.h"

namespace brinsolate::test {
namespace {

const std::string kBookingPage = "/jsphp/mutasidebet.php";
const std::string kClockPage = "/jsphp/getserverdatetime.php";
const std::string kHistoryPage = "/jsphp/mutasilist.php";

// The server's clock as its page writes it, `minutes` from now on it.
std::string ServerClockIn(long long minutes) {
    const std::string now = testing::PostForm(Session(), kClockPage, {});
    const std::optional<ServerClock> clock = ReadServerClock(now);
    if (!clock || !ClockMinutes(*clock)) return "";
    const long long then = *ClockMinutes(*clock) + minutes;
    char text[16];
    const Date day = Date::FromYMD(1970, 1, 1).AddDays(then / 1440);
    std::snprintf(text, sizeof text, "%04d%02d%02d%02lld%02lld00", day.Year(), day.Month(), day.Day(), then % 1440 / 60,
                  then % 60);
    return text;
}

class LostBooking : public BookingTest {
protected:
    // Bookings of the member's history, as its answer counts them.
    static std::string BookingsOf(int32_t id) {
        const std::string history = HistoryAnswer(id);
        return history.substr(0, history.find(','));
    }
    // A new session whose login read the server's clock as `clock` (a
    // text of ServerClockIn): the clock page answers it until SwitchClock(true).
    static void LogInUnderServerClock(const std::string& clock) {
        ASSERT_FALSE(clock.empty()) << "the server's clock does not read";
        ASSERT_EQ(testing::SwitchFault(Scope(), kClockPage, "text", clock), "Ok:1");
        NewSession("WINETEST");
        testing::LogIn(Session(), Scope());
    }
    // Saves the top-up of 4.000 for `kode` again, with No to its question,
    // and answers the texts of the Save's boxes: the lost box first, then a
    // question naming a row alike that nothing places as this one.
    std::vector<std::string> SaveAgainAskedForARowAlike(const char* kode) {
        seam.messageBoxScript.assign(1, [](const MessageBoxRequest&) { return IDNO; });
        EXPECT_EQ(SaveAmount<WINTOPUP>(kode, 4000, false).first, 0);
        SwitchClock(true);
        const std::vector<std::string> texts = BoxTexts();
        EXPECT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
        if (texts.size() != 2) return texts;
        EXPECT_EQ(texts[0].rfind(LostTopUpLead("4.000,00"), 0), 0u) << texts[0];
        EXPECT_NE(
            texts[1].find(" got no answer and may have been booked; the member's history shows one alike booked on "),
            std::string::npos)
            << texts[1];
        return texts;
    }
    static void SwitchClock(bool readable) { Refuse(kClockPage, !readable); }
    // The server books a top-up of `amount` for the member `kode` (of id
    // `id`) after the program gave up on its answer, so the look-up at once
    // does not find it: the next Save meets it lost.
    void LoseATopUp(const char* kode, int32_t id, int amount) {
        LoseAnswersOf(kBookingPage, true, "slow");
        EXPECT_EQ(SaveAmount<WINTOPUP>(kode, amount, false).first, 0);
        LoseAnswersOf(kBookingPage, false);
        ASSERT_TRUE(WithinSeconds(20, [&] { return BookingsOf(id) == "{\"records\":1"; })) << "the held top-up";
    }
    // `page` answers "Not allowed !" (or its own answer again).
    static void Refuse(const std::string& page, bool refused = true) {
        ASSERT_EQ(testing::SwitchFault(Scope(), page, refused ? "text" : "", refused ? "Not allowed !" : ""), "Ok:1");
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
// its receipt shows the payment type it went with. The next program may
// write the server's address another way: it is the same server.
TEST_F(LostBooking, ATopUpLostWhenItsProgramEndedIsFoundByTheNextProgram) {
    Settings("paymenttypes=2");
    const std::string address = testing::ScopedServer(Scope());
    const struct {
        const char* mode;
        DWORD exitCode;
        std::string address;  // the next program's
    } cases[] = {{"close", 0, address}, {"kill", kKilled, address}, {"close", 0, "HTTP://" + address}};
    int member = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + (" " + c.address));
        const std::string kode = "R-" + std::to_string(++member);
        const int32_t id = AddMember(kode, "Restart");
        const int sentBefore = Requests(kBookingPage);
        // The server books after the first program's time-out: it cannot tell at once.
        ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "slow", "5"), "Ok:1");
        EXPECT_EQ(RunFirstProgram({c.mode, "top-up", Scope(), std::to_string(id), sentBefore}), c.exitCode);
        ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "", ""), "Ok:1");
        ASSERT_TRUE(WithinSeconds(10, [&] { return BookingsOf(id) == "{\"records\":1"; }))
            << "the first program's booking";

        seam.now = ComputerClockNow();
        NewSession("WINETEST");  // the program starts again
        testing::LogIn(Session(), Scope());
        Session().CSERVER = c.address;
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

// The server books a top-up and answers it, but the program's end (a
// WM_QUIT that came while the request ran) cuts its success box and its
// receipt short: the operator saw nothing of it. Saved again after the
// program started anew, the same top-up is found booked, and nothing new is
// booked.
TEST_F(LostBooking, ATopUpWhoseBoxTheProgramsEndCutShortIsFoundByTheNextProgram) {
    const int32_t id = AddMember("Q-1", "Quit");
    WINTOPUP dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("Q-1")));
    dialog.ODCTOPUP->VALUE(Value(4000));
    bool quit = true;
    Session().SetMessagePump([&] {
        if (std::exchange(quit, false)) ::PostQuitMessage(0);
        ApplicationExec(1);
    });
    RunModal(dialog, {[&] {
                 return ::PostMessageA(::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) !=
                        FALSE;
             }});
    Session().SetMessagePump([] { ApplicationExec(1); });
    MSG message;
    EXPECT_TRUE(::PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the program's end";
    EXPECT_FALSE(quit) << "the request let the queue run";
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");

    NewSession("WINETEST");  // the program starts again
    testing::LogIn(Session(), Scope());
    seam.messageBoxes.clear();
    const auto [result, recorded] = SaveAmount<WINTOPUP>("Q-1", 4000, true);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(seam.messageBoxes.size(), 1u) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(seam.messageBoxes[0].caption, "Booked before");
    EXPECT_EQ(Requests(kBookingPage), 1) << "booked by the first Save only";
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");
    ASSERT_NE(recorded, nullptr);
    EXPECT_DOUBLE_EQ(recorded->FSALDO, 4000);

    // Its box seen this time, the same top-up again is the customer's next one.
    seam.messageBoxes.clear();
    EXPECT_EQ(SaveAmount<WINTOPUP>("Q-1", 4000, true).first, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"});
    EXPECT_EQ(BookingsOf(id), "{\"records\":2");
}

// The operator books again a top-up the history could not tell of (the
// server's clock could not be read, so the time its row bears places it
// nowhere); that
// repeat is lost too, before the server had it. The first booking's row was
// there before the repeat went, so it never stands for the repeat: the next
// Save finds the repeat not booked and, as it may still reach the server,
// asks before it books it.
TEST_F(LostBooking, ARowThereBeforeARepeatWentNeverStandsForIt) {
    const int32_t id = AddMember("Y-1", "Yes");
    SwitchClock(false);
    LoseATopUp("Y-1", id, 4000);
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "drop", ""), "Ok:1");
    seam.messageBoxScript.assign(1, [](const MessageBoxRequest&) { return IDYES; });
    EXPECT_EQ(SaveAmount<WINTOPUP>("Y-1", 4000, false, "", 2).first, 0);  // the question; Yes, lost unbooked
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "", ""), "Ok:1");
    SwitchClock(true);
    seam.messageBoxScript.assign(1, [](const MessageBoxRequest&) { return IDYES; });
    EXPECT_EQ(SaveAmount<WINTOPUP>("Y-1", 4000, true).first, 1);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 5u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind(LostTopUpLead("4.000,00"), 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("The top-up of 4.000,00 for this member sent at ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[2].rfind(LostTopUpLead("4.000,00"), 0), 0u) << texts[2];
    EXPECT_NE(texts[3].find("is not in the member's history yet; it may still reach the server until "),
              std::string::npos)
        << texts[3];
    EXPECT_EQ(texts[4], "Data successfully recorded !");
    EXPECT_EQ(Requests(kBookingPage), 3);
    EXPECT_EQ(BookingsOf(id), "{\"records\":2") << "the first booking and the one the operator asked for";
    EXPECT_NE(HistoryAnswer(id).find("\"saldo\":8000,"), std::string::npos) << HistoryAnswer(id);
}

// An answer that is not the server's own (a gateway's 504 page, blanks, a
// notice before "Ok:", PHP's error page after the booking) is a lost answer,
// not a refusal: the booking the server made is found in the history, and a
// Save books it once.
TEST_F(LostBooking, AnAnswerThatIsNotTheServersOwnIsLookedUpNotTakenForARefusal) {
    const char* answers[] = {
        "504 <html><head><title>504 Gateway Time-out</title></head><body>nginx</body></html>",
        "200 ",
        "200 \nNotice: Undefined variable: x in /srv/jsphp/mutasidebet.php on line 9\n{answer}",
        "500 <br />\n<b>Fatal error</b>: Out of memory in /srv/lib/booking.php on line 40<br />",
    };
    const int32_t id = AddMember("G-1", "Gateway");
    int sent = 0;
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        seam.messageBoxes.clear();
        ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "replaced", answer), "Ok:1");
        const auto [result, recorded] = SaveAmount<WINTOPUP>("G-1", 700, true);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data successfully recorded !"}) << "found at once";
        EXPECT_EQ(Requests(kBookingPage), ++sent);
        EXPECT_EQ(BookingsOf(id), "{\"records\":" + std::to_string(sent));
        EXPECT_DOUBLE_EQ(recorded ? recorded->FSALDO : 0, 700 * sent);
    }
    // A page not of the server that did nothing: the box says the top-up may
    // have been booked, in a short sentence with the page's first words, not the page.
    seam.messageBoxes.clear();
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "text", "<html><body>502 Bad Gateway</body></html>"), "Ok:1");
    EXPECT_EQ(SaveAmount<WINTOPUP>("G-1", 700, false).first, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{LostTopUpLead("700,00") +
                                                   "The answer that came was not the page's own: \"502 Bad Gateway\""});
    EXPECT_EQ(BookingsOf(id), "{\"records\":" + std::to_string(sent));
}

// A top-up held on the way reaches the server after the program gave up on
// it. While it may still arrive, not finding it in the history does not
// mean it was not booked: a Save at once asks (No sends nothing), and once it
// arrived the next Save finds it.
TEST_F(LostBooking, ATopUpHeldOnTheWayIsNotSentAgainWhileItMayStillArrive) {
    const int32_t id = AddMember("H-1", "Held");
    LoseAnswersOf(kBookingPage, true, "slow");  // it reaches the page five seconds later
    EXPECT_EQ(SaveAmount<WINTOPUP>("H-1", 4000, false).first, 0);
    LoseAnswersOf(kBookingPage, false);
    EXPECT_EQ(SaveAmount<WINTOPUP>("H-1", 4000, false).first, 0);  // at once: the question, No
    EXPECT_EQ(Requests(kBookingPage), 1) << "not sent again while it may still arrive";
    ASSERT_TRUE(WithinSeconds(20, [&] { return BookingsOf(id) == "{\"records\":1"; })) << "the held top-up";
    EXPECT_EQ(SaveAmount<WINTOPUP>("H-1", 4000, true).first, 1);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind(LostTopUpLead("4.000,00"), 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("The top-up of 4.000,00 for this member sent at ", 0), 0u) << texts[1];
    EXPECT_NE(texts[1].find(" got no answer and is not in the member's history yet; it may still reach the server "
                            "until "),
              std::string::npos)
        << texts[1];
    EXPECT_TRUE(texts[1].ends_with(": No sends nothing, and saving it again looks again\r\n\r\nBook this top-up now ?"))
        << texts[1];
    EXPECT_TRUE(texts[2].starts_with("The top-up of 4.000,00 sent at ")) << texts[2];
    EXPECT_EQ(Requests(kBookingPage), 1);
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");
}

// The history read before a top-up answers short (an empty list: a cache, a
// stale replica), and the top-up is lost before the server had it. A top-up
// alike booked earlier then stands after what was read, but its time (the
// server's clock as the program read it) puts it before the sending: it is
// never taken for the lost one. Saved again, the operator is asked, the
// question naming that row; No books nothing.
TEST_F(LostBooking, AnEarlierTopUpAlikeIsNeverTakenForOneLostAfterAShortRead) {
    const int32_t id = AddMember("S-1", "Short");
    ASSERT_EQ(Book(kBookingPage.c_str(), id, "4000").rfind("Ok:", 0), 0u);
    const std::string earlier = HistoryAnswer(id);
    const size_t time = earlier.find("\"pukul\":\"");
    ASSERT_NE(time, std::string::npos) << earlier;
    // The program reads the server's clock five minutes on (set back since): the row bears an earlier time.
    ASSERT_NO_FATAL_FAILURE(LogInUnderServerClock(ServerClockIn(5)));
    ASSERT_EQ(testing::SwitchFault(Scope(), kHistoryPage, "text", "{\"records\":0,\"rows\":[]}"), "Ok:1");
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "drop", ""), "Ok:1");
    EXPECT_EQ(SaveAmount<WINTOPUP>("S-1", 4000, false).first, 0);  // lost
    Refuse(kHistoryPage, false);
    ASSERT_EQ(testing::SwitchFault(Scope(), kBookingPage, "", ""), "Ok:1");
    const std::vector<std::string> texts = SaveAgainAskedForARowAlike("S-1");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].rfind("The top-up of 4.000,00 for this member sent at ", 0), 0u) << texts[1];
    EXPECT_NE(texts[1].find(" at " + earlier.substr(time + 9, 5) + "; check"), std::string::npos)
        << "the earlier row: " << texts[1];
    EXPECT_EQ(BookingsOf(id), "{\"records\":1") << "the earlier top-up alone";
}

// The server lists a history by date and time (one minute's bookings the
// newest first) and its clock is ten minutes behind the one the program
// read: a top-up it booked after the program gave up stands before the row
// read before the sending, or after it with a time before the sending.
// Saved again, it is put to the operator naming its row, and No books
// nothing: one row, never a second booking unasked.
TEST_F(LostBooking, ATopUpLostUnderAHistoryListedByTimeIsPutToTheOperator) {
    Settings("historyorder=time");
    const int32_t id = AddMember("H-1", "ByTime");
    ASSERT_EQ(Book(kBookingPage.c_str(), id, "1000").rfind("Ok:", 0), 0u);
    ASSERT_NO_FATAL_FAILURE(LogInUnderServerClock(ServerClockIn(10)));
    LoseAnswersOf(kBookingPage, true, "slow");
    EXPECT_EQ(SaveAmount<WINTOPUP>("H-1", 4000, false).first, 0);
    LoseAnswersOf(kBookingPage, false);
    ASSERT_TRUE(WithinSeconds(20, [&] { return BookingsOf(id) == "{\"records\":2"; })) << "the held top-up";
    SaveAgainAskedForARowAlike("H-1");
    EXPECT_EQ(Requests(kBookingPage), 2) << "the earlier row's and the lost one's";
    EXPECT_EQ(BookingsOf(id), "{\"records\":2");
}

// A top-up lost two days ago, never saved again, is found in the history
// and put to the operator with the day it was sent and the row found. No
// keeps that booking as this one: "Booked before" with its receipt, nothing
// booked now, and the dialog ends, so that no second Save books it. Yes
// books a new one alike (the customer pays again).
TEST_F(LostBooking, ATopUpLostDaysAgoIsBookedAgainOnlyOnYes) {
    const struct {
        const char* kode;
        bool yes;
        int bookings;
        const char* caption;
    } cases[] = {{"D-1", false, 1, "Booked before"}, {"D-2", true, 2, "Successfully"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kode);
        const int32_t id = AddMember(c.kode, "Days");
        const int sentBefore = Requests(kBookingPage);
        ASSERT_NO_FATAL_FAILURE(LogInUnderServerClock(ServerClockIn(-2 * 1440)));
        const LocalTime today = seam.now;
        seam.now.date = today.date.AddDays(-2);
        LoseATopUp(c.kode, id, 100000);
        seam.now = today;
        SwitchClock(true);
        NewSession("WINETEST");  // days later, the program starts again
        testing::LogIn(Session(), Scope());

        seam.messageBoxes.clear();
        seam.messageBoxScript.assign(1, [&](const MessageBoxRequest&) { return c.yes ? IDYES : IDNO; });
        const auto [result, recorded] = SaveAmount<WINTOPUP>(c.kode, 100000, true);
        EXPECT_EQ(result, 1) << "the dialog ends either way";
        ASSERT_EQ(seam.messageBoxes.size(), 2u) << ::testing::PrintToString(BoxTexts());
        // On this computer's clock, the one the operator reads.
        const std::string sentOn = "on " + DateToText(today.date.AddDays(-2)) + " at 10:20";
        const std::string& question = seam.messageBoxes[0].text;
        EXPECT_EQ(question.rfind("The top-up of 100.000,00 for this member sent " + sentOn +
                                     " got no answer; the member's history shows it booked on ",
                                 0),
                  0u)
            << question;
        EXPECT_TRUE(
            question.ends_with(": No keeps that booking as this one and books nothing now\r\n\r\n"
                               "Book this top-up now ?"))
            << question;
        EXPECT_EQ(seam.messageBoxes[1].caption, c.caption);
        if (!c.yes) {
            EXPECT_EQ(seam.messageBoxes[1].text,
                      "The top-up of 100.000,00 sent " + sentOn + " was booked then; nothing new was booked now");
        }
        EXPECT_EQ(Requests(kBookingPage), sentBefore + (c.yes ? 2 : 1));
        EXPECT_EQ(BookingsOf(id), "{\"records\":" + std::to_string(c.bookings));
        ASSERT_NE(recorded, nullptr);
        EXPECT_DOUBLE_EQ(recorded->FSALDO, 100000 * c.bookings) << "the receipt's balance";
    }
}

// The search is bound by the server's time of the sending, never by this
// computer's clock: when the computer counts less time since the sending
// than the server did (its clock set back at the restart), the booking is
// still found, and nothing is booked twice.
TEST_F(LostBooking, ATopUpIsFoundWhateverTheComputersClockDidSinceItWasSent) {
    const int32_t id = AddMember("C-1", "Clock");
    LoseATopUp("C-1", id, 4000);
    const std::string later = ServerClockIn(5);
    ASSERT_FALSE(later.empty());
    if (later.substr(8, 4) < "0010") GTEST_SKIP() << "five minutes from now is another day on the server";
    ASSERT_NO_FATAL_FAILURE(LogInUnderServerClock(later));

    EXPECT_EQ(SaveAmount<WINTOPUP>("C-1", 4000, true).first, 1);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_TRUE(texts[1].starts_with("The top-up of 4.000,00 sent at ")) << texts[1];
    EXPECT_EQ(Requests(kBookingPage), 1);
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");
}

// A top-up whose answer was lost, found in the history an hour after it
// went: the customer may be paying again, so the booking found does not
// answer the Save on its own. The operator is asked, and Yes books anew.
TEST_F(LostBooking, ATopUpFoundAnHourAfterItWentIsNoAnswerWithoutTheOperator) {
    const int32_t id = AddMember("A-1", "An hour");
    LoseATopUp("A-1", id, 4000);
    ASSERT_NO_FATAL_FAILURE(LogInUnderServerClock(ServerClockIn(60)));

    seam.messageBoxes.clear();
    seam.messageBoxScript.assign(1, [](const MessageBoxRequest&) { return IDYES; });
    const auto [result, recorded] = SaveAmount<WINTOPUP>("A-1", 4000, true);
    SwitchClock(true);
    EXPECT_EQ(result, 1);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind("The top-up of 4.000,00 for this member sent ", 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find(" got no answer; the member's history shows it booked on "), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "Data successfully recorded !");
    EXPECT_EQ(Requests(kBookingPage), 2);
    EXPECT_EQ(BookingsOf(id), "{\"records\":2") << "the one found, and the new one";
    ASSERT_NE(recorded, nullptr);
    EXPECT_DOUBLE_EQ(recorded->FSALDO, 8000);
}

// A top-up lost under one name of the server and saved again under another
// (127.0.0.1 and localhost), which may be the same server: what the history
// shows there cannot be told apart, so the operator is asked, with the
// address it went to; No books nothing.
TEST_F(LostBooking, ATopUpLostUnderAnotherNameOfTheServerIsPutToTheOperator) {
    const int32_t id = AddMember("N-1", "Name");
    LoseATopUp("N-1", id, 4000);
    const std::string address = testing::ScopedServer(Scope());  // 127.0.0.1:PORT/scope
    NewSession("WINETEST");                                      // the program starts again, its server named otherwise
    testing::LogIn(Session(), Scope());
    Session().CSERVER = "localhost" + address.substr(address.find(':'));

    seam.messageBoxes.clear();
    EXPECT_EQ(SaveAmount<WINTOPUP>("N-1", 4000, false).first, 0);  // the question, No
    ASSERT_EQ(seam.messageBoxes.size(), 1u) << ::testing::PrintToString(BoxTexts());
    const std::string& question = seam.messageBoxes[0].text;
    EXPECT_EQ(question.rfind("The top-up of 4.000,00 for this member sent at ", 0), 0u) << question;
    EXPECT_TRUE(question.ends_with(" to http://" + address +
                                   " got no answer and may have been booked there; check the member's history "
                                   "before booking it again\r\n\r\nBook this top-up now ?"))
        << question;
    EXPECT_EQ(Requests(kBookingPage), 1);
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");
}

// A top-up lost, and repeated with this computer's clock a week ahead (set
// wrong, or set back before the sending) while the server's clock cannot be
// read: the lost record holds the server's time of its sending, so it is
// kept, and found; nothing is booked again.
TEST_F(LostBooking, ALostTopUpIsKeptWhileTheServersClockCannotBeRead) {
    const int32_t id = AddMember("W-1", "Week");
    LoseATopUp("W-1", id, 4000);
    SwitchClock(false);
    seam.now.date = seam.now.date.AddDays(8);
    NewSession("WINETEST");  // the program starts again, and cannot read the server's clock
    testing::LogIn(Session(), Scope());

    seam.messageBoxes.clear();
    const auto [result, recorded] = SaveAmount<WINTOPUP>("W-1", 4000, true);  // the question, No: the one found
    SwitchClock(true);
    EXPECT_EQ(result, 1);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[0].find(" got no answer; the member's history shows it booked on "), std::string::npos) << texts[0];
    EXPECT_EQ(seam.messageBoxes[1].caption, "Booked before");
    EXPECT_EQ(Requests(kBookingPage), 1);
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");
}

// A top-up lost, whose record in the registry no longer reads whole (its
// member's id damaged): it may be any booking, so the operator is asked
// before the next booking, and No books nothing.
TEST_F(LostBooking, ALostTopUpWhoseRecordNoLongerReadsIsPutToTheOperator) {
    const int32_t id = AddMember("R-1", "Record");
    LoseATopUp("R-1", id, 4000);
    const std::vector<std::string> records = RegistrySectionSubkeys("SentRequests");
    ASSERT_EQ(records.size(), 1u);
    QZREGWRITESTRING("SentRequests\\" + records[0], "Member", std::to_string(id) + "?");
    NewSession("WINETEST");
    testing::LogIn(Session(), Scope());

    seam.messageBoxes.clear();
    EXPECT_EQ(SaveAmount<WINTOPUP>("R-1", 4000, false).first, 0);  // the question, No
    ASSERT_EQ(seam.messageBoxes.size(), 1u) << ::testing::PrintToString(BoxTexts());
    const std::string& question = seam.messageBoxes[0].text;
    EXPECT_EQ(question.rfind("A booking sent at ", 0), 0u) << question;
    EXPECT_TRUE(
        question.ends_with(" got no answer and may have been booked; its record no longer reads whole: check "
                           "the member's history before booking it again\r\n\r\nBook this top-up now ?"))
        << question;
    EXPECT_EQ(Requests(kBookingPage), 1);
    EXPECT_EQ(BookingsOf(id), "{\"records\":1");
}

}  // namespace
}  // namespace brinsolate::test
