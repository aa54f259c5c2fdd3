// Round trips against the test web server under Wine: every page the client
// calls, the transport's error texts for each injected fault, and the guards
// of the request frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "link/server/answer_kind.h"
#include "link/server/paged_list_request.h"
#include "live_server.h"
#include "loopback_listener.h"
#include "platform/gui/app.h"

namespace brinsolate {
namespace {

using testing::Environment;
using testing::LogIn;
using testing::SwitchFault;

// Gives each test its own scope, "qz_" followed by the test's name. The scope is used for LogIn,
// ScopedServer and SwitchFault, and it shows up as the first path segment in error texts, for
// example "/qz_InjectedFaultsGiveTheirTexts/jsphp/getserverdatetime.php". This keeps one test's
// data and injected faults apart from another's.
std::string Scope() { return std::string("qz_") + ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

struct Field {
    const char* name;
    Value value;
};

// DATARESET comes first so that no field from an earlier post is sent again. Fields are added in
// the order given. The returned text is either the server's answer or the transport's error text,
// and callers tell them apart only by content.
std::string Post(QZHTTP& session, const char* path, const std::vector<Field>& fields = {}) {
    session.DATARESET();
    for (const auto& field : fields) session.DATAADD(field.name, field.value);
    return session.GETDOCUMENT(path);
}

// This uses regex_search, so a pattern matches anywhere in the text unless it is anchored with ^
// or $.
bool Matches(const std::string& text, const char* pattern) { return std::regex_search(text, std::regex(pattern)); }

class LiveServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the server's address in the environment, the test stops here instead of trying
        // to log in.
        ASSERT_FALSE(Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
        LogIn(session, Scope());
    }
    QZHTTP session;
};

TEST_F(LiveServer, EveryPageAnswersAsTheClientExpects) {
    const Date birth = Date::FromYMD(1980, 1, 31);
    const struct {
        const char* path;
        std::vector<Field> fields;
        const char* answer;  // a pattern the answer must match
    } pages[] = {
        {"/jsphp/getserverdatetime.php", {}, "^[0-9]{14}$"},
        {"/database/createdb.php", {}, "^Ok:1"},
        {"/database/updatedb.php", {}, "^Ok:1"},
        {"/jsphp/userlogin2.php",
         {{"user", Value(Environment("BRI_TEST_USER"))}, {"pass", Value(Environment("BRI_TEST_PASSWORD"))}},
         "^\\{\"userid\":1,"},
        {"/jsphp/userlogin3.php", {{"kodecabang", Value(1)}}, "^\\{\"message\":\"Ok\""},
        {"/jsphp/getlistcabang.php", {}, "^\\{\"records\":2,"},
        {"/jsphp/pelangedit.php",
         {{"new", Value(true)},
          {"id", Value(0)},
          {"kode", Value("W001 ")},
          {"nama", Value("Ann")},
          {"alamat", Value("")},
          {"telepon", Value("")},
          {"noktp", Value("")},
          {"tgllahir", Value(birth)},
          {"jeniskel", Value(1)},
          {"email", Value("")},
          {"catatan", Value("")},
          {"nonaktif", Value(Date())}},
         "^Ok:1;[0-9]{6}$"},
        {"/jsphp/pelangcari.php",
         {{"id", Value(0)},
          {"kode", Value("W001")},
          {"nama", Value("")},
          {"alamat", Value("")},
          {"noktp", Value("")},
          {"email", Value("")},
          {"validasi", Value("")}},
         "\"records\":1,.*\"tgllahir\":\"1980-01-31\""},
        {"/jsphp/pelangedit2.php", {{"id", Value(1)}, {"serial", Value("0A1B2C3D")}}, "^Ok:1$"},
        {"/jsphp/mutasidebet.php",
         {{"id", Value(1)},
          {"luntip", Value(1)},
          {"nilai", Value::Float(1500.5, 2)},
          {"catatan", Value("First")},
          {"validasi", Value("41 42 0A1B2C43 44 45 3D")}},
         "^Ok:1;[0-9]{8} [0-9]{2}:[0-9]{2};1500\\.5$"},
        {"/jsphp/mutasikredit.php",
         {{"id", Value(1)},
          {"luntip", Value(2)},
          {"nilai", Value(500)},
          {"catatan", Value("")},
          {"validasi", Value("")}},
         "^Ok:2;.*;1000\\.5$"},
        {"/jsphp/mutasikredit.php",
         {{"id", Value(1)},
          {"luntip", Value(2)},
          {"nilai", Value(5000)},
          {"catatan", Value("")},
          {"validasi", Value("")}},
         "^Insufficient balance"},
        {"/jsphp/mutasilist.php", {{"id", Value(1)}}, "\"records\":2,.*\"saldo\":1000\\.5"},
        {"/jsphp/pelangresetpin.php", {{"id", Value(1)}}, "^Ok:"},
        {"/jsphp/pelanggantipin.php", {{"id", Value(1)}, {"PIN", Value("")}, {"PIN_BARU", Value("123456")}}, "^Ok:"},
        {"/jsphp/pelangcekpin.php", {{"id", Value(1)}, {"PIN", Value("123456")}}, "^Ok:"},
        {"/jsphp/pelangcekpin.php", {{"id", Value(1)}, {"PIN", Value("654321")}}, "^Invalid PIN !$"},
        {"/jsphp/pelangedit3.php", {{"serial", Value("0A1B2C3D")}}, "^Ok:1$"},
        {"/jsphp/luntiplistall.php", {}, "^\\{\"records\":3,.*\"lunastipe\":\"Cash\""},
        {"/jsphp/luntipedit.php",
         {{"oper", Value("add")}, {"id", Value(0)}, {"hide", Value(false)}, {"lunastipe", Value("Voucher  ")}},
         "^\\{\"id\":4,\"hide\":false,\"lunastipe\":\"Voucher\""},
        {"/jsphp/luntipcari.php", {{"id", Value(4)}}, "^\\{\"id\":4,"},
        {"/jsphp/luntipedit.php", {{"oper", Value("del")}, {"id", Value(4)}}, "^Ok:4$"},
        {"/jsphp/nothere.php", {}, "404 Not Found"},
    };
    // EXPECT rather than ASSERT, so every page is checked even after one fails, and each failure
    // prints its path and the whole answer.
    for (const auto& page : pages) {
        const std::string answer = Post(session, page.path, page.fields);
        EXPECT_TRUE(Matches(answer, page.answer)) << page.path << "\n" << answer;
    }
}

// One field of the form as the link writes it.
std::string FormField(const char* name, const std::string& value) {
    // Builds one multipart part: "--", the boundary, CRLF, the Content-Disposition header with the
    // quoted name, a blank line, the value, then CRLF.
    return "--" + std::string(kFormBoundary) + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
           value + "\r\n";
}

TEST_F(LiveServer, FrameBeginsWithTheCodeAndTheThreeFixedFields) {
    session.DATARESET();
    session.DATAADD("id", Value(57));
    const auto field = FormField;
    const std::string codeField = field("processcode", "");
    // The code field built with an empty value ends in "\r\n\r\n\r\n". Dropping its last two
    // characters leaves the header up to the blank line, and rfind at position 0 makes this a
    // prefix test.
    ASSERT_EQ(session.Body().rfind(codeField.substr(0, codeField.size() - 2), 0), 0u) << session.Body();
    // The code starts where the empty value would have started. Taking 8 characters from there is
    // confirmed by the exact comparison that follows, which fails if the code has any other
    // length.
    const std::string code = session.Body().substr(codeField.size() - 2, 8);
    EXPECT_EQ(session.Body(), field("processcode", code) + field("userid", "1") + field("cabang", "1") +
                                  field("computer", "WINETEST") + field("id", "57"));
    // The same assembled body is then posted, and a new member list with no mutations answers with
    // zero records.
    EXPECT_TRUE(Matches(session.GETDOCUMENT("/jsphp/mutasilist.php"), "^\\{\"records\":0,"));
}

// The operator and branch are read at each request, so a branch chosen in
// the configuration signs the next request; an unsigned link is nobody's.
TEST_F(LiveServer, TheFrameIsSignedWithTheOperatorAndBranchAsTheyAreAtEachRequest) {
    // A link that never logged in. Only the address and web code are copied, so any operator or
    // branch in the frame comes from SignAs.
    QZHTTP link;
    link.CSERVER = session.CSERVER;
    link.CCRYPTCODE = session.CCRYPTCODE;
    link.DATARESET();
    EXPECT_NE(link.Body().find(FormField("userid", "0") + FormField("cabang", "0")), std::string::npos) << link.Body();

    SessionOperator cashier;
    cashier.LIUSERID = 7;
    SessionBranch branch;
    branch.IKODECABANG = 3;
    link.SignAs(cashier, branch);
    link.DATARESET();
    EXPECT_NE(link.Body().find(FormField("userid", "7") + FormField("cabang", "3")), std::string::npos) << link.Body();
    // The branch changes after SignAs, and the test expects the next frame to carry 4. This means
    // the link reads the branch at DATARESET time rather than taking a copy when it is signed.
    branch.IKODECABANG = 4;
    link.DATARESET();
    EXPECT_NE(link.Body().find(FormField("userid", "7") + FormField("cabang", "4")), std::string::npos) << link.Body();
}

TEST_F(LiveServer, PagedListRequestSendsPageSortAndFilters) {
    HTTPLOADDATAPARAM request{"luntiplist.php", 1, 2, "lunastipe", "DESC", Array{}};
    std::string answer = SendPagedListRequest(session, request).text;
    ASSERT_TRUE(IsJsonAnswer(answer)) << answer;
    EXPECT_TRUE(Matches(answer, "\"total\":2,.*\"records\":3,.*\"rows\":\\[\\{\"id\":3,")) << answer;

    // Filters are name/value pairs. The test expects "card" to leave only "Debit Card", and the
    // "hide" pair with a NIL value to be left out of the form entirely.
    request.AFILTER = Array{Value(Array{Value("lunastipe"), Value("card")}), Value(Array{Value("hide"), Value()})};
    answer = SendPagedListRequest(session, request).text;
    EXPECT_TRUE(Matches(answer, "\"records\":1,.*\"lunastipe\":\"Debit Card\"")) << answer;
    EXPECT_EQ(session.Body().find("name=\"hide\""), std::string::npos);  // a NIL filter is not sent
}

TEST_F(LiveServer, WrongWebCodeGivesTheServersRefusal) {
    session.CCRYPTCODE = "NOT-THE-WEB-CODE";
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php"), "Invalid process code !");
    // With an empty web code, the code cannot be decoded and comes out empty. The processcode
    // field is still sent, with an empty value, as the check below confirms.
    session.CCRYPTCODE = "";  // too short: the code is empty, the field still sent
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php"), "Invalid process code !");
    EXPECT_NE(session.Body().find("name=\"processcode\"\r\n\r\n\r\n"), std::string::npos);
}

TEST_F(LiveServer, InjectedFaultsGiveTheirTexts) {
    const std::string page = "/jsphp/getserverdatetime.php";
    // The transport's error text is its fixed sentence, CRLF, the scoped path, and CRLF, followed
    // by a reason. Only this start is compared, so the reason is not checked here.
    const std::string requestError =
        "HTTP: Request error (Possible script php error or missing php document)\r\n/" + Scope() + page + "\r\n";
    // Two seconds is shorter than the "slow" fault's delay, so that fault ends as a request error
    // rather than an answer.
    session.SetTimeout(2000);
    const struct {
        const char* kind;
        const char* arg;
        std::string answer;  // the whole answer, or its start for an error page
    } faults[] = {
        {"text", "Server is under maintenance", "Server is under maintenance"},
        {"phperror", "", "<br />\n<b>Fatal error</b>:"},
        {"drop", "", requestError},
        {"slow", "5", requestError},
    };
    for (const auto& fault : faults) {
        ASSERT_EQ(SwitchFault(Scope(), page, fault.kind, fault.arg), "Ok:1");
        const std::string answer = Post(session, page.c_str());
        // Comparing only the expected prefix lets the PHP error page and the transport errors
        // carry any trailing text.
        EXPECT_EQ(answer.substr(0, fault.answer.size()), fault.answer) << fault.kind << "\n" << answer;
    }
    // An empty kind turns the fault off. The normal answer that follows shows the faults left the
    // session usable.
    ASSERT_EQ(SwitchFault(Scope(), page, ""), "Ok:1");
    EXPECT_TRUE(Matches(Post(session, page.c_str()), "^[0-9]{14}$"));
}

// Only the outcome tells a failure from an answer: a server may answer any
// text, one that looks like the transport's own included.
TEST_F(LiveServer, TheOutcomeSaysWhetherThePageWentOutAndItsAnswerCame) {
    const std::string page = "/jsphp/getserverdatetime.php";
    const std::string lookalike = "HTTP: Request error (Possible script php error or missing php document)";
    session.SetTimeout(2000);
    const struct {
        const char* name;
        const char* faultPage;
        const char* kind;
        std::string arg;
        std::string address;  // "" for the scope's
        std::string field;    // a field value added to the form
        HttpOutcome outcome;
    } cases[] = {
        {"the page", "", "", "", "", "", HttpOutcome::Answered},
        {"a server text like the transport's", "/jsphp/getserverdatetime.php", "text", lookalike, "", "",
         HttpOutcome::Answered},
        {"PHP's error page", "/jsphp/getserverdatetime.php", "phperror", "", "", "", HttpOutcome::Answered},
        {"connection dropped", "/jsphp/getserverdatetime.php", "drop", "", "", "", HttpOutcome::NoAnswer},
        {"code exchange dropped", "/_getcode.php", "drop", "", "", "", HttpOutcome::NotSent},
        {"no address", "", "", "", "http:///app", "", HttpOutcome::NotSent},
        {"field holding the boundary", "", "", "", "", "x" + std::string(kFormBoundary), HttpOutcome::NotSent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty fault page means no fault is switched on for that case.
        if (*c.faultPage) {
            ASSERT_EQ(SwitchFault(Scope(), c.faultPage, c.kind, c.arg), "Ok:1");
        }
        // The address is set on every case, because the "no address" case would otherwise carry
        // over to the cases after it.
        session.CSERVER = c.address.empty() ? testing::ScopedServer(Scope()) : c.address;
        session.DATARESET();
        // Every case adds a remark. Only the one holding the boundary must stop the form before
        // anything is sent.
        session.DATAADD("remark", Value(c.field));
        const HttpAnswer answer = session.PostForm(page);
        EXPECT_EQ(answer.outcome, c.outcome) << answer.text;
        // Each fault is switched off right after its case, so it cannot change the outcome of the
        // next case.
        if (*c.faultPage) {
            ASSERT_EQ(SwitchFault(Scope(), c.faultPage, ""), "Ok:1");
        }
    }
}

// An answer is taken up to its limit and refused beyond it.
TEST_F(LiveServer, AnswerBeyondTheLimitIsRefused) {
    const std::string page = "/jsphp/getserverdatetime.php";
    const std::size_t limit = CHTTP::kMaxAnswerSize;
    ASSERT_EQ(SwitchFault(Scope(), page, "big", std::to_string(limit)), "Ok:1");
    // An answer of exactly the limit comes back whole. One byte more gives "HTTP: Answer too
    // large" with the scoped path and no reason line.
    EXPECT_EQ(Post(session, page.c_str()), std::string(limit, 'x'));
    ASSERT_EQ(SwitchFault(Scope(), page, "big", std::to_string(limit + 1)), "Ok:1");
    EXPECT_EQ(Post(session, page.c_str()), "HTTP: Answer too large\r\n/" + Scope() + page);
}

// The request error names its reason, also where the system has no text
// for WinINet's error numbers.
TEST_F(LiveServer, TransportFailuresSayWhy) {
    const std::string page = "/jsphp/getserverdatetime.php";
    session.SetTimeout(2000);
    const struct {
        std::string server;
        const char* fault;  // on the page
        const char* arg;
        std::string failedPath;  // the code exchange fails first when the server is out of reach
        const char* reason;
    } cases[] = {
        {"127.0.0.1:1/" + Scope(), "", "", "/_getcode.php", "Cannot connect to the server"},
        {"nowhere.invalid/" + Scope(), "", "", "/_getcode.php", "The server name cannot be resolved"},
        {testing::ScopedServer(Scope()), "slow", "5", page, "The request timed out"},
        {testing::ScopedServer(Scope()), "drop", "", page, "The connection to the server was reset"},
    };
    for (const auto& c : cases) {
        // An empty fault kind also clears the fault left on by the previous case, so the two cases
        // that cannot reach the server start from a clean page.
        ASSERT_EQ(SwitchFault(Scope(), page, c.fault, c.arg), "Ok:1");
        session.CSERVER = c.server;
        // In the first two cases the code exchange fails before the page is asked for, so the
        // error names "/_getcode.php" instead of the page.
        EXPECT_EQ(Post(session, page.c_str()),
                  "HTTP: Request error (Possible script php error or missing php document)\r\n/" + Scope() +
                      c.failedPath + "\r\n" + c.reason)
            << c.server << " " << c.fault;
    }
}

// A global counter, because a timer callback receives no pointer to the test.
int timerTicks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++timerTicks; }

// A server that trickles its answer byte by byte is cut off at the session's
// time-out, and the windows' messages run while the request waits.
TEST_F(LiveServer, TricklingAnswerEndsAtTheTimeOutWhileMessagesRun) {
    const std::string page = "/jsphp/getserverdatetime.php";
    ASSERT_EQ(SwitchFault(Scope(), page, "trickle", "30"), "Ok:1");
    session.SetTimeout(3000);
    timerTicks = 0;
    // A thread timer with no window, firing every 50 ms. Its callback runs only if messages are
    // dispatched while Post is waiting.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, CountTick);
    const ULONGLONG start = ::GetTickCount64();
    const std::string answer = Post(session, page.c_str());
    const ULONGLONG elapsed = ::GetTickCount64() - start;
    ::KillTimer(nullptr, timer);

    EXPECT_EQ(answer, "HTTP: Request error (Possible script php error or missing php document)\r\n/" + Scope() + page +
                          "\r\nThe request timed out");
    // The elapsed time must reach the 3-second time-out and stay well under the 30-second trickle.
    // Ten ticks at 50 ms require at least half a second of pumping.
    EXPECT_GE(elapsed, 3000u);
    EXPECT_LT(elapsed, 15000u) << "the trickle lasts 30 s";
    EXPECT_GE(timerTicks, 10) << "the timer ran while the request waited";
    ASSERT_EQ(SwitchFault(Scope(), page, ""), "Ok:1");
    EXPECT_TRUE(Matches(Post(session, page.c_str()), "^[0-9]{14}$"));
}

TEST_F(LiveServer, FailedCodeExchangeSendsNothing) {
    // Saves a member first, so the debit below has a target and fails only because of the code
    // exchange.
    Post(session, "/jsphp/pelangedit.php",
         {{"new", Value(true)}, {"id", Value(0)}, {"kode", Value("F1")}, {"nama", Value("Ann")}});
    ASSERT_EQ(SwitchFault(Scope(), "/_getcode.php", "drop"), "Ok:1");
    const std::string answer =
        Post(session, "/jsphp/mutasidebet.php", {{"id", Value(1)}, {"luntip", Value(1)}, {"nilai", Value(100)}});
    EXPECT_EQ(answer.rfind("HTTP: Request error (Possible script php error or missing php document)\r\n/" + Scope() +
                               "/_getcode.php\r\n",
                           0),
              0u)
        << answer;
    ASSERT_EQ(SwitchFault(Scope(), "/_getcode.php", ""), "Ok:1");
    // Zero mutations shows that the debit never reached the page.
    EXPECT_TRUE(Matches(Post(session, "/jsphp/mutasilist.php", {{"id", Value(1)}}), "^\\{\"records\":0,"));
}

TEST_F(LiveServer, FieldHoldingTheBoundaryIsNeverSent) {
    Post(session, "/jsphp/pelangedit.php",
         {{"new", Value(true)}, {"id", Value(0)}, {"kode", Value("B1")}, {"nama", Value("Ann")}});
    // The remark closes its own part and opens a forged "nilai" part worth 999999. If it were
    // sent, the server would read two amounts.
    const std::string remark =
        "x\r\n--" + std::string(kFormBoundary) + "\r\nContent-Disposition: form-data; name=\"nilai\"\r\n\r\n999999";
    const std::string answer =
        Post(session, "/jsphp/mutasidebet.php",
             {{"id", Value(1)}, {"luntip", Value(1)}, {"nilai", Value(1)}, {"catatan", Value(remark)}});
    // The refusal names the field, and the empty list after it shows nothing was booked.
    EXPECT_EQ(answer, "HTTP: Field refused, its value contains the form boundary\r\ncatatan");
    EXPECT_TRUE(Matches(Post(session, "/jsphp/mutasilist.php", {{"id", Value(1)}}), "^\\{\"records\":0,"));
}

TEST_F(LiveServer, NoRequestWithoutServerAddress) {
    session.CSERVER = "";
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php"), "HTTP: No server address");
    // An address with a scheme but no host is refused in the same way as an empty one.
    session.CSERVER = "http:///app";
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php"), "HTTP: No server address");
}

TEST_F(LiveServer, SecondRequestWhileOneRunsIsRefused) {
    Post(session, "/jsphp/pelangedit.php",
         {{"new", Value(true)}, {"id", Value(0)}, {"kode", Value("D1")}, {"nama", Value("Ann")}});
    const std::vector<Field> topUp = {
        {"id", Value(1)}, {"luntip", Value(1)}, {"nilai", Value(100)}, {"catatan", Value("")}, {"validasi", Value("")}};
    std::vector<std::string> nested;
    // The pump posts again from inside the first post's wait, at most three times. It captures
    // nested by reference, so the answers remain readable after Post returns.
    session.SetMessagePump([&] {  // a second click on Save while the first one is posting
        if (nested.size() < 3) nested.push_back(Post(session, "/jsphp/mutasidebet.php", topUp));
    });
    const std::string first = Post(session, "/jsphp/mutasidebet.php", topUp);
    // Replaces the re-entering pump, so the later posts in this test do not nest.
    session.SetMessagePump([] {});

    EXPECT_TRUE(Matches(first, "^Ok:1;.*;100$")) << first;
    ASSERT_FALSE(nested.empty());
    for (const auto& answer : nested) EXPECT_EQ(answer, CHTTP::kBusyText);
    // Only the first debit was booked. Each nested post got the busy text and sent nothing.
    EXPECT_TRUE(Matches(Post(session, "/jsphp/mutasilist.php", {{"id", Value(1)}}), "^\\{\"records\":1,"));
}

// A pump that throws while a request waits (a handler of a message it ran)
// leaves that request's thread behind, perhaps still sending: the next
// request goes on a thread of its own and gets its answer.
TEST_F(LiveServer, TheRequestAfterAPumpThatThrewGetsItsAnswer) {
    struct PumpFault {};
    test::LoopbackListener silent;  // takes the request and never answers
    ASSERT_NE(silent.Port(), 0);
    CHTTP http("BrinsolateTest");
    http.SetTimeout(10000);
    // A timer with no callback only posts WM_TIMER. This wakes the wait so the pump checks the
    // listener again.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, nullptr);  // wakes the wait, so the pump looks again
    http.SetMessagePump([&] {
        ApplicationExec(1);
        // The exception is thrown only once the silent listener has received the request, so the
        // first request is already out when the wait is abandoned.
        if (silent.Called()) throw PumpFault{};  // the request is out
    });
    const std::string silentServer = "127.0.0.1:" + std::to_string(silent.Port());
    EXPECT_THROW(http.GETDOCUMENTBYFORM(silentServer, "/jsphp/getserverdatetime.php", "id=1"), PumpFault)
        << "the request never reached the silent port";
    ::KillTimer(nullptr, timer);
    http.SetMessagePump([] {});
    // The raw form carries no process code, so the server's refusal is the expected answer.
    // Getting any answer shows the new request did not wait on the abandoned one.
    EXPECT_EQ(http.GETDOCUMENTBYFORM(testing::ScopedServer(Scope()), "/jsphp/getserverdatetime.php", ""),
              "Invalid process code !");
}

TEST_F(LiveServer, GetVariantSendsNoForm) {
    // The GET variant sends no process code either, so it gets the refusal. A missing page still
    // comes back as the server's 404 text.
    EXPECT_EQ(session.GETDOCUMENTBYURL2(session.CSERVER, "/jsphp/getserverdatetime.php"), "Invalid process code !");
    EXPECT_TRUE(Matches(session.GETDOCUMENTBYURL2(session.CSERVER, "/jsphp/none.php"), "404 Not Found"));
}

TEST_F(LiveServer, ConnectsAnewWhenThePortChanges) {
    const std::string server = Environment("BRI_TEST_SERVER");
    // The environment gives host:port. The host is kept so that only the port changes below.
    const std::string host = server.substr(0, server.find(':'));
    ASSERT_TRUE(Matches(Post(session, "/jsphp/getserverdatetime.php"), "^[0-9]{14}$"));
    session.SetTimeout(3000);
    // An uppercase scheme is also accepted as an address. Nothing listens on port 1, so any "HTTP:
    // " error is enough.
    session.CSERVER = "HTTP://" + host + ":1/" + Scope();  // same host, a port nobody serves
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php").rfind("HTTP: ", 0), 0u);
    session.CSERVER = "http://" + server + "/" + Scope();
    // The first port answers again, so no connection made for port 1 is reused for it.
    EXPECT_TRUE(Matches(Post(session, "/jsphp/getserverdatetime.php"), "^[0-9]{14}$"));
}

// The test server behind TLS. The test's Wine prefix trusts the test
// certificate authority, as a counter's Windows trusts the authority that
// signed its server's certificate; the untrusted endpoint's certificate is
// self-signed.
class SecureServer : public LiveServer {
protected:
    // Runs once, before the suite's tests. The CA file's DER bytes are added to the current user's
    // Root store, replacing any copy left by an earlier run.
    static void SetUpTestSuite() {
        // Before any certificate is checked: the checks read the trusted roots once.
        std::ifstream file("Z:" + Environment("BRI_TEST_TLS_CA"), std::ios::binary);
        const std::string der((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(der.empty()) << "run under scripts/with-wine.sh";
        const HCERTSTORE roots =
            ::CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "Root");
        ASSERT_NE(roots, nullptr);
        EXPECT_TRUE(::CertAddEncodedCertificateToStore(roots, X509_ASN_ENCODING,
                                                       reinterpret_cast<const BYTE*>(der.data()), DWORD(der.size()),
                                                       CERT_STORE_ADD_REPLACE_EXISTING, nullptr));
        ::CertCloseStore(roots, 0);
    }
    // Builds an https address from the endpoint named in the environment, with the test's scope as
    // the first path segment.
    std::string Secure(const char* endpoint) { return "https://" + Environment(endpoint) + "/" + Scope(); }
};

TEST_F(SecureServer, HttpsAddressTalksThroughTls) {
    session.CSERVER = Secure("BRI_TEST_TLS_SERVER");
    std::string answer = Post(session, "/jsphp/getserverdatetime.php");
    EXPECT_TRUE(Matches(answer, "^[0-9]{14}$")) << answer;
    answer = Post(session, "/jsphp/mutasilist.php", {{"id", Value(1)}});
    EXPECT_TRUE(Matches(answer, "^\\{\"records\":0,")) << answer;
}

TEST_F(SecureServer, UntrustedCertificateIsRefused) {
    session.CSERVER = Secure("BRI_TEST_TLS_UNTRUSTED");
    // The certificate is refused at the code exchange, which is the first request to reach the
    // server.
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php"),
              "HTTP: Request error (Possible script php error or missing php document)\r\n/" + Scope() +
                  "/_getcode.php\r\nThe server's certificate is not trusted (unknown certificate authority)");
}

// A port that would wrap to another one never reaches the network.
TEST_F(LiveServer, AddressWithAPortOutOfRangeIsRefused) {
    // Appending "0000" multiplies the port by 10000. A port of 8080 becomes 80800000, which would
    // wrap to 59648 if cut to 16 bits, so the address must be refused before any connection.
    session.CSERVER = Environment("BRI_TEST_SERVER") + "0000/" + Scope();
    EXPECT_EQ(Post(session, "/jsphp/getserverdatetime.php"),
              "HTTP: The port of the server address must be a number from 1 to 65535");
}

}  // namespace
}  // namespace brinsolate
