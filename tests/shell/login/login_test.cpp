// The operator's login end to end against the test web server: the web
// code, the three requests, the session it fills, and every failure with
// its one box while the window stays open.
#include <string>
#include <vector>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/errors/error_log.h"
#include "core/settings/global_settings.h"
#include "live_server.h"
#include "login_fixture.h"
#include "shell/login/operator_login.h"
#include "shell/login/web_code_window.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"
#include "shell/startup/web_code.h"
#include "windows/error_report/error_handler.h"

namespace brinsolate::test {
namespace {

using testing::Environment;

class OperatorLogin : public LoginTest {
protected:
    // The user name and password typed, then OK.
    std::vector<Step> TypeAndOk(WINLOGIN& login, const std::string& user, const std::string& password) {
        std::vector<Step> steps{Focus(login.HANDLE(), WINLOGIN::kIdUserName)};
        for (Step& step : Type(user)) steps.push_back(std::move(step));
        steps.push_back([] { return testing::PressKey(VK_TAB); });
        for (Step& step : Type(password)) steps.push_back(std::move(step));
        steps.push_back(Click(login, WINLOGIN::kIdOk));
        return steps;
    }
    std::vector<Step> DemoLogin(WINLOGIN& login) {
        return TypeAndOk(login, Environment("BRI_TEST_USER"), Environment("BRI_TEST_PASSWORD"));
    }
    // Steps that wait for the web-code window, see it shown and painted
    // over the login, type `code` into it and press its OK.
    static std::vector<Step> AnswerWebCode(WINLOGIN& login, const std::string& code) {
        std::vector<Step> steps{
            [] { return WebCodeWindow() && ::GetFocus() && ::IsChild(WebCodeWindow(), ::GetFocus()); },
            [&login] {
                EXPECT_TRUE(ActiveAndPainted(WebCodeWindow())) << "the web-code window over the login is painted";
                EXPECT_EQ(::GetWindow(WebCodeWindow(), GW_OWNER), login.HANDLE());
                EXPECT_FALSE(::IsWindowEnabled(login.HANDLE())) << "the login waits under it";
                return true;
            }};
        for (Step& step : Type(code)) steps.push_back(std::move(step));
        steps.push_back([] { return Click(WebCodeWindow(), WINWEBCODE::kIdOk)(); });
        return steps;
    }
};

TEST_F(OperatorLogin, AFirstLoginAsksForTheWebCodeStoresItProtectedAndFillsTheSession) {
    APPREGWRITEINT("KodeCabang", 1);
    WINLOGIN login;
    ASSERT_TRUE(login.INIT(nullptr));
    HWND retype = ::GetDlgItem(login.HANDLE(), WINLOGIN::kIdRetypeWebCode);
    EXPECT_EQ(::IsDlgButtonChecked(login.HANDLE(), WINLOGIN::kIdRetypeWebCode), BST_CHECKED);
    EXPECT_FALSE(::IsWindowEnabled(retype)) << "with no code kept it must be typed";
    EXPECT_EQ(testing::TextOf(login.HANDLE(), WINLOGIN::kIdAddress), Address());

    std::vector<Step> steps = DemoLogin(login);
    for (Step& step : AnswerWebCode(login, WebCode())) steps.push_back(std::move(step));
    EXPECT_EQ(RunModal(login, std::move(steps)), 1);

    EXPECT_TRUE(seam.messageBoxes.empty()) << (seam.messageBoxes.empty() ? "" : seam.messageBoxes[0].text);
    const QZHTTP& session = Session();
    EXPECT_EQ(TheOperator().LIUSERID, 1);
    EXPECT_EQ(TheOperator().LIUSERLEVEL, 1);
    EXPECT_EQ(TheOperator().CUSERNAMA, "Demo Operator");
    EXPECT_EQ(TheBranch().CPERUSAHAAN, "Brinsolate Demo");
    EXPECT_EQ(LICENSETOGET(), "Brinsolate Demo");
    EXPECT_EQ(TheBranch().CACR120CODE, "A0B1C2");
    EXPECT_EQ(TheBranch().IKODECABANG, 1);
    EXPECT_EQ(TheBranch().CNAMACABANG, "Head Office");
    EXPECT_TRUE(TheBranch().LUSEACR120);
    EXPECT_TRUE(TheBranch().LMEMBERPIN);
    const SessionOperator& who = TheOperator();
    EXPECT_TRUE(who.LNEWMEMBER && who.LEDITMEMBER && who.LTOPUP && who.LDEDUCT && who.LRESETPIN);
    EXPECT_EQ(TheBranch().CVALUEPICT, "999,999,999.99");
    EXPECT_FALSE(TheBranch().DSERVERDATE.IsEmpty());
    EXPECT_EQ(session.CSERVER, Address());

    EXPECT_EQ(ReadWebCode().code, WebCode());
    EXPECT_FALSE(ReadWebCode().plain);
    EXPECT_EQ(APPREGREADSTRING("WebCode").find(WebCode()), std::string::npos) << "the code is kept protected";
}

TEST_F(OperatorLogin, AnEmptyWebCodeIsNotAcceptedAndClosingItSendsNothing) {
    WINLOGIN login;
    ASSERT_TRUE(login.INIT(nullptr));
    std::vector<Step> steps = DemoLogin(login);
    steps.push_back([] { return WebCodeWindow() != nullptr; });
    steps.push_back([] { return Click(WebCodeWindow(), WINWEBCODE::kIdOk)(); });
    steps.push_back([] { return WebCodeWindow() != nullptr; });  // still open
    steps.push_back([] { return Click(WebCodeWindow(), WINWEBCODE::kIdClose)(); });
    steps.push_back(
        [&] { return !WebCodeWindow() && ::GetFocus() == ::GetDlgItem(login.HANDLE(), WINLOGIN::kIdUserName); });
    steps.push_back(End(login));
    EXPECT_EQ(RunModal(login, std::move(steps)), 0);
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_TRUE(Session().CSERVER.empty()) << "nothing was sent";
    EXPECT_TRUE(ReadWebCode().code.empty());
}

TEST_F(OperatorLogin, WithAKeptCodeRetypingMayBeLeftAndAnOlderPlainCodeIsStoredProtected) {
    APPREGWRITESTRING("WebCode", WebCode());  // as an older installation kept it
    WINLOGIN login;
    ASSERT_TRUE(login.INIT(nullptr));
    EXPECT_EQ(::IsDlgButtonChecked(login.HANDLE(), WINLOGIN::kIdRetypeWebCode), BST_UNCHECKED);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(login.HANDLE(), WINLOGIN::kIdRetypeWebCode)));
    std::vector<Step> steps{Click(login, WINLOGIN::kIdRetypeWebCode)};
    for (Step& step : DemoLogin(login)) steps.push_back(std::move(step));
    steps.push_back([] { return WebCodeWindow() != nullptr; });
    steps.push_back([] { return Click(WebCodeWindow(), WINWEBCODE::kIdClose)(); });  // goes on with the kept code
    EXPECT_EQ(RunModal(login, std::move(steps)), 1);
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_EQ(ReadWebCode().code, WebCode());
    EXPECT_FALSE(ReadWebCode().plain);
}

// Each failure: one box with its text, the window open, nothing logged in;
// "Lokasi" is written only once the answer was read as JSON.
TEST_F(OperatorLogin, EveryFailureShowsOneBoxAndKeepsTheWindowOpen) {
    ASSERT_EQ(WriteWebCode(WebCode()), 0);
    const std::string oldAddress = "127.0.0.1:1/old";
    struct Case {
        const char* page;
        const char* kind;
        const char* arg;
        bool createDatabase;
        std::string box;  // the box's text, or its beginning when `prefix`
        bool prefix;
        bool addressStored;
    } cases[] = {
        {"/jsphp/getserverdatetime.php", "text", "2024", false, "Error Getting Server Date Time !\r\n2024", false,
         false},
        {"/jsphp/getserverdatetime.php", "text", "2024O131093000", false,
         "Error Getting Server Date Time !\r\n2024O131093000", false, false},
        {"/jsphp/getserverdatetime.php", "drop", "", false, "Error Getting Server Date Time !\r\nHTTP: ", true, false},
        {"/database/updatedb.php", "text", "Ok:0", false, "Error Update Database !\r\nOk:0", false, false},
        {"/database/createdb.php", "text", "Failed", true, "Error Create New Database !\r\nFailed", false, false},
        {"/jsphp/userlogin2.php", "text", "Access denied", false, "Access denied", false, false},
        {"/jsphp/userlogin2.php", "text", "{\"userid\":5,", false, "JSONParser:", true, false},
        {"/jsphp/userlogin2.php", "text", "{\"userid\":\"x\",\"message\":\"Refused\"}", false, "Refused", false, true},
        {"/jsphp/userlogin2.php", "text", "{\"userid\":\"5abc\",\"message\":\"Refused\"}", false, "Refused", false,
         true},
        {"/jsphp/userlogin2.php", "text", "{\"userid\":5,\"level\":\"1abc\",\"message\":\"Ok\"}", false,
         "The server answered an invalid level: 1abc", false, false},
        {"", "", "", false, "Invalid user name or password !", false, true},  // a wrong password
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.kind + " " + c.arg);
        if (*c.page) Fault(c.page, c.kind, c.arg);
        APPREGWRITESTRING("Lokasi", oldAddress);
        seam.messageBoxes.clear();
        WINLOGIN login;
        ASSERT_TRUE(login.INIT(nullptr));
        std::vector<Step> steps{[&] {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            ::SetDlgItemTextA(login.HANDLE(), WINLOGIN::kIdAddress, (" " + Address() + " ").c_str());
#pragma GCC diagnostic pop
            return true;
        }};
        if (c.createDatabase) steps.push_back(Click(login, WINLOGIN::kIdCreateDatabase));
        for (Step& step :
             TypeAndOk(login, Environment("BRI_TEST_USER"), *c.page ? Environment("BRI_TEST_PASSWORD") : "wrong"))
            steps.push_back(std::move(step));
        steps.push_back([&] {
            return !seam.messageBoxes.empty() && ::GetFocus() == ::GetDlgItem(login.HANDLE(), WINLOGIN::kIdUserName);
        });
        steps.push_back(End(login));
        EXPECT_EQ(RunModal(login, std::move(steps)), 0);
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        const std::string& text = seam.messageBoxes[0].text;
        EXPECT_EQ(c.prefix ? text.substr(0, c.box.size()) : text, c.box);
        if (std::string(c.arg) == "{\"userid\":5,") {
            EXPECT_TRUE(text.ends_with(std::string("\r\n") + c.arg)) << "the parser's text, then the answer";
        }
        EXPECT_EQ(APPREGGETSTRING("Lokasi", ""), c.addressStored ? Address() : oldAddress);
        EXPECT_EQ(TheOperator().LIUSERID, 0);
        if (*c.page) Fault(c.page, "");
    }
}

// An address WinINet would read as another server is refused where it is
// typed, each with its own text, before a web code is asked or anything is
// sent: a port that would wrap to another one ("70000" to 4464), a user
// name, an IPv6 address.
TEST_F(OperatorLogin, AnAddressThatNamesNoSingleServerIsRefusedBeforeAnythingIsSent) {
    const struct {
        const char* address;
        const char* box;
    } cases[] = {
        {"127.0.0.1:70000/x", "The port of the server address must be a number from 1 to 65535"},
        {"http://user:pass@127.0.0.1/x", "The server address may not hold a user name or password (name@host)"},
        {"http://[::1]:8080/x",
         "The server address may not be an IPv6 address: give the server's name or its IPv4 address"},
    };
    const std::string oldAddress = "127.0.0.1:1/old";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        seam.messageBoxes.clear();
        APPREGWRITESTRING("Lokasi", oldAddress);
        WINLOGIN login;
        ASSERT_TRUE(login.INIT(nullptr));
        std::vector<Step> steps{[&] {
            ::SetDlgItemTextA(login.HANDLE(), WINLOGIN::kIdAddress, c.address);
            return true;
        }};
        for (Step& step : DemoLogin(login)) steps.push_back(std::move(step));
        steps.push_back([&] {
            return !seam.messageBoxes.empty() && ::GetFocus() == ::GetDlgItem(login.HANDLE(), WINLOGIN::kIdAddress);
        });
        steps.push_back(End(login));
        EXPECT_EQ(RunModal(login, std::move(steps)), 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(WebCodeWindow(), nullptr);
        EXPECT_EQ(APPREGGETSTRING("Lokasi", ""), oldAddress);
        EXPECT_EQ(TheOperator().LIUSERID, 0);
    }
}

TEST_F(OperatorLogin, VoucherModeAndAnInvalidBranchAreTakenFromTheAnswer) {
    ASSERT_EQ(WriteWebCode(WebCode()), 0);
    ASSERT_EQ(Settings("voucher=1&membernocode=1&useacr120=1&vouchervalue=25000"), "Ok:1");
    ASSERT_EQ(Settings("user=clerk&pass=clerk1&level=3&topup=0&resetpin=0").substr(0, 3), "Ok:");
    APPREGWRITEINT("KodeCabang", 9);  // no such branch
    WINLOGIN login;
    ASSERT_TRUE(login.INIT(nullptr));
    EXPECT_EQ(RunModal(login, TypeAndOk(login, "clerk", "clerk1")), 1);
    EXPECT_EQ(TheOperator().LIUSERLEVEL, 3);
    EXPECT_TRUE(TheBranch().LVOUCHER);
    EXPECT_DOUBLE_EQ(TheBranch().FVOUCHERVALUE, 25000);
    EXPECT_FALSE(TheBranch().LMEMBERNOKODE) << "voucher mode has no member-without-code mode";
    EXPECT_FALSE(TheBranch().LUSEACR120) << "voucher mode has no card reader";
    EXPECT_FALSE(TheOperator().LTOPUP);
    EXPECT_FALSE(TheOperator().LRESETPIN);
    EXPECT_TRUE(TheOperator().LDEDUCT);
    EXPECT_EQ(TheBranch().IKODECABANG, 0);
    EXPECT_TRUE(TheBranch().CNAMACABANG.empty());
}

TEST_F(OperatorLogin, TheUserNameAndPasswordTakeTenCharactersAndTheirBlanksAreNotSent) {
    ASSERT_EQ(WriteWebCode(WebCode()), 0);
    WINLOGIN login;
    ASSERT_TRUE(login.INIT(nullptr));
    std::vector<Step> steps = TypeAndOk(login, " demo", "demo123   xyz");
    steps.insert(steps.end() - 1, [&] {
        EXPECT_EQ(testing::TextOf(login.HANDLE(), WINLOGIN::kIdPassword), "demo123   ");
        return true;
    });
    EXPECT_EQ(RunModal(login, std::move(steps)), 1);
    EXPECT_EQ(TheOperator().LIUSERID, 1);
}

// A runtime error reported while the secrets are typed: the error log and
// the box carry none of them.
TEST_F(OperatorLogin, ARuntimeErrorDuringTheLoginReportsNoSecret) {
    std::remove(ErrorLogPath().c_str());
    const std::string password = Environment("BRI_TEST_PASSWORD");
    WINLOGIN login;
    ASSERT_TRUE(login.INIT(nullptr));
    std::vector<Step> steps = DemoLogin(login);
    steps.push_back([] { return WebCodeWindow() && ::IsChild(WebCodeWindow(), ::GetFocus()); });
    for (Step& step : Type(WebCode())) steps.push_back(std::move(step));
    steps.push_back([] {
        try {
            SYSTEMERROR("Forced during the login", 2);
        } catch (const ProgramEnded&) {  // the seam's end of program, kept inside this step
        }
        return true;
    });
    steps.push_back([] { return Click(WebCodeWindow(), WINWEBCODE::kIdClose)(); });
    steps.push_back([&] { return !WebCodeWindow(); });
    steps.push_back(End(login));
    RunModal(login, std::move(steps));

    std::ifstream file(ErrorLogPath(), std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    file.close();
    std::remove(ErrorLogPath().c_str());
    ASSERT_NE(log.find("Forced during the login"), std::string::npos) << "the error was reported";
    ASSERT_FALSE(seam.messageBoxes.empty());
    for (const std::string& secret : {password, WebCode()}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "a secret in the error log";
        for (const auto& box : seam.messageBoxes) EXPECT_EQ(box.text.find(secret), std::string::npos);
    }
}

}  // namespace
}  // namespace brinsolate::test
