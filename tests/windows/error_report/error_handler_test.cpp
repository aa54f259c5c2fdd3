// The error block's decisions on made-up runtime errors, with the program end,
// the boxes and the dialogs played by the seam and a real error log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/errors/error_log.h"
#include "core/errors/table_driver_link.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "windows/error_report/error_handler.h"

namespace brinsolate {
namespace {

// Reads the whole file in binary mode, so the "\r\n" line ends the log is checked for arrive
// unchanged.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Any attribute value other than INVALID_FILE_ATTRIBUTES counts as present, so a folder counts as
// well as a file.
bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Writes one byte, so the file exists and is not empty.
void Touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x"; }

// Each search restarts one character past the last hit, so overlapping matches are counted: "aaa"
// holds "aa" twice.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Builds a DBFCDX error on a fixed table path with OS code 5. Only the subcode, the retry flag and
// the description vary between cases.
ERROR ErrorOf(std::uint32_t subCode, bool canRetry, const std::string& description = "Failed") {
    ERROR error;
    error.SUBSYSTEM = "DBFCDX";
    error.SUBCODE = subCode;
    error.CANRETRY = canRetry;
    error.DESCRIPTION = description;
    error.FILENAME = "C:\\DATA\\MEMBER.DBF";
    error.OSCODE = 5;
    return error;
}

class ErrorHandler : public ::testing::Test {
protected:
    // The application name becomes the question's caption, and language 2 selects the English
    // texts asserted below. Removing the log here and in the destructor lets each test start
    // without a log.
    ErrorHandler() {
        APPLICATIONNAMESET("ERRORHANDLERTEST");
        LANGUAGESET(2);
        std::remove(ErrorLogPath().c_str());
        // The first callback counts table closings. The second reports the work area whose alias,
        // record number and last record appear in the log as "MEMBER", 3 and 9.
        SetTableDriverLink({[this] { ++tablesClosed; }, [] { return WorkAreaState{"MEMBER", 3, 9}; }, {}});
    }
    ~ErrorHandler() override {
        std::remove(ErrorLogPath().c_str());
        // The link is emptied because its first callback captures this fixture, which is about to
        // be destroyed.
        SetTableDriverLink({});
    }

    // Hands the error to the handler as the runtime would, from a routine R.
    bool Raised(ERROR& error) {
        // The frame lives for the handler call. It surfaces as "Line: 00077   R" in the question
        // and as "R (Line: 77)" in the log's call stack.
        const FrameScope routine("R", "Test Routines", 77);
        MYERRORHANDLER(error);
        // Only a Retry choice left in the error counts as true. Declining is seen as a thrown
        // ProgramEnded instead.
        return error.CHOICE == ERROR::kRetry;
    }

    // While a RecordingServices declared inside a loop is alive, the boxes go to it rather than to
    // this member. The later seam.messageBoxes.at(0) therefore holds the box from the first call
    // after the loop.
    RecordingServices seam;
    int tablesClosed = 0;
};

// Each retriable subcode, with CANRETRY set, must produce one Yes/No question that starts with its
// own wording. A Yes answer must not end the program.
TEST_F(ErrorHandler, RetriableErrorsAskAndRetryOnYes) {
    const struct {
        std::uint32_t subCode;
        const char* questionStart;
    } cases[] = {
        {error_subcode::kOpenFailed,
         "Cannot open file : C:\\DATA\\MEMBER.DBF, try again ?\r\nError Message: Failed\r\nDOS Error: "},
        {error_subcode::kWriteProtected, "Write protected disk/diskette !!!\r\nC:\\DATA\\MEMBER.DBF\r\nDOS Error: "},
    };
    for (const auto& c : cases) {
        RecordingServices answers;
        answers.AnswerMessageBoxes({IDYES});
        ERROR error = ErrorOf(c.subCode, true);
        EXPECT_TRUE(Raised(error)) << c.subCode;
        ASSERT_EQ(answers.messageBoxes.size(), 1u) << c.subCode;
        // rfind at position 0 is a starts-with check, so the DOS error text after the prefix is
        // not compared.
        EXPECT_EQ(answers.messageBoxes[0].text.rfind(c.questionStart, 0), 0u) << answers.messageBoxes[0].text;
        EXPECT_EQ(answers.messageBoxes[0].caption, "ERRORHANDLERTEST");
        // With the MB_DEFBUTTON2 bit clear, the first button stays the default.
        EXPECT_EQ(answers.messageBoxes[0].style & MB_DEFBUTTON2, 0u);  // Yes is the default
        EXPECT_TRUE(answers.exitCodes.empty());
    }
    // Through the fixture's seam, the open-failure question also carries programmer information,
    // with the line number padded to five digits: 77 becomes 00077.
    ERROR open = ErrorOf(error_subcode::kOpenFailed, true);
    seam.AnswerMessageBoxes({IDYES});
    Raised(open);
    EXPECT_NE(seam.messageBoxes.at(0).text.find("PROGRAMMER INFORMATION"), std::string::npos);
    EXPECT_NE(seam.messageBoxes.at(0).text.find("Line: 00077   R"), std::string::npos);
    ERROR protectedMedia = ErrorOf(error_subcode::kWriteProtected, true);
    seam.AnswerMessageBoxes({IDYES});
    Raised(protectedMedia);
    // The last 13 characters are "\r\n" (2) plus "Try again ?" (11), so the write-protect question
    // must end with exactly that line.
    EXPECT_EQ(seam.messageBoxes.at(1).text.substr(seam.messageBoxes.at(1).text.size() - 13), "\r\nTry again ?");
}

// A No answer must end the program after the single question. No error window and no log may
// follow.
TEST_F(ErrorHandler, DecliningARetryEndsTheProgramWithoutReport) {
    for (const std::uint32_t subCode : {error_subcode::kOpenFailed, error_subcode::kWriteProtected}) {
        RecordingServices answers;
        answers.AnswerMessageBoxes({IDNO});
        ERROR error = ErrorOf(subCode, true);
        EXPECT_THROW(Raised(error), ProgramEnded) << subCode;
        EXPECT_EQ(answers.messageBoxes.size(), 1u) << "no error window";
        EXPECT_FALSE(Exists(ErrorLogPath()));
    }
}

TEST_F(ErrorHandler, LostNetworkEndsTheProgramWithoutReport) {
    // Subcode 1001 does not ask even though CANRETRY is set. The description gets "..." appended,
    // followed by the network message, and the program ends.
    ERROR error = ErrorOf(1001, true, "In Page Error");
    EXPECT_THROW(Raised(error), ProgramEnded);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "In Page Error...\r\nNetwork Connection was lost/failed !!!");
    EXPECT_FALSE(Exists(ErrorLogPath()));
}

TEST_F(ErrorHandler, DamagedIndexErasesTheTablesIndexOnlyAndEnds) {
    const testing::ScratchFolder scratch("error_handler");
    // The folder name holds dots, while the table path below has no extension.
    const std::string folder = scratch / "handler.test.data";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    // If the extension were taken from the first dot of the path, the index would come out as
    // scratch\handler.CDX, the decoy file that must survive.
    const std::string table = folder + "\\MEMBER";  // no extension: the folder's dot must not count
    const std::string index = folder + "\\MEMBER.CDX";
    const std::string besideFolder = scratch / "handler.CDX";
    Touch(index);
    Touch(besideFolder);
    // The handler finds the index through the last opened table. The global is cleared at the end
    // of the test, so later tests do not see it.
    CLASTOPENDB = table;

    ERROR error = ErrorOf(error_subcode::kIndexDamaged, false);
    EXPECT_THROW(Raised(error), ProgramEnded);

    // Only the table's own .CDX is erased.
    EXPECT_FALSE(Exists(index));
    EXPECT_TRUE(Exists(besideFolder));
    // The tables are closed exactly once, through the link, before the index goes.
    EXPECT_EQ(tablesClosed, 1);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text,
              "Assertion Failed...\r\n\r\nPlease re-open this application...\r\n"
              "System will automatically run \"File Index Creating...\"");
    // This path shows its own notice and writes no report.
    EXPECT_FALSE(Exists(ErrorLogPath()));
    CLASTOPENDB.clear();
}

// Non-retriable open and write-protect errors, and the retriable but unhandled 1012, all fall
// through to the report. Each report shows one box captioned "Error" and sets the global error
// flag.
TEST_F(ErrorHandler, OtherErrorsAreReportedShownAndEndTheProgram) {
    const ERROR cases[] = {ErrorOf(error_subcode::kOpenFailed, false), ErrorOf(error_subcode::kWriteProtected, false),
                           ErrorOf(1012, true)};
    // Each error is copied, so every call gets an unused error object.
    for (ERROR error : cases) {
        RecordingServices answers;
        EXPECT_THROW(Raised(error), ProgramEnded) << error.SUBCODE;
        ASSERT_EQ(answers.messageBoxes.size(), 1u);
        EXPECT_EQ(answers.messageBoxes[0].caption, "Error");
        EXPECT_EQ(answers.messageBoxes[0].style, 0x2114u);
        EXPECT_TRUE(GLOBALERRORGET());
    }
    // The log is removed only by the fixture, so all three reports land in this one file, appended
    // in order.
    const std::string log = ReadFile(ErrorLogPath());
    EXPECT_EQ(Count(log, "************************* ERROR *************************"), 3u);
    // The first report is written at offset 0, with no blank lines before it.
    EXPECT_EQ(log.rfind("*************************", 0), 0u) << "the first report starts the file";
    // A line end plus three empty lines precede each report after the first: 3 reports give 2 such
    // joins.
    EXPECT_EQ(Count(log, "\r\n\r\n\r\n\r\n*****"), 2u) << "later reports follow three empty lines";
    // Errors carried by an error object get no "Error" line. The SYSTEMERROR test checks the
    // opposite case.
    EXPECT_EQ(log.find("Error            : "), std::string::npos);
    EXPECT_NE(log.find("Sub Code         : 1012\r\n"), std::string::npos);
    // The work-area line comes from the link's second callback.
    EXPECT_NE(log.find("Alias            : MEMBER   Recno: 3   LastRec: 9\r\n"), std::string::npos);
    // The call stack skips the handler's own two frames.
    EXPECT_NE(log.find("Call Stack:\r\n   - Test Routines                 : R (Line: 77)\r\n"), std::string::npos);
}

TEST_F(ErrorHandler, SystemErrorReportsItsMessageWithoutAnErrorObject) {
    {
        const FrameScope routine("R", "Test Routines", 5);
        EXPECT_THROW(SYSTEMERROR("Array index out of range", 2), ProgramEnded);
    }
    const std::string log = ReadFile(ErrorLogPath());
    // With no error object, the message itself fills the "Error" line right after the dashes. The
    // Argument and Can Retry lines are left out.
    EXPECT_NE(log.find("--------------\r\nError            : Array index out of range\r\nAlias"), std::string::npos);
    EXPECT_EQ(log.find("Argument         : "), std::string::npos);
    EXPECT_EQ(log.find("Can Retry"), std::string::npos);
    EXPECT_NE(log.find("Call Stack:\r\n   - Test Routines                 : R (Line: 5)\r\n"), std::string::npos);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // The box starts with the same English heading the error window test expects for language 2.
    EXPECT_EQ(
        seam.messageBoxes[0].text.rfind("APPLICATION ERROR!!!\r\n\r\nDescription : \tArray index out of range", 0), 0u);
}

TEST_F(ErrorHandler, LogThatCannotBeWrittenStillShowsTheWindowAndEnds) {
    // Share mode 0 keeps the handler from opening the log while this handle is held.
    HANDLE blocker = ::CreateFileA(ErrorLogPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(blocker, INVALID_HANDLE_VALUE);
    EXPECT_THROW(SYSTEMERROR("stuck", 2), ProgramEnded);
    EXPECT_EQ(seam.messageBoxes.size(), 1u);
    ::CloseHandle(blocker);
    // CREATE_ALWAYS left the file empty, and it stays empty because the handler could not write to
    // it.
    EXPECT_EQ(ReadFile(ErrorLogPath()), "");
}

}  // namespace
}  // namespace brinsolate
