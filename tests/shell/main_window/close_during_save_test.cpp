// The operator main window while a top-up's Save is under way (its request,
// its success box, its receipt): a road that ends the window (a task list's
// Close, an automation tool) is refused with a beep before the exit
// question, the window and the dialog stay, and the Save's box and receipt
// come over them. Once the Save is over the same road asks the question and
// ends the window.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cards_fixture.h"
#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "link/server/answer_kind.h"
#include "link/server/server_session.h"
#include "live_server.h"
#include "members/reports/receipt_windows.h"
#include "members/topup/topup_deduct_window.h"
#include "shell/main_window/operator_main_window.h"

namespace brinsolate::test {
namespace {

using W = WINSTARTING;

constexpr const char* kExitQuestion = "Exit/Keluar Brinsolate ?";
constexpr const char* kSuccess = "Data successfully recorded !";
constexpr const char* kReceipt = "Cetak";  // the receipt's caption but in English (language 2)

struct Road {
    const char* name;
    // FALSE for a road the system itself does not take to a disabled window,
    // as the main window is under the dialog: nothing refuses it, no beep.
    bool reachesADisabledWindow;
    std::function<void(const WINSTARTING&)> take;
};

const Road kRoads[] = {
    {"WM_CLOSE", true, [](const WINSTARTING& main) { ::SendMessageA(main.HANDLE(), WM_CLOSE, 0, 0); }},
    {"Alt+F4 or the system menu's Close", false,
     [](const WINSTARTING& main) { ::SendMessageA(main.HANDLE(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"a click sent to Exit", true,
     [](const WINSTARTING& main) { ::SendMessageA(::GetDlgItem(main.SurfaceHandle(), W::kIdExit), BM_CLICK, 0, 0); }},
};

class MainWindowDuringSave : public CardWindowTest {
protected:
    void SetUp() override {
        CardWindowTest::SetUp();
        DIR_REPORT_SET(ProgramFolder() + "PayRep");  // the receipt's form
    }

    // The operator logged in with the top-up right, as at a start of the
    // program: its exit closed the session before.
    static void LogInAnew() {
        testing::LogIn(NewSession("WINETEST"), Scope());
        TheBranch().LUSEACR120 = true;
        TheBranch().CACR120CODE = kDemoCardKey;
        TheOperator().LTOPUP = true;
    }

    // A member on the server whose card lies ready to be laid on the reader.
    void MemberWithCard() {
        QZHTTP& session = Session();
        const std::string saved =
            testing::PostForm(session, "/jsphp/pelangedit.php", testing::NewMemberForm("DS-1", "During Save"));
        ASSERT_TRUE(IsOkAnswer(saved)) << saved;
        const int32_t id = std::stoi(saved.substr(3));
        ASSERT_EQ(testing::PostForm(session, "/jsphp/pelangedit2.php",
                                    {{"id", Value(id)}, {"serial", Value(kMemberCardSerial)}}),
                  "Ok:" + std::to_string(id));
        MakeCard("member", kMemberCardUid, kDemoCardKey, id);
    }

    static int Requests(const std::string& page) {
        const std::string answer = testing::SwitchSettings(Scope(), "requests=" + page);
        return IsOkAnswer(answer) ? std::stoi(answer.substr(3)) : -1;
    }
};

TEST_F(MainWindowDuringSave, NoRoadEndsItWhileATopUpIsSavedAndEachEndsItAfterwards) {
    MemberWithCard();
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        LogInAnew();
        WINSTARTING main;
        ASSERT_TRUE(main.INIT(nullptr));
        main.SHOW(SW_SHOWNORMAL);
        ::KillTimer(main.HANDLE(), msg::kTimerDisplayTexts);
        seam_.messageBoxes.clear();
        const int booked = Requests("/jsphp/mutasidebet.php");

        // Each moment takes the road and notes what it should not have done.
        std::vector<std::string> moments, faults;
        const auto tryEnding = [&](const std::string& moment) {
            moments.push_back(moment);
            const size_t beeps = seam_.beeps.size();
            const size_t boxes = seam_.messageBoxes.size();
            road.take(main);
            if (seam_.messageBoxes.size() != boxes) faults.push_back(moment + ": a box");
            if (!::IsWindow(main.HANDLE())) faults.push_back(moment + ": the main window went");
            if (!WindowCaptioned("Top Up")) faults.push_back(moment + ": the dialog went");
            if (seam_.beeps.size() != beeps + (road.reachesADisabledWindow ? 1 : 0))
                faults.push_back(moment + ": beeps " + std::to_string(seam_.beeps.size() - beeps));
        };
        bool atRequest = false;
        Session().SetMessagePump([&] {
            if (std::exchange(atRequest, false)) tryEnding("the request");
            ApplicationExec(1);
        });
        // The exit question answered Yes, as by an operator who meant to leave.
        seam_.messageBoxScript.assign(4, [&](const MessageBoxRequest& box) {
            if (box.text == kSuccess) tryEnding("the success box");
            return box.text == kExitQuestion ? IDYES : IDOK;
        });
        ModalScript script({WindowShown("Find Member"),
                            [&] {
                                Present("member");
                                return true;
                            },
                            WindowShown("Top Up"),
                            [&] {
                                HWND topUp = WindowCaptioned("Top Up");
                                ::SetDlgItemTextA(topUp, _WINTOPUPDEDUCT::kIdTopUp, "700");
                                atRequest = true;
                                return ::PostMessageA(::GetDlgItem(topUp, _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) !=
                                       FALSE;
                            },
                            WindowShown(kReceipt),
                            [&] {
                                tryEnding("the receipt");
                                return true;
                            },
                            ClickInWindow(kReceipt, WINCETAK::kIdClose)});
        ASSERT_TRUE(testing::ClickControl(main.SurfaceHandle(), W::kIdTopUp));
        EXPECT_TRUE(script.Finished());
        Session().SetMessagePump([] { ApplicationExec(1); });
        ASSERT_EQ(folder_.RemoveCard(), "");

        EXPECT_EQ(moments, (std::vector<std::string>{"the request", "the success box", "the receipt"}));
        EXPECT_EQ(faults, std::vector<std::string>{});
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kSuccess});
        EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), booked + 1);
        ASSERT_TRUE(::IsWindow(main.HANDLE()));

        seam_.messageBoxScript.clear();
        seam_.AnswerMessageBoxes({IDYES});
        road.take(main);
        EXPECT_FALSE(::IsWindow(main.HANDLE())) << "the Save over, the road ends the window";
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kSuccess, kExitQuestion}));
    }
}

}  // namespace
}  // namespace brinsolate::test
