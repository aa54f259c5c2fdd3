/*
 * Checks how log and backup names come from a base path. The extension of the last path part is
 * swapped for .log or .bak, and a given folder replaces the base's folder. %SystemRoot% is
 * expanded in any letter case.
 */
#include "core/log/log_file_names.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

TEST(LogFileNames, ReplaceTheExtensionNextToTheBaseName) {
    const struct {
        const char *base, *log, *backup;
    } cases[] = {
        {"C:\\App\\Pay.exe", "C:\\App\\Pay.log", "C:\\App\\Pay.bak"},
        {"C:\\App\\trace", "C:\\App\\trace.log", "C:\\App\\trace.bak"},
        {"D:\\Logs\\run.txt", "D:\\Logs\\run.log", "D:\\Logs\\run.bak"},
        {"C:\\v1.2\\trace", "C:\\v1.2\\trace.log", "C:\\v1.2\\trace.bak"},  // a dotted folder keeps the log
    };
    for (const auto& c : cases) {
        // A nullptr folder keeps the log beside the base; "C:\\v1.2\\trace" shows that only a dot
        // in the last part counts as an extension.
        EXPECT_EQ(LogFileName(c.base, nullptr), c.log) << c.base;
        EXPECT_EQ(LogBackupName(c.log), c.backup) << c.base;
    }
}

TEST(LogFileNames, PutAWebServerLogInItsFolder) {
    const std::string folder = "C:\\Windows\\System32\\LogFiles";
    EXPECT_EQ(LogFileName("C:\\App\\Pay.exe", &folder), folder + "\\Pay.log");
    EXPECT_EQ(LogFileName("C:\\App\\trace", &folder), folder + "\\trace.log");
    EXPECT_EQ(LogFileName("C:\\v1.2\\trace", &folder), folder + "\\trace.log");
}

TEST(LogFileNames, ExpandSystemRootInAnyLetterCase) {
    EXPECT_EQ(ExpandSystemRoot("%SystemRoot%\\System32\\LogFiles", "C:\\Windows"), "C:\\Windows\\System32\\LogFiles");
    EXPECT_EQ(ExpandSystemRoot("%SYSTEMROOT%\\Logs", "C:\\Windows"), "C:\\Windows\\Logs");
    EXPECT_EQ(ExpandSystemRoot("E:\\Logs", "C:\\Windows"), "E:\\Logs");
}

TEST(LogFileNames, ExePathKeepsTheClosingBackslash) {
    EXPECT_EQ(LOGFILE_EXEPATH("C:\\App\\Pay.exe"), "C:\\App\\");
    // With no backslash there is no folder to cut out, so the name comes back unchanged.
    EXPECT_EQ(LOGFILE_EXEPATH("Pay.exe"), "Pay.exe");
}

}  // namespace
}  // namespace brinsolate
