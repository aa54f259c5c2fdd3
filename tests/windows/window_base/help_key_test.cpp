// F1 in the dialog and data-window bases: the window's help context from
// its help display (a dialog's may be its owner's), and the topic "888".
#include <gtest/gtest.h>

#include <set>

#include "fill_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/help_display.h"
#include "platform/gui/testing/modal_script.h"
#include "window_base_test_ids.h"

namespace brinsolate::test {
namespace {

// A help file that records the topics asked for and knows some of them.
class RecordingHelp : public HELPDISPLAY {
public:
    // SHOW is overridden below, so the help file is never opened. By default only topic "888" is
    // known.
    explicit RecordingHelp(std::set<std::string> known = {"888"})
        : HELPDISPLAY("BRINSOLA.HLP"), known_(std::move(known)) {}
    bool SHOW(const std::string& cKeyword) override {
        shown.push_back(cKeyword);
        // Whether the keyword is known decides whether the window falls back to "888", as the
        // third case shows.
        return known_.count(cKeyword) != 0;
    }
    std::vector<std::string> shown;

private:
    std::set<std::string> known_;
};

// Sends WM_HELP the way F1 does, with a HELPINFO naming the window itself; the tests treat a
// result of 1 as handled.
LRESULT PressHelp(WINDOW& window) {
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, 0, window.HANDLE(), 0, {0, 0}};
    return ::SendMessageA(window.HANDLE(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void SetHelpContext(WINDOW& window, const std::string& context) {
    // The fourth HYPERLABEL argument is the help context that F1 asks for first.
    window.HyperLabel(HYPERLABEL("FILL"_sym, "Fill", "", context));
}

TEST(HelpKey, ShowsTheHelpContextOrTheGeneralTopic) {
    const struct {
        const char* context;
        std::set<std::string> known;
        std::vector<std::string> shown;
    } cases[] = {
        {"", {"888"}, {"888"}},
        {"MEMBERS", {"MEMBERS"}, {"MEMBERS"}},
        {"MEMBERS", {"888"}, {"MEMBERS", "888"}},  // a context the help file does not know
    };
    // Both bases run through the same cases.
    FILLDIALOG dialog;
    FILLWINDOW window;
    ASSERT_TRUE(dialog.Create() && window.Create());
    for (WINDOW* base : std::initializer_list<WINDOW*>{&dialog, &window}) {
        for (const auto& c : cases) {
            // A fresh recorder for each case, so shown holds only this press's topics.
            auto help = std::make_shared<RecordingHelp>(c.known);
            base->HELPDISPLAY(help);
            SetHelpContext(*base, c.context);
            EXPECT_EQ(PressHelp(*base), 1) << base->ClassName();
            EXPECT_EQ(help->shown, c.shown) << base->ClassName() << " context \"" << c.context << "\"";
        }
    }
}

TEST(HelpKey, ADialogUsesItsOwnersHelpADataWindowOnlyItsOwn) {
    auto help = std::make_shared<RecordingHelp>();
    FILLWINDOW mainWindow;
    ASSERT_TRUE(mainWindow.Create());
    mainWindow.HELPDISPLAY(help);
    FILLDIALOG dialog, inner;
    ASSERT_TRUE(dialog.Create(&mainWindow) && inner.Create(&dialog));
    // inner and dialog have no help display of their own, so the lookup goes through dialog up to
    // mainWindow's.
    EXPECT_EQ(PressHelp(inner), 1);
    EXPECT_EQ(help->shown, std::vector<std::string>{"888"}) << "through the owner's owner";

    help->shown.clear();
    FILLWINDOW ownedWindow;
    ASSERT_TRUE(ownedWindow.Create(&mainWindow));
    // A data window does not use its owner's help display, so the press is left to the platform.
    EXPECT_NE(PressHelp(ownedWindow), 1);
    FILLDIALOG alone;
    ASSERT_TRUE(alone.Create());
    EXPECT_NE(PressHelp(alone), 1) << "no help display: the platform's handling";
    EXPECT_TRUE(help->shown.empty());
}

TEST(HelpKey, F1InAnEditOfTheDialogAsksForHelp) {
    auto help = std::make_shared<RecordingHelp>();
    FILLDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.HELPDISPLAY(help);
    dialog.SHOW();
    ::SetForegroundWindow(dialog.HANDLE());
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_CODE));
    // A real key press arrives through the message queue. The loop pumps messages for up to about
    // a second until a topic is asked for.
    ASSERT_TRUE(testing::PressKey(VK_F1));
    for (const DWORD start = ::GetTickCount(); help->shown.empty() && ::GetTickCount() - start < 1000;) {
        ApplicationExec(1);
        ::Sleep(5);
    }
    EXPECT_EQ(help->shown, std::vector<std::string>{"888"});
}

TEST(HelpDisplay, AMissingFileOrAnEmptyKeywordShowsNothing) {
    // A missing file, a folder and an empty name with an empty keyword each make SHOW answer
    // false.
    EXPECT_FALSE(HELPDISPLAY("C:\\no such folder\\BRINSOLA.HLP").SHOW("888"));
    EXPECT_FALSE(HELPDISPLAY("C:\\windows").SHOW("888")) << "a folder is no help file";
    EXPECT_FALSE(HELPDISPLAY("").SHOW(""));
}

}  // namespace
}  // namespace brinsolate::test
