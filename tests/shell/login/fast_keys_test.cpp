// The login and the web-code window driven by a quick operator with the
// program's own key handling (the application object's form navigation):
// Enter in a field moves on, Enter on Ok presses it, and a second Enter
// that follows the first at once, before anything is painted, or once the
// focus has moved, is never lost.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "live_server.h"
#include "login_fixture.h"
#include "platform/gui/app.h"
#include "shell/login/operator_login.h"
#include "shell/login/web_code_window.h"
#include "shell/startup/app_registry_values.h"
#include "shell/startup/web_code.h"
#include "link/server/server_session.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using testing::Environment;

class FastLoginKeys : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        SetAppObject_(&app);
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // How the second Enter follows the first.
    enum class Pace { Together, OnceMoved };

    static Step Enters(int count) {
        return [count] {
            for (int i = 0; i < count; ++i) testing::PressKey(VK_RETURN);
            return true;
        };
    }
    using Path = std::vector<std::pair<int, std::string>>;

    // Enter in the field with the focus once for each control of `path` (the
    // controls of `window` the focus passes to, the last one Ok), then Enter
    // on Ok: all at once, or each once the focus is where it leads.
    static std::vector<Step> EntersAlong(std::function<HWND()> window, const Path& path, Pace pace) {
        if (pace == Pace::Together) return {Enters(int(path.size()) + 1)};
        std::vector<Step> steps;
        for (const auto& [id, what] : path) {
            steps.push_back(Enters(1));
            steps.push_back(
                testing::WaitUntil([window, id = id] { return window() && ::GetFocus() == ::GetDlgItem(window(), id); },
                                   "the focus on " + what));
        }
        steps.push_back(Enters(1));
        return steps;
    }
    static void Append(std::vector<Step>& steps, std::vector<Step> more) {
        for (Step& step : more) steps.push_back(std::move(step));
    }

    // User name and password typed into the login, then the Enters along `path`.
    static std::vector<Step> TypeLogin(WINLOGIN& login, const Path& path, Pace pace) {
        std::vector<Step> steps{Focus(login.HANDLE(), WINLOGIN::kIdUserName)};
        Append(steps, Type(Environment("BRI_TEST_USER")));
        steps.push_back([] { return testing::PressKey(VK_TAB); });
        Append(steps, Type(Environment("BRI_TEST_PASSWORD")));
        Append(steps, EntersAlong([&login] { return login.HANDLE(); }, path, pace));
        return steps;
    }

    // Waits for the web-code window, types the code, Enter to Ok and Enter on it.
    static std::vector<Step> TypeWebCode(Pace pace) {
        std::vector<Step> steps{[] { return WebCodeWindow() && ::IsChild(WebCodeWindow(), ::GetFocus()); }};
        Append(steps, Type(WebCode()));
        Append(steps, EntersAlong(WebCodeWindow, {{WINWEBCODE::kIdOk, "the web code's Ok"}}, pace));
        return steps;
    }

    _APP app;
};

TEST_F(FastLoginKeys, AFirstLoginAndItsWebCodeEndWithEnterHoweverFastTheSecondEnterFollows) {
    for (const Pace pace : {Pace::Together, Pace::OnceMoved}) {
        const std::string paced = pace == Pace::Together ? "together" : "once moved";
        APPREGWRITESTRING("WebCode", "");  // none kept
        NewSession("WINETEST");
        WINLOGIN login;
        ASSERT_TRUE(login.INIT(nullptr));
        // No code kept: "Retype Web Code" is ticked and disabled, so Enter in the password moves to Ok.
        std::vector<Step> steps = TypeLogin(login, {{WINLOGIN::kIdOk, "Ok"}}, pace);
        Append(steps, TypeWebCode(pace));
        EXPECT_EQ(RunModal(login, std::move(steps)), 1) << paced;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << paced;
        EXPECT_EQ(TheOperator().LIUSERID, 1) << paced;
        EXPECT_EQ(ReadWebCode().code, WebCode()) << paced;
    }
}

TEST_F(FastLoginKeys, WithAKeptCodeEnterMovesOverRetypeWebCodeAndPressesOk) {
    for (const Pace pace : {Pace::Together, Pace::OnceMoved}) {
        const std::string paced = pace == Pace::Together ? "together" : "once moved";
        WriteWebCode(WebCode());
        NewSession("WINETEST");
        WINLOGIN login;
        ASSERT_TRUE(login.INIT(nullptr));
        // A code is kept, so "Retype Web Code" takes the focus on its way: a
        // second Enter after the password only brings it to Ok.
        std::vector<Step> steps =
            TypeLogin(login, {{WINLOGIN::kIdRetypeWebCode, "Retype Web Code"}, {WINLOGIN::kIdOk, "Ok"}}, pace);
        EXPECT_EQ(RunModal(login, std::move(steps)), 1) << paced;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << paced;
        EXPECT_EQ(TheOperator().LIUSERID, 1) << paced;
    }
}

}  // namespace
}  // namespace brinsolate::test
