/*
 * Exercises LOGFILE against real files in scratch folders. It covers how the name and folders
 * follow from the program path, a given name or the web server's log folder, and how append and
 * backup treat an existing log. It also checks the fall-back to the debugger when the file cannot
 * be created, and that DUMPERROR writes to the file even when messages are turned away from it.
 */
#include "core/log/log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/runtime/testing/scratch_folder.h"
#include "core/log/web_log_folder.h"
#include "platform/runtime/error.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// Reads in binary so CRLF pairs reach the comparisons untranslated.
std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, NamesTheLogAfterTheProgramOrTheGivenName) {
    const std::string program = LOGFILE_EXENAME(true);
    const std::string folder = program.substr(0, program.rfind('\\') + 1);
    const std::string stem = program.substr(0, program.rfind('.'));
    // LOGFILE_EXENAME(true) gives the full program path and false only the part after the last
    // backslash.
    EXPECT_EQ(LOGFILE_EXENAME(false), program.substr(folder.size()));

    LOGFILE programLog;
    EXPECT_EQ(programLog.FNAME(), stem + ".log");
    EXPECT_EQ(programLog.SERVERPATH(), folder);
    // SERVERPATH keeps the closing backslash while LOGPATH drops it.
    EXPECT_EQ(programLog.LOGPATH() + "\\", folder);
    EXPECT_TRUE(programLog.LOG2FILE());
    ::DeleteFileA(programLog.FNAME().c_str());

    LOGFILE named(Value("trace"));
    EXPECT_EQ(named.FNAME(), folder + "trace.log");
    ::DeleteFileA(named.FNAME().c_str());
}

TEST(LogFile, AppendsOrStartsAfreshKeepingTheBackup) {
    testing::ScratchFolder folder;
    const std::string log = folder.Write("x.log", "old\r\n");

    // The third argument chooses appending: true adds to the old text and makes no backup, leaving
    // BACKUPNAME empty.
    LOGFILE continued(Value(folder / "x"), Value(false), Value(true));
    EXPECT_TRUE(continued.DEBUGMSG("new"));
    EXPECT_EQ(Contents(log), "old\r\nnew\r\n");
    EXPECT_EQ(continued.BACKUPNAME(), "");

    // With appending off, the existing x.log is moved aside to x.bak and the log starts empty; the
    // .txt of the given name is still replaced by .log.
    LOGFILE fresh(Value(folder / "x.txt"), Value(false), Value(false));
    EXPECT_EQ(fresh.BACKUPNAME(), folder / "x.bak");
    EXPECT_EQ(Contents(folder / "x.bak"), "old\r\nnew\r\n");
    EXPECT_EQ(Contents(log), "");
    EXPECT_TRUE(fresh.DEBUGMSG("first"));
    EXPECT_TRUE(fresh.DEBUGMSG(""));  // the line end alone is written
    EXPECT_EQ(Contents(log), "first\r\n\r\n");
}

TEST(LogFile, GoesToTheDebuggerWhenTheLogCannotBeCreated) {
    testing::ScratchFolder folder;
    // The missing subfolder stops the file being created, so LOG2FILE is off and messages go to
    // the debugger, where an empty message reports false.
    LOGFILE log(Value(folder / "missing\\x"));
    EXPECT_FALSE(log.LOG2FILE());
    EXPECT_TRUE(log.DEBUGMSG("to the debugger"));
    EXPECT_FALSE(log.DEBUGMSG(""));
}

TEST(LogFile, PropertiesIgnoreValuesOfTheWrongKind) {
    testing::ScratchFolder folder;
    LOGFILE log(Value(folder / "p"));
    // A number is not taken as a file name, so FNAME answers the unchanged name; APPEND likewise
    // ignores a string and answers its current true.
    EXPECT_EQ(log.FNAME(Value(3)), folder / "p.log");
    EXPECT_EQ(log.BACKUPNAME(Value("b.bak")), "b.bak");
    EXPECT_TRUE(log.APPEND(Value("no")));
    EXPECT_FALSE(log.LOG2FILE(Value(false)));
}

TEST(LogFile, AWebServerLogLiesInTheSystemLogFolderWhenNoneIsConfigured) {
    HKEY key;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters", 0,
                                nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, "LogFileDirectory", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    ::RegCloseKey(key);
    char system[MAX_PATH];
    ::GetSystemDirectoryA(system, sizeof system);
    // An empty LogFileDirectory value counts as none configured, giving the system folder plus
    // \LogFiles.
    EXPECT_EQ(LOGFILE_W3SVCLOGDIR(), std::string(system) + "\\LogFiles");

    const std::string program = LOGFILE_EXENAME(false);
    // An empty name with true as the second argument makes a web server log named after the
    // program.
    LOGFILE log(Value(), Value(true));
    EXPECT_EQ(log.FNAME(), std::string(system) + "\\LogFiles\\" + program.substr(0, program.rfind('.')) + ".log");
    ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters");
    ::DeleteFileA(log.FNAME().c_str());
}

TEST(LogFile, LooksForTheWebServersLogFolderWithoutCreatingItsKey) {
    const char* parameters = "SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters";
    ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, parameters);
    // With the Parameters key absent the folder is empty, and the open below proves the lookup
    // left no key behind.
    EXPECT_EQ(LOGFILE_W3SVCLOGDIR(), "");
    HKEY key;
    EXPECT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, parameters, 0, KEY_QUERY_VALUE, &key), ERROR_FILE_NOT_FOUND);
}

TEST(LogFile, DumpsAnErrorWhateverTheMessagesAreSentTo) {
    RecordingServices seam;
    testing::ScratchFolder folder;
    LOGFILE log(Value(folder / "dump"));
    log.LOG2FILE(Value(false));
    ERROR error;
    error.DESCRIPTION = "Disk full";
    log.DUMPERROR(error);
    const std::string written = Contents(folder / "dump.log");
    EXPECT_EQ(written.rfind("***********************ERROR", 0), 0u);
    EXPECT_NE(written.find("Description     :Disk full\r\n"), std::string::npos);
}

}  // namespace
}  // namespace brinsolate
