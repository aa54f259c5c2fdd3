// The error window: its box, the clipboard, and the screen picture taken
// while the box is open.
#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <string>

#include "core/settings/global_settings.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "windows/error_report/error_window.h"

namespace brinsolate {
namespace {

// Returns an empty string when the clipboard cannot be opened or holds no CF_TEXT data.
std::string ClipboardText() {
    std::string text;
    if (!::OpenClipboard(nullptr)) return text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(::GlobalLock(data))) text = bytes;
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// A box answer given after the operator looked at the box for `ms`, with the
// thread's messages (and so its timers) running meanwhile.
std::function<int(const MessageBoxRequest&)> AnswerAfter(int ms, int answer) {
    // Stands in for the user at a box. It pumps the thread's messages so timers set by the code
    // under test fire, as they would under a real modal box, then returns the answer.
    return [ms, answer](const MessageBoxRequest&) {
        // The deadline is fixed once; each loop pass drains the queue and then sleeps 20 ms.
        const DWORD end = ::GetTickCount() + ms;
        MSG message;
        while (::GetTickCount() < end) {
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
            ::Sleep(20);
        }
        return answer;
    };
}

class ErrorWindow : public ::testing::Test {
protected:
    bool Show(const std::string& message) {
        const FrameScope routine("R", "Test Routines", 21);
        return ERRORWINDOW(nullptr, message, 1);
    }

    RecordingServices seam;
    const testing::ScratchFolder folder{"error_window"};
    const std::string picture = folder / "error_window_test.JPG";
};

// For English (2) and Indonesian (1), the box must start with that language's heading and hold the
// body plus a blank line plus the question. The clipboard must hold the body alone.
TEST_F(ErrorWindow, AsksInTheInterfaceLanguageAndLeavesTheBodyOnTheClipboard) {
    const struct {
        long language;
        const char* heading;
        const char* question;
    } cases[] = {
        {2, "APPLICATION ERROR!!!", "Save this error into JPEG picture file ?"},
        {1, "APLIKASI ERROR!!!", "Simpan error ini ke dalam file gambar JPEG ?"},
    };
    for (const auto& c : cases) {
        RecordingServices answers;
        LANGUAGESET(static_cast<unsigned short>(c.language));
        // No scripted answer is given, so the recorder's default answer is used; it must open no
        // save dialog.
        EXPECT_TRUE(Show("disk full"));
        ASSERT_EQ(answers.messageBoxes.size(), 1u);
        const MessageBoxRequest& box = answers.messageBoxes[0];
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.owner, 0u);
        EXPECT_EQ(box.style, static_cast<std::uint32_t>(MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2 | MB_TASKMODAL));
        EXPECT_EQ(box.text.rfind(c.heading, 0), 0u);
        // Both language cases expect this same location line.
        EXPECT_NE(box.text.find(":R Baris ke: 21\r\n"), std::string::npos) << box.text;
        const std::string body = ClipboardText();
        EXPECT_EQ(box.text, body + "\r\n\r\n" + c.question);
        // Exactly one beep of type 0 precedes the box.
        EXPECT_EQ(answers.beeps, std::vector<std::uint32_t>{0});
        EXPECT_TRUE(answers.saveDialogs.empty()) << "No is the default answer";
    }
    EXPECT_TRUE(GLOBALERRORGET());
}

// Yes is given after 700 ms of pumped messages, long enough for a picture to be taken while the
// box is open. ChooseFile supplies the path the save dialog returns.
TEST_F(ErrorWindow, YesSavesThePictureTakenWhileTheBoxWasOpen) {
    LANGUAGESET(2);
    seam.messageBoxScript.push_back(AnswerAfter(700, IDYES));
    seam.ChooseFile(picture);
    Show("");

    ASSERT_EQ(seam.saveDialogs.size(), 1u);
    std::ifstream file(picture, std::ios::binary);
    char start[2] = {};
    file.read(start, 2);
    // FF D8 is the JPEG start-of-image marker, so the saved file begins as a JPEG.
    EXPECT_EQ(start[0], '\xFF');
    EXPECT_EQ(start[1], '\xD8');
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    // A second box confirms the save.
    EXPECT_EQ(seam.messageBoxes[1].caption, "Successfully");
}

// The first Yes comes before any picture exists, and the second call answers No. Neither must open
// a save dialog or add a confirmation box, so exactly two boxes remain.
TEST_F(ErrorWindow, NothingIsSavedWithoutAPictureOrOnNo) {
    seam.messageBoxScript.push_back(AnswerAfter(0, IDYES));  // before the first picture
    seam.messageBoxScript.push_back(AnswerAfter(700, IDNO));
    Show("");
    Show("");
    EXPECT_TRUE(seam.saveDialogs.empty());
    EXPECT_EQ(seam.messageBoxes.size(), 2u);
}

}  // namespace
}  // namespace brinsolate
