// The support pages and the media player: the addresses, the wait in front
// of the page, the end of the chat sent to the test server, the browser
// container with the browser Wine has, and the hand-over to the shell where
// a control cannot be created.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "choices/buttons/bitmap_button.h"
#include "core/settings/global_settings.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/http/chttp.h"
#include "platform/runtime/testing/recording_services.h"
#include "utility/media_player/wmv_player_window.h"
#include "utility/online_pages/bugs_report_window.h"
#include "utility/online_pages/check_update_windows.h"
#include "utility/online_pages/online_chat_window.h"
#include "utility/online_pages/support_pages.h"

namespace brinsolate {
namespace {

using testing::ModalScript;
using testing::PumpUntil;

// No such control: creating it fails, as the browser and the player do
// where the system lacks them.
constexpr CLSID kMissingControl = {0x0BADC0DE, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};

struct SiteOverride {
    // The destructor sets the site to an empty string, not back to the value it had before.
    explicit SiteOverride(std::string site) { SetSupportSite(std::move(site)); }
    ~SiteOverride() { SetSupportSite(""); }
};

struct LanguageOverride {
    // Saves the current language and restores it on destruction, so each loop pass sets its own
    // language and leaves none behind.
    explicit LanguageOverride(unsigned short language) : before(LANGUAGEGET()) { LANGUAGESET(language); }
    ~LanguageOverride() { LANGUAGESET(static_cast<unsigned short>(before)); }
    long before;
};

std::string WindowTextOf(HWND window) {
    char text[512] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(OnlinePages, AddressesCarryTheirQueriesEncoded) {
    SiteOverride site("http://support.test/pages");
    const std::string release = APPRELEASEGET();
    // The release holds spaces and an ampersand so the bug address shows them encoded as %20 and
    // %26, while the query's own & separators stay literal.
    APPRELEASESET("323.418   10 Okt 2011 & more");
    // Language 2 gives lang=2 in the bug and info addresses and lang=en in the chat address;
    // language 1 gives lang=1 and lang=id.
    const struct {
        unsigned short language;
        const char* bugs;
        const char* chat;
        const char* info;
    } cases[] = {
        {2,
         "http://support.test/pages/bugreport.php?aplikasi=1&versi=323.418%20%20%2010%20Okt%202011%20%26%20more&lang=2",
         "http://support.test/pages/chat.php?intgroup=1&hg=1&lang=en", "http://support.test/pages/appinfo.php?lang=2"},
        {1,
         "http://support.test/pages/bugreport.php?aplikasi=1&versi=323.418%20%20%2010%20Okt%202011%20%26%20more&lang=1",
         "http://support.test/pages/chat.php?intgroup=1&hg=1&lang=id", "http://support.test/pages/appinfo.php?lang=1"},
    };
    for (const auto& c : cases) {
        LanguageOverride language(c.language);
        EXPECT_EQ(BugReportAddress(), c.bugs) << c.language;
        EXPECT_EQ(ChatAddress(), c.chat) << c.language;
        EXPECT_EQ(ApplicationInfoAddress(), c.info) << c.language;
    }
    // The chat end address carries no language, so the last language set does not change it.
    EXPECT_EQ(ChatEndAddress(), "http://support.test/pages/chat.php?mp=0");
    APPRELEASESET(release);
}

TEST(OnlinePages, WithoutABrowserTheBugPageGoesToTheShellAndTheWaitEndsAtTheFirstTick) {
    SiteOverride site("http://support.test");
    // The shell taking the address and the shell refusing it must leave the page in the same
    // state.
    for (const intptr_t shellAnswer : {42, 2}) {  // taken; refused (file not found)
        RecordingServices seam;
        seam.shellOpenResult = shellAnswer;
        WINBUGSREPORT page;
        // kMissingControl makes the browser creation fail, so the page has no browser and falls
        // back to the shell.
        ASSERT_TRUE(page.INIT(nullptr, Value(), kMissingControl));
        EXPECT_FALSE(page.Browser()->IsCreated());
        bool waited = false;
        ModalScript script({
            [&] { return waited = waited || page.WaitShown(), !page.WaitShown() && waited; },
            [&] {
                EXPECT_FALSE(page.Browser()->BUSY());
                EXPECT_FALSE(page.LALREADYTUTUP);
                EXPECT_EQ(WindowTextOf(page.Browser()->LinkHandle()), "<a>" + BugReportAddress() + "</a>");
                EXPECT_TRUE(::IsWindowEnabled(page.HANDLE()));
                // Posting rather than sending lets the step return before the close runs inside
                // the modal loop.
                return ::PostMessageA(page.HANDLE(), WM_CLOSE, 0, 0) != 0;
            },
        });
        page.SHOW();
        EXPECT_TRUE(script.Finished()) << shellAnswer;
        // The flag was false in the step before the close and is true after it.
        EXPECT_TRUE(page.LALREADYTUTUP);
        // Exactly one shell open happens even when the shell refuses, so a refusal is not retried.
        ASSERT_EQ(seam.shellOpens.size(), 1u);
        EXPECT_EQ(seam.shellOpens[0].verb, "Open");
        EXPECT_EQ(seam.shellOpens[0].file, BugReportAddress());
    }
}

// Refuses every close at the base check, so the path taken when a close is not allowed can be
// tested.
class RefusingChat : public WINONLINECHAT {
protected:
    bool BaseAllowsClose(EVENT&) override { return false; }
};

// Returns the body the test server sends for the recorded=1 query. An empty string means the
// server recorded no query.
std::string RecordedChatQueries(const std::string& site) {
    CHTTP session("recorded");
    return session.GETDOCUMENTBYURL2(site + "/chat.php?recorded=1", "");
}

TEST(OnlinePages, ClosingTheChatTellsTheServerAndARefusedCloseSendsNothing) {
    const char* server = std::getenv("BRI_TEST_SERVER");
    // The test needs a server named in BRI_TEST_SERVER and stops here without one.
    ASSERT_NE(server, nullptr);
    const std::string site = "http://" + std::string(server) + "/chatclose";
    SiteOverride override(site);
    RecordingServices seam;
    {
        RefusingChat chat;
        ASSERT_TRUE(chat.INIT(nullptr, Value(), kMissingControl));
        chat.SHOW();
        EXPECT_TRUE(PumpUntil([&] { return !chat.WaitShown(); }, 3000));
        ::SendMessageA(chat.HANDLE(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(::IsWindow(chat.HANDLE()));
        EXPECT_FALSE(chat.LALREADYTUTUP);
        // The refused close leaves the window open and the flag false, and sends nothing to the
        // server.
        EXPECT_EQ(RecordedChatQueries(site), "");
    }
    // The refusing chat was destroyed when its block ended, before this chat opens.
    WINONLINECHAT chat;
    ASSERT_TRUE(chat.INIT(nullptr, Value(), kMissingControl));
    chat.SHOW();
    EXPECT_TRUE(PumpUntil([&] { return !chat.WaitShown(); }, 3000));
    ::SendMessageA(chat.HANDLE(), WM_CLOSE, 0, 0);
    // An allowed close destroys the window, leaving HANDLE null, and sends the end query mp=0.
    EXPECT_EQ(chat.HANDLE(), nullptr);
    EXPECT_TRUE(chat.LALREADYTUTUP);
    EXPECT_EQ(RecordedChatQueries(site), "mp=0");
    // Each chat lacks a browser and sends its address to the shell once, so there are two opens;
    // the second belongs to this chat.
    ASSERT_EQ(seam.shellOpens.size(), 2u);
    EXPECT_EQ(seam.shellOpens[1].file, ChatAddress());
}

TEST(OnlinePages, TheContainerHostsWinesBrowserAndLoadsAPage) {
    const char* server = std::getenv("BRI_TEST_SERVER");
    ASSERT_NE(server, nullptr);
    SiteOverride site("http://" + std::string(server) + "/chathost");
    // Language 1 puts lang=id in the chat address, which the server then records as part of the
    // query.
    LanguageOverride indonesian(1);
    RecordingServices seam;
    WINONLINECHAT chat;
    // Without a control id INIT creates the real browser. If that fails the test stops here.
    ASSERT_TRUE(chat.INIT(nullptr));
    ASSERT_TRUE(chat.Browser()->IsCreated());
    chat.SHOW();
    // The wait is allowed far longer than in the other tests because a real page loads.
    EXPECT_TRUE(PumpUntil([&] { return !chat.WaitShown(); }, 30000));
    EXPECT_FALSE(chat.Browser()->BUSY());
    // A created browser loads the page itself, so nothing goes to the shell.
    EXPECT_TRUE(seam.shellOpens.empty());
    EXPECT_EQ(RecordedChatQueries(SupportSite()), "intgroup=1&hg=1&lang=id");
    // The browser control's own window must be a child of the container window.
    HWND inside = ::GetWindow(chat.Browser()->HANDLE(), GW_CHILD);
    EXPECT_NE(inside, nullptr) << "the control's window is in the container";
    // SHOW returned here without a modal loop, so the chat is closed explicitly.
    chat.ENDDIALOG();
}

TEST(OnlinePages, TheUpdateLayoutsShowTheirTextsAndTheirButtonsDoNothingButClose) {
    SiteOverride site("http://support.test");
    RecordingServices seam;
    LanguageOverride english(2);
    WINCHECKUPDATE update;
    ASSERT_TRUE(update.INIT(nullptr));
    HWND h = update.HANDLE();
    ModalScript script({
        [&] {
            EXPECT_EQ(update.CAPTION(), "Check Version Update...");
            EXPECT_EQ(testing::TextOf(h, 101), "Your Current Version :");
            EXPECT_EQ(testing::TextOf(h, 103), "323.418   10 Okt 2011");
            return testing::ClickControl(h, WINCHECKUPDATE::kIdDownload);
        },
        [&] {
            // The download click must leave the window open; only Close ends the dialog, with
            // result 0.
            EXPECT_TRUE(::IsWindow(h)) << "the download button has no method";
            return testing::ClickControl(h, WINCHECKUPDATE::kIdClose);
        },
    });
    update.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(update.RESULT(), 0);

    WINCHECKUPDATE2 online;
    // With kMissingControl the layout hands the application info address to the shell during INIT,
    // carrying lang=2 from the English override.
    ASSERT_TRUE(online.INIT(nullptr, 0, Value(), kMissingControl));
    EXPECT_FALSE(online.LALLOWEDESCEXIT());
    EXPECT_EQ(online.ODCINFOTEXT3->CAPTION(), "This number cannot receive SMS/Call");
    EXPECT_EQ(online.OCCBUTTONBUGS->CAPTION(), "Bugs Report / Send Suggestions");
    ASSERT_EQ(seam.shellOpens.size(), 1u);
    EXPECT_EQ(seam.shellOpens[0].file, "http://support.test/appinfo.php?lang=2");
}

TEST(MediaPlayer, WithoutAPlayerTheAddressGoesToTheShell) {
    RecordingServices seam;
    WINWMVPLAYER player;
    ASSERT_TRUE(player.INIT(nullptr, "C:\\Clips\\intro.wmv", kMissingControl));
    // The only step closes the player. The shell open of the file path has already happened by
    // then.
    ModalScript script({[&] { return ::PostMessageA(player.HANDLE(), WM_CLOSE, 0, 0) != 0; }});
    player.SHOW();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(seam.shellOpens.size(), 1u);
    EXPECT_EQ(seam.shellOpens[0].file, "C:\\Clips\\intro.wmv");
}

}  // namespace
}  // namespace brinsolate
