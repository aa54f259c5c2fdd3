// The day opens: the operator starts the program and logs in.
#include "counter_day_fixture.h"

namespace brinsolate::day {
namespace {

// The controls of the login windows, as their templates number them.
constexpr int kLoginAddress = 105, kLoginUser = 107, kLoginPassword = 108, kLoginRetypeCode = 109;
constexpr int kWebCodeText = 102;

DAY_STEP(TheOperatorStartsTheProgramAndLogsIn) {
    App() = std::make_unique<Program>();
    ASSERT_TRUE(App()->Started());
    HWND login = App()->Window("User Login", 30000);
    ASSERT_NE(login, nullptr) << "no login window";
    EXPECT_EQ(TextOf(Child(login, kLoginAddress)), Address());
    EXPECT_EQ(::SendMessageA(Child(login, kLoginRetypeCode), BM_GETCHECK, 0, 0), BST_CHECKED)
        << "a first start asks for the web code";
    Screenshot("login", login);
    TypeInto(Child(login, kLoginUser), User());
    TypeInto(Child(login, kLoginPassword), Password());
    ClickText(login, "Ok");

    HWND webCode = App()->Window("Web Code");
    ASSERT_NE(webCode, nullptr) << "no web-code window";
    TypeInto(Child(webCode, kWebCodeText), WebCode());
    ClickText(webCode, "Ok");

    HWND main = MainWindow();
    ASSERT_NE(main, nullptr) << "no main window after the login";
    Screenshot("main-window");
    MemoryAfterLogin() = App()->Memory();
    // The server handed out the process codes of the login and took them back.
    EXPECT_GE(std::stoi(Server().Value("SELECT COUNT(*) FROM process_codes WHERE used = 1")), 1);
}

}  // namespace
}  // namespace brinsolate::day
