/*
 * Tests ERRORDIALOG, whose INIT fills LISTVIEW1 with label and value rows taken from an ERROR
 * object, a message and the call stack, and whose buttons mail the log, open it in Notepad or copy
 * it. RecordingServices catches the message boxes and shell opens, FakeMapi records the mail, and
 * ErrorLogFile provides the log file. ModalScript clicks controls while SHOW runs its loop, and
 * every SHOW here ends by throwing ProgramEnded. Each test makes its own seam, so nothing recorded
 * carries over from one test to the next.
 */
#include "windows/error_report/error_dialog.h"

#include <gtest/gtest.h>

#include "../../core/mail/fake_mapi.h"
#include "core/settings/global_settings.h"
#include "platform/gui/testing/drawing_watch.h"
#include "error_log_file.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

using testing::ClickControl;
using testing::ModalScript;

// Rows are numbered from 1 through ITEMCOUNT inclusive; the texts of one column are returned in
// row order.
std::vector<std::string> Column(const ERRORDIALOG& dialog, Symbol column) {
    std::vector<std::string> texts;
    for (int row = 1; row <= dialog.LISTVIEW1().ITEMCOUNT(); ++row)
        texts.push_back(dialog.LISTVIEW1().GETITEMATTRIBUTES(row)->GETTEXT(column));
    return texts;
}

// Opens the dialog from a routine of its own, as a fatal-error path would.
bool OpenFromReportingRoutine(ERRORDIALOG& dialog, const ERROR* error, const std::string& message, int& line) {
    BRI_FRAME("REPORTFATAL", "Test Errors");
    // The line that follows is recorded, and the test expects the stack row to name it as the
    // routine's line.
    line = __LINE__ + 1;
    BRI_LINE();
    return dialog.INIT(nullptr, error, message, 1);
}

TEST(ErrorDialog, ListsTheErrorObjectTheMessageAndTheCallStack) {
    RecordingServices seam;
    ERROR error;
    error.DESCRIPTION = "Disk full";
    error.SUBSYSTEM = "DBFCDX";
    error.CANRETRY = true;
    error.TRIES = 3;
    ERRORDIALOG dialog;
    int line = 0;
    ASSERT_TRUE(OpenFromReportingRoutine(dialog, &error, "Cannot write", line));
    // Opening the dialog also sets the global error flag.
    EXPECT_TRUE(GLOBALERRORGET());

    const std::vector<std::string> labels = Column(dialog, "DESCRIPTION"_sym);
    const std::vector<std::string> expected = {
        "Argument:",       "Argument Number:", "Argument Type:", "Arg Type Required:", "Call Func Sym:",
        "Description:",    "DOS Error:",       "Sub Code:",      "Sub Code Text:",     "Sub System:",
        "Generated Code:", "Operation:",       "File Handle:",   "File Name:",         "Func PTR:",
        "Func Symbol:",    "Maximum Size:",    "Method Self:",   "Opening File:",      "Remarks:",
        "Error:",          "Alias:",           "Call Stack:",    "Test Errors:",       "Can Default:",
        "Can Retry:",      "System Tries:"};
    // An error object adds rows before and after the three where-rows that the no-object test
    // sees; "Error:" carries the message and "Call Stack:" is a heading with a blank value.
    EXPECT_EQ(labels, expected);
    const std::vector<std::string> values = Column(dialog, "ERRORDESC"_sym);
    ASSERT_EQ(values.size(), expected.size());
    EXPECT_EQ(values[5], "Disk full");
    EXPECT_EQ(values[20], "Cannot write");
    EXPECT_EQ(values[22], " ");
    EXPECT_EQ(values[23], "REPORTFATAL Line : " + std::to_string(line));
    // Row 24, counted from 1, is values[23]: the row for the reporting routine.
    EXPECT_EQ(dialog.LISTVIEW1().GETITEMATTRIBUTES(24)->IMAGEINDEX(), 2);
    // CANDEFAULT was left unset and shows as "No", CANRETRY true shows as "Yes", and TRIES shows
    // as its number.
    EXPECT_EQ(values[24], "No");
    EXPECT_EQ(values[25], "Yes");
    EXPECT_EQ(values[26], "3");
}

TEST(ErrorDialog, WithoutAnErrorObjectListsOnlyWhereItHappened) {
    RecordingServices seam;
    ERRORDIALOG dialog;
    int line = 0;
    ASSERT_TRUE(OpenFromReportingRoutine(dialog, nullptr, "", line));
    EXPECT_EQ(Column(dialog, "DESCRIPTION"_sym), (std::vector<std::string>{"Alias:", "Call Stack:", "Test Errors:"}));
}

TEST(ErrorDialog, TheListTakesItsRowsWithItsDrawingHeld) {
    RecordingServices seam;
    ERROR error;
    ERRORDIALOG dialog;
    int line = 0;
    testing::DrawingWatch watch;
    ASSERT_TRUE(OpenFromReportingRoutine(dialog, &error, "Cannot write", line));
    // Every row the dialog has was added while the list's drawing was held off, and drawing is on
    // again at the end.
    EXPECT_EQ(watch.RowsAdded(), dialog.LISTVIEW1().ITEMCOUNT());
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch.AllDrawing());
}

TEST(ErrorDialog, MailsTheLogToSupportAndErasesItOnlyWhenSent) {
    const struct {
        ULONG sendResult;
        bool logKept;
    } cases[] = {{SUCCESS_SUCCESS, false}, {MAPI_USER_ABORT, true}};
    for (const auto& c : cases) {
        RecordingServices seam;
        testing::FakeMapi mapi;
        mapi.sendResult = c.sendResult;
        testing::ErrorLogFile log;
        // The license text begins both the mail's subject and the first line of its body.
        LICENSETOSET("Koperasi Maju");
        ERRORDIALOG dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, nullptr, "", 0));
        ModalScript script({
            [&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdDeleteLog); },
            [&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdMailLog); },
        });
        EXPECT_THROW(dialog.SHOW(), ProgramEnded);
        // Both clicks ran: delete-log marks the log for erasing, and mail-log sends it.
        EXPECT_TRUE(script.Finished());
        ASSERT_EQ(mapi.sent.size(), 1u);
        EXPECT_EQ(mapi.sent[0].subject, "Koperasi Maju Error 04/04/2024");
        EXPECT_EQ(mapi.sent[0].text.rfind("Koperasi Maju\r\n", 0), 0u);
        EXPECT_NE(mapi.sent[0].text.find("\r\nTime : 10:20:30"), std::string::npos);
        EXPECT_EQ(mapi.sent[0].files, std::vector<std::string>{"-1:" + ErrorLogPath()});
        EXPECT_EQ(mapi.sent[0].recipients, std::vector<std::string>{"1:support@morvek.co.id:support@morvek.co.id"});
        EXPECT_EQ(testing::ErrorLogFile::Exists(), c.logKept) << c.sendResult;
    }
}

TEST(ErrorDialog, OpensTheLogInNotepadAndReportsAFailedStart) {
    RecordingServices seam;
    // The shell open reports 2, which the dialog treats as a failed start and reports in a message
    // box.
    seam.shellOpenResult = 2;
    ERRORDIALOG dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, nullptr, "", 0));
    ModalScript script({[&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdOpenLog); }});
    EXPECT_THROW(dialog.SHOW(), ProgramEnded);
    ASSERT_EQ(seam.shellOpens.size(), 1u);
    EXPECT_EQ(seam.shellOpens[0].file, "notepad.exe");
    // The log path is quoted, so spaces in it cannot split the argument.
    EXPECT_EQ(seam.shellOpens[0].parameters, "\"" + ErrorLogPath() + "\"");
    EXPECT_EQ(seam.shellOpens[0].showCommand, SW_SHOWMAXIMIZED);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Open LOG File failed !");
}

TEST(ErrorDialog, CancellingTheCopyKeepsTheDialogOpen) {
    RecordingServices seam;
    seam.AnswerMessageBoxes({IDOK, IDNO, IDYES});  // insert the diskette; not ready, no retry; cancel
    testing::ErrorLogFile log;
    ERRORDIALOG dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, nullptr, "", 0));
    bool stillOpen = false;
    ModalScript script({
        [&] { return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdCopyLog); },
        [&] {
            // After the cancel, the dialog must still be visible and its mail button enabled.
            stillOpen = dialog.ISVISIBLE() && ::IsWindowEnabled(::GetDlgItem(dialog.HANDLE(), ERRORDIALOG::kIdMailLog));
            return ClickControl(dialog.HANDLE(), ERRORDIALOG::kIdExit);
        },
    });
    EXPECT_THROW(dialog.SHOW(), ProgramEnded);
    EXPECT_TRUE(stillOpen);
    // The three scripted answers are used up in order by these three boxes.
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Please insert diskette into drive A:");
    EXPECT_EQ(seam.messageBoxes[2].text, "Cancel Copy Error LOG into drive A: ?");
    // A cancelled copy leaves the log in place.
    EXPECT_TRUE(testing::ErrorLogFile::Exists());
}

}  // namespace
}  // namespace brinsolate
