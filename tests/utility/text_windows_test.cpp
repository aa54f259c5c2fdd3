// The text, information and selection windows, driven as a person would.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/settings/global_settings.h"
#include "owner_form.h"
#include "platform/gui/testing/drawing_watch.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "utility/text_windows/dynamic_info_lines.h"
#include "utility/text_windows/dynamic_info_window.h"
#include "utility/text_windows/info_window.h"
#include "utility/text_windows/selection_window.h"
#include "utility/text_windows/show_box.h"
#include "utility/text_windows/showing_text_window.h"
#include "windows/app/database_info_key.h"

namespace brinsolate {
namespace {

using testing::ClickControl;
using testing::ModalScript;
using testing::OwnerForm;
using testing::PressKey;
using testing::TextOf;

TEST(TextWindows, ShowingTextShowsItselfOnItsFirstLineAndKeepsLongOutputWhole) {
    OwnerForm owner;
    WINSHOWINGTEXT window;
    ASSERT_TRUE(window.INIT(&owner.form));
    // The window stays hidden until the first PRINTTEXT shows it.
    EXPECT_FALSE(window.ISVISIBLE());
    window.PRINTTEXT(Value(42));
    EXPECT_TRUE(window.ISVISIBLE());
    window.PRINTTEXT(Value(Date::FromYMD(2024, 4, 4)));
    window.PRINTTEXT(Value(true));
    // Each value is printed as its text followed by CRLF. A logical true prints as .T.
    EXPECT_EQ(TextOf(window.HANDLE(), WINSHOWINGTEXT::kIdText), "42\r\n04/04/2024\r\n.T.\r\n");

    const std::string block(10000, 'x');  // ten of them: beyond Windows' default limit of 30,000
    for (int n = 0; n < 10; ++n) window.PRINTTEXT(Value(block));
    EXPECT_EQ(window.MLETEXT->VALUE().AsString().size(), 21u + 10 * 10002);
}

TEST(TextWindows, InfoAddsLinesWithoutALeadingBreakAndClearsThem) {
    OwnerForm owner;
    WININFO info;
    ASSERT_TRUE(info.INIT(&owner.form));
    // Only lines after the first get a CRLF in front, so the two calls give "first\r\nsecond" with
    // no leading or trailing break.
    info.ADDTEXT("first");
    info.ADDTEXT("second");
    EXPECT_EQ(TextOf(info.HANDLE(), WININFO::kIdText), "first\r\nsecond");
    // After CLEARTEXT the next line again starts without a break, so the 100 KiB line must read
    // back exactly.
    info.CLEARTEXT();
    const std::string longText(100 * 1024, 'y');
    info.ADDTEXT(longText);
    EXPECT_EQ(info.ODCMLEINFO->VALUE().AsString(), longText);
    info.ODCINFOTEXT->CAPTION("Heading");
    // Close ends the modal loop with result 0.
    ModalScript script({[&] { return ClickControl(info.HANDLE(), WININFO::kIdClose); }});
    info.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(info.RESULT(), 0);
}

TEST(TextWindows, SelectionIgnoresEscAndAnswersTheButtonPressed) {
    // One pass per button, each with a fresh owner and window.
    for (int button = 1; button <= 3; ++button) {
        OwnerForm owner;
        WINSELECTION selection;
        ASSERT_TRUE(selection.INIT(&owner.form));
        HWND handle = selection.HANDLE();
        ModalScript script({
            [&] { return PressKey(VK_ESCAPE); },
            [&] {
                EXPECT_TRUE(::IsWindow(handle)) << "Esc closed it";
                EXPECT_EQ(selection.CAPTION(), APPLICATIONNAMEGET());
                // The three buttons have consecutive ids from kIdSelect1, and each reads "Select
                // 1".
                for (int n = 0; n < 3; ++n) EXPECT_EQ(TextOf(handle, WINSELECTION::kIdSelect1 + n), "Select 1");
                return true;
            },
            [&] { return ClickControl(handle, WINSELECTION::kIdSelect1 + button - 1); },
        });
        selection.SHOW();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(selection.SELECTION, button);
    }
}

TEST(TextWindows, ShowBoxContinueClosesAndQuitEndsTheProgram) {
    RecordingServices seam;
    OwnerForm owner;
    {
        WINSHOWBOX box;
        ASSERT_TRUE(box.INIT(&owner.form, "Something to see"));
        EXPECT_EQ(TextOf(box.HANDLE(), WINSHOWBOX::kIdMessage), "Something to see");
        ModalScript script({[&] { return ClickControl(box.HANDLE(), WINSHOWBOX::kIdContinue); }});
        box.SHOW();
        EXPECT_TRUE(script.Finished());
        // Continue closes and destroys the box, so its handle is null once SHOW returns.
        EXPECT_EQ(box.HANDLE(), nullptr);
    }
    WINSHOWBOX box;
    ASSERT_TRUE(box.INIT(&owner.form, "Fatal"));
    ModalScript script({[&] { return ClickControl(box.HANDLE(), WINSHOWBOX::kIdQuit); }});
    // Quit makes SHOW throw ProgramEnded instead of returning, and the seam records exactly one
    // exit code.
    EXPECT_THROW(box.SHOW(), ProgramEnded);
    EXPECT_EQ(seam.exitCodes.size(), 1u);
}

TEST(TextWindows, DynamicInfoLinesSkipCodeBlocksAndKeepTheirNumbers) {
    const std::vector<DynamicEntry> entries = {
        {1, 6, 16, 7, 32, "WINLOGIN"},
        {2, 9, 17, 0, 0, "_CODEBLOCK"},
        {2, 7, 18, 3, 48, "EDIT"},
    };
    // The _CODEBLOCK entry gives no line, so three entries give two lines.
    const auto lines = DynamicInfoLines(entries);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 23), "     1, Compiler       ");
    EXPECT_NE(lines[0].find("16  "), std::string::npos);
    EXPECT_NE(lines[0].find("  OBJECT  7  32  "), std::string::npos) << lines[0];
    // Lines are numbered by the entry's position, so the third entry's line starts with 3 even
    // though the second entry was dropped.
    EXPECT_EQ(lines[1].substr(0, 23), "     3, RegisterKid()  ");
    // The value is printed in hex and padded to twice the pointer size in digits: 48 prints as 30
    // after 14 zeros when pointers are 8 bytes.
    EXPECT_TRUE(lines[1].ends_with("  STRING  3  48  0x" + std::string(2 * sizeof(void*) - 2, '0') + "30  EDIT"))
        << lines[1];
}

TEST(TextWindows, DynamicInfoListsTheLiveWindowsAndOpensTheDatabaseWindow) {
    OwnerForm owner;
    int opened = 0;
    SetDatabaseInfoWindow([&] { ++opened; });
    WINDYNAMICINFO info;
    // optional so that the watch can end before the reading below, and so it counts only the rows
    // that INIT added.
    std::optional<testing::DrawingWatch> watch(std::in_place);
    ASSERT_TRUE(info.INIT(&owner.form));
    HWND list = ::GetDlgItem(info.HANDLE(), WINDYNAMICINFO::kIdList);
    EXPECT_GT(watch->RowsAdded(), 0);
    EXPECT_EQ(watch->RowsAddedWhileDrawing(), 0) << "the lines go in with the list's drawing held";
    EXPECT_TRUE(watch->AllDrawing());
    watch.reset();
    std::string all;
    // Joins every list box line with a trailing "\n", so a class name can be matched at the end of
    // a line.
    const int count = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int n = 0; n < count; ++n) {
        char line[512] = {};
        ::SendMessageA(list, LB_GETTEXT, n, reinterpret_cast<LPARAM>(line));
        all += std::string(line) + "\n";
    }
    EXPECT_NE(all.find("  DIALOGWINDOW\n"), std::string::npos) << all;  // the owner form
    // The first step clicks the database info button, which must call the hook once. The second
    // posts WM_CLOSE to end the modal loop.
    ModalScript script({
        [&] { return ClickControl(info.HANDLE(), WINDYNAMICINFO::kIdDbInfo); },
        [&] { return ::PostMessageA(info.HANDLE(), WM_CLOSE, 0, 0) != 0; },
    });
    info.SHOW();
    SetDatabaseInfoWindow(nullptr);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace brinsolate
