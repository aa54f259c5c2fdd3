// The balance-check station's branch login end to end against the test web
// server: the branch's settings, the exact "Ok", and the failures.
#include <string>
#include <vector>

#include "core/settings/global_settings.h"
#include "login_fixture.h"
#include "shell/login/branch_login.h"
#include "shell/login/web_code_window.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"
#include "shell/startup/web_code.h"

namespace brinsolate::test {
namespace {

class BranchLogin : public LoginTest {};

TEST_F(BranchLogin, LogsTheStoredBranchInAsLevel999WithoutOperator) {
    APPREGWRITEINT("KodeCabang", 2);
    TheOperator().LNEWMEMBER = false;
    WINLOGIN2 login;
    ASSERT_TRUE(login.INIT(nullptr));
    EXPECT_EQ(::IsDlgButtonChecked(login.HANDLE(), WINLOGIN2::kIdRetypeWebCode), BST_CHECKED);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(login.HANDLE(), WINLOGIN2::kIdRetypeWebCode)));
    std::vector<Step> steps{Click(login, WINLOGIN2::kIdOk), [] { return WebCodeWindow() != nullptr; }};
    for (Step& step : Type(WebCode())) steps.push_back(std::move(step));
    steps.push_back([] { return Click(WebCodeWindow(), WINWEBCODE::kIdOk)(); });
    EXPECT_EQ(RunModal(login, std::move(steps)), 1);

    EXPECT_TRUE(seam.messageBoxes.empty()) << (seam.messageBoxes.empty() ? "" : seam.messageBoxes[0].text);
    EXPECT_EQ(TheOperator().LIUSERID, 0);
    EXPECT_EQ(TheOperator().LIUSERLEVEL, 999);
    EXPECT_TRUE(TheOperator().CUSERNAMA.empty());
    EXPECT_EQ(TheBranch().IKODECABANG, 2);
    EXPECT_EQ(TheBranch().CNAMACABANG, "Second Branch");
    EXPECT_EQ(LICENSETOGET(), "Brinsolate Demo");
    EXPECT_TRUE(TheBranch().LMEMBERPIN);
    EXPECT_FALSE(TheOperator().LNEWMEMBER) << "the menu rights are not read";
    EXPECT_EQ(ReadWebCode().code, WebCode());
    EXPECT_EQ(APPREGGETSTRING("Lokasi", ""), Address());
}

TEST_F(BranchLogin, OnlyAnExactOkLogsInAndEveryFailureShowsOneBox) {
    ASSERT_EQ(WriteWebCode(WebCode()), 0);
    struct Case {
        const char* kind;
        const char* arg;
        std::string box;
        bool prefix;
        bool addressStored;
    } cases[] = {
        {"text", "{\"message\":\"Ok, but\"}", "Ok, but", false, true},
        {"text", "{\"message\":\"Branch closed\"}", "Branch closed", false, true},
        {"text", "{\"message\":", "JSONParser:", true, false},
        {"text", "Not found", "Not found", false, false},
        {"drop", "", "HTTP: ", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.arg);
        Fault("/jsphp/userlogin3.php", c.kind, c.arg);
        APPREGWRITESTRING("Lokasi", Address());
        seam.messageBoxes.clear();
        WINLOGIN2 login;
        ASSERT_TRUE(login.INIT(nullptr));
        std::vector<Step> steps{[&] {
            APPREGWRITESTRING("Lokasi", "127.0.0.1:1/old");  // the edit keeps the address read on opening
            return true;
        }};
        steps.push_back(Click(login, WINLOGIN2::kIdOk));
        steps.push_back([&] { return !seam.messageBoxes.empty(); });
        steps.push_back(End(login));
        EXPECT_EQ(RunModal(login, std::move(steps)), 0);
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        const std::string& text = seam.messageBoxes[0].text;
        EXPECT_EQ(c.prefix ? text.substr(0, c.box.size()) : text, c.box);
        EXPECT_EQ(APPREGGETSTRING("Lokasi", ""), c.addressStored ? Address() : "127.0.0.1:1/old");
        EXPECT_NE(TheOperator().LIUSERLEVEL, 999);
    }
}

}  // namespace
}  // namespace brinsolate::test
