// A member search whose answer does not come back whole tells the operator
// so, in place of the JSON reader's complaint about the part that came.
#include "live_members.h"
#include "live_server.h"
#include "members/search/member_find.h"

namespace brinsolate::test {
namespace {

using MemberFindCutAnswer = LiveMembersTest;

TEST_F(MemberFindCutAnswer, ASearchAnswerCutShortSaysItWasCutAndPicksNobody) {
    const struct {
        const char* kind;
        const char* reason;
    } cases[] = {
        {"short", "The server's answer was cut off before its end"},
        {"unended", "The server's answer came in chunks, which cannot be checked to be whole"},
    };
    AddMember("CUT-1", "Cut Answer");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        seam.messageBoxes.clear();
        // SwitchFault makes the server send a cut answer of the case's kind for pelangcari.php and
        // must confirm with "Ok:1" before the search starts.
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", c.kind, ""), "Ok:1");
        WINMEMBERFIND find;
        ASSERT_TRUE(find.INIT(nullptr, false));
        // The steps type the code, click OK, wait for the first box and end the dialog with 0. The
        // box then holds the HTTP error, the script path and the kind's reason, and no member is
        // chosen.
        EXPECT_EQ(
            RunModal(
                find,
                {[&] { return ::SetDlgItemTextA(find.HANDLE(), WINMEMBERFIND::kIdKode, "CUT-1") != 0; },
                 [&] { return ::PostMessageA(::GetDlgItem(find.HANDLE(), WINMEMBERFIND::kIdOk), BM_CLICK, 0, 0) != 0; },
                 WaitUntil([&] { return !seam.messageBoxes.empty(); }, "a box"),
                 [&] {
                     find.ENDDIALOG(0);
                     return true;
                 }}),
            0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"HTTP: Request error (Possible script php error or missing php "
                                                       "document)\r\n/" +
                                                       Scope() + "/jsphp/pelangcari.php\r\n" + c.reason});
        EXPECT_EQ(find.OSELECTMEMBER, nullptr);
    }
}

}  // namespace
}  // namespace brinsolate::test
